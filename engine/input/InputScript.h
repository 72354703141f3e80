#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

/// A recorded run of input, replayed by frame number (Time::frameCount, the first frame is 1).
/// One event a line; blank lines and lines starting with '#' are skipped:
///   <frame> key down|up|tap <KeyCode>        (tap: down on that frame, up on the next)
///   <frame> mouse <x> <y>                    (pixels from the bottom-left corner)
///   <frame> mousedelta <dx> <dy>             (motion of a locked pointer)
///   <frame> mousebutton <0..6> down|up
///   <frame> scroll <notches>
///   <frame> text <characters to the end of the line>
///   <frame> touch <finger> began|moved|stationary|ended|canceled <x> <y>
///   <frame> axis <name> <value>              (held until set again; names may hold spaces)
///   <frame> button <name> down|up
///   <frame> focus on|off
/// A line that does not parse is logged as an error with its line number and skipped.
class InputScript {
 public:
  struct Entry {
    std::int64_t frame = 0;
    InputEvent event;
  };

  /// Parses the text; source names it in the error lines.
  static InputScript Parse(std::string_view text, std::string_view source = "input script");
  /// Reads and parses a file; a missing file is logged and gives an empty script.
  static InputScript Load(const std::filesystem::path& path);

  /// Entries in frame order (lines of the same frame keep their order).
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};
