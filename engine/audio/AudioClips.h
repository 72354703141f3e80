#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

/// An asynchronous clip load; done on a later frame, when the engine polls the registry.
class AudioClipRequest {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.f : 0.f; }
  /// The clip, or null when it was not found; meaningful once done.
  const std::shared_ptr<AudioClip>& asset() const { return clip_; }

 private:
  friend class AudioClips;
  bool done_ = false;
  std::string path_;
  std::shared_future<std::shared_ptr<AudioClip>> pending_;
  std::shared_ptr<AudioClip> clip_;
};

/// The clips found below the assets root, by resource path ("SoundManager/Sounds/money"), with
/// the file's extension left out. A clip is read once and shared by everyone who loads it.
class AudioClips {
 public:
  /// The assets root; by default the folder named by the LD_ASSETS_DIR environment variable.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();

  /// The clip at the path, loaded now; null when there is none. A path leaving the assets root
  /// is refused with an error line.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  /// Starts loading the clip; the request completes at the first Poll of a later frame.
  static std::shared_ptr<AudioClipRequest> LoadAsync(std::string_view resourcePath);
  /// Completes every request made so far. The audio system calls it at the start of each frame,
  /// so a request always completes on a frame after the one that made it.
  static void Poll();
  /// Forgets every loaded clip and pending request (clips already handed out live on).
  static void Clear();

 private:
  static std::shared_ptr<AudioClip> Find(std::string_view resourcePath, bool* refused);
  struct State;
  static State& state();
};
