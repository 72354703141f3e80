/*
 * Finds clips below the assets root by a path without extension and shares each loaded one through
 * a cache. Immediate and asynchronous loads use the same lookup; the asynchronous one runs on its
 * own thread and its result reaches the request in Poll. The mutex covers the cache only, so the
 * root and the pending list must not be changed from several threads.
 */
#include "engine/audio/AudioClips.h"

#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

struct AudioClips::State {
  std::filesystem::path root;
  bool rootSet = false;
  std::mutex mutex;  // guards the cache: decoding threads read it too
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
  std::vector<std::shared_ptr<AudioClipRequest>> pending;
};

AudioClips::State& AudioClips::state() {
  static State s;
  return s;
}

void AudioClips::SetRoot(std::filesystem::path root) {
  state().root = std::move(root);
  state().rootSet = true;
}

const std::filesystem::path& AudioClips::root() {
  State& s = state();
  if (!s.rootSet) {
    const char* env = std::getenv("LD_ASSETS_DIR");
    s.root = env ? env : "assets";
    s.rootSet = true;
  }
  return s.root;
}

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view resourcePath, bool* refused) {
  const std::filesystem::path rel(resourcePath);
  const std::string normal = rel.lexically_normal().generic_string();
  // Checked after normalizing, so "a/../../b" shows up as "../b" and is refused, while "a/../b"
  // shares the cache key "b".
  if (rel.is_absolute() || normal.starts_with("..") || resourcePath.empty()) {
    *refused = true;
    return nullptr;
  }
  State& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (auto it = s.cache.find(normal); it != s.cache.end()) return it->second;
  }
  std::shared_ptr<AudioClip> clip;
  // The .wav wins when both files exist, and one that fails to decode does not fall back to the
  // .ogg.
  for (const char* ext : {".wav", ".ogg"}) {
    const auto file = root() / (normal + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      clip = AudioClip::LoadFromFile(file);
      break;
    }
  }
  if (clip) {
    std::lock_guard lock(s.mutex);
    // The lock is not held while decoding, so two threads may decode the same path; emplace keeps
    // the first clip and both callers get that one.
    auto [it, inserted] = s.cache.emplace(normal, clip);
    return it->second;
  }
  // Failures are not cached, so the next request looks at the disk again.
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view resourcePath) {
  bool refused = false;
  auto clip = Find(resourcePath, &refused);
  if (refused) Debug::LogError(fmt::format("AudioClips: refused resource path \"{}\"", resourcePath));
  return clip;
}

std::shared_ptr<AudioClipRequest> AudioClips::LoadAsync(std::string_view resourcePath) {
  auto request = std::make_shared<AudioClipRequest>();
  request->path_ = std::string(resourcePath);
  root();  // fixed before the decoding thread reads it
  AudioSystem::Get();  // its frame start is what completes the request
  request->pending_ = std::async(std::launch::async, [path = request->path_] {
                        bool refused = false;
                        return Find(path, &refused);
                      }).share();
  state().pending.push_back(request);
  return request;
}

void AudioClips::Poll() {
  State& s = state();
  // Waiting for the decoder here keeps the completion frame the same on every machine.
  auto done = std::move(s.pending);
  s.pending.clear();
  for (auto& r : done) {
    r->clip_ = r->pending_.get();
    const std::filesystem::path rel(r->path_);
    if (!r->clip_ && (rel.is_absolute() || rel.lexically_normal().generic_string().starts_with("..")))
      Debug::LogError(fmt::format("AudioClips: refused resource path \"{}\"", r->path_));
    r->done_ = true;
  }
}

void AudioClips::Clear() {
  State& s = state();
  // Waiting first keeps a running decode from adding its clip after the cache is emptied. The lock
  // must come later, since the decoding thread needs it to finish.
  for (auto& r : s.pending) r->pending_.wait();
  s.pending.clear();
  std::lock_guard lock(s.mutex);
  s.cache.clear();
}
