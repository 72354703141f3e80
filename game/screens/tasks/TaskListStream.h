#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/screens/tasks/ObjectStream.h"
#include "game/screens/tasks/TutorialData.h"

/// The task list as an object stream: a `TutorialDataList` whose `TutorialTask` is the core
/// library's generic list (`_items`, `_size`, `_version`) of `TutorialData` records.
namespace TaskListStream {

/// The identity of the game's code library in the streams we write.
inline constexpr const char* kLibraryName = "LakeDiver.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
/// The type name we give the list class.
inline constexpr const char* kListClassName = "Core.Collections.Generic.List`1[[TutorialData, LakeDiver.Game]]";

struct ReadResult {
  TutorialDataList list;
  /// Empty on success; otherwise the reason, and the list is empty.
  std::string error;
};

/// Reads the tasks of a stream: the first `_size` slots of `_items`, in order.
ReadResult Read(std::span<const std::uint8_t> bytes);
/// The tasks of an already parsed stream.
ReadResult FromStream(const ObjectStream::Stream& stream);

/// Writes the list: a capacity of the next power of two (at least 4) with null slots after the
/// tasks, every repeated text written once and referred to afterwards, the task class described
/// once and reused by id.
std::vector<std::uint8_t> Write(const TutorialDataList& list);

}  // namespace TaskListStream
