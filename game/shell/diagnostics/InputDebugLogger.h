#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/shell/views/iSimpleView.h"

class GameManager;

/// Writes the state of every input source into "InputDebugLog.txt" in the data folder, a header
/// at each start and a snapshot line every `logInterval` seconds of game time, so that a player's
/// report of stuck controls can be read back from the device.
class InputDebugLogger : public Component {
 public:
  /// Seconds of game time between two snapshot lines.
  float logInterval = 0.5f;
  /// Delete the log file when created.
  bool clearFileOnStart = true;
  /// The game manager; found when empty.
  Ref<GameManager> gameManager;
  /// The tutorial view; found in the view registry when empty.
  Ref<iSimpleView> helpView;

  static constexpr const char* kFileName = "InputDebugLog.txt";

  const std::filesystem::path& filePath() const { return _filePath; }
  /// The snapshot line of this moment, without its line end.
  std::string Snapshot() const;

  void Awake() override;
  void Update() override;

 private:
  void WriteLine(const std::string& line);

  std::filesystem::path _filePath;
  float _nextLogTime = 0;
};
