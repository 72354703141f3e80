#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrefsText.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kAsidePrefix = "prefs.json.bad-";
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
constexpr const char* kSections[] = {kInts, kFloats, kStrings};
// A store far larger than any player's is not ours to replace: it is left alone like an unreadable one.
constexpr std::size_t kMaxFileBytes = 64u << 20;

/// The one thread that puts the store on disk, so that no frame waits for the storage. It writes the
/// copies of the store in the order they were handed over; a copy still waiting is replaced by a newer
/// one, which holds every change of the older. The copy is taken on the game thread at the moment of the
/// save and is the writer's alone, so turning it into text here cannot see a later change.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Hand(fs::path target, json data) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    // A text for another file (the data folder moved) must not replace this one's last text.
    changed_.wait(lock, [&] { return !pending_ || pending_->target == target; });
    pending_ = Job{std::move(target), std::move(data)};
    changed_.notify_all();
  }

  /// Waits until everything handed over was written or failed.
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !pending_ && !busy_; });
  }

  struct Outcome {
    bool ok = true;
    std::string error;
  };
  /// How the newest finished write went.
  Outcome Last() {
    std::lock_guard lock(mutex_);
    return last_;
  }
  void Forget() {
    std::lock_guard lock(mutex_);
    last_ = Outcome{};
  }

 private:
  struct Job {
    fs::path target;
    json data;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return pending_ || stop_; });
      if (!pending_) return;
      Job job = std::move(*pending_);
      pending_.reset();
      busy_ = true;
      changed_.notify_all();
      lock.unlock();
      Outcome outcome;
      outcome.ok = WriteFileAtomic(job.target, WritePrefsText(job.data), &outcome.error);
      lock.lock();
      busy_ = false;
      last_ = std::move(outcome);
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> pending_;
  bool busy_ = false;
  bool stop_ = false;
  Outcome last_;
  std::thread thread_;
};

struct Store {
  std::recursive_mutex mutex;
  std::optional<fs::path> loadedFrom;  // empty: nothing loaded yet
  json data;
  bool dirty = false;
  // The file exists but could not be read or kept aside: writing over it could destroy the only
  // copy of the player's progress, so this run writes nothing.
  bool blocked = false;
  bool failureReported = false;
  // Declared last: destroyed first, so the last text is written while the store still exists.
  Writer writer;
};

Store& S() {
  static Store store;
  return store;
}

json EmptyData() { return json{{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}}; }

std::string TimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return fmt::format("{}-{:03}", text, millis);
}

// Only the newest few copies stay, so that a file damaged at every start cannot fill the disk.
void PruneAsideCopies(const fs::path& dir) {
  std::vector<fs::path> copies;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().rfind(kAsidePrefix, 0) == 0) copies.push_back(it->path());
  }
  if (copies.size() <= static_cast<std::size_t>(PlayerPrefs::kKeptAsideCopies)) return;
  std::sort(copies.begin(), copies.end());
  for (std::size_t i = 0; i + PlayerPrefs::kKeptAsideCopies < copies.size(); ++i) fs::remove(copies[i], ec);
}

// Writes the bad part under a new time-stamped name; an earlier copy is never replaced.
std::optional<fs::path> KeepAside(const fs::path& file, std::string_view text, std::string& error) {
  const std::string stamp = TimeStamp();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path copy =
        file.parent_path() / (kAsidePrefix + stamp + (attempt ? fmt::format("-{:02}", attempt) : std::string()));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(copy, ec))) continue;
    if (!WriteNewFile(copy, text, &error)) return std::nullopt;
    PruneAsideCopies(file.parent_path());
    return copy;
  }
  error = "no free name for the copy";
  return std::nullopt;
}

struct Loaded {
  json data;
  bool blocked = false;
  bool damaged = false;
};

Loaded LoadFrom(const fs::path& file) {
  RemoveStaleTemporaries(file);
  Loaded loaded;
  std::error_code ec;
  std::optional<std::string> text = ReadFile(file, ec, kMaxFileBytes);
  if (!text) {
    loaded.data = EmptyData();
    // A folder that is missing, or a file where a folder should be, holds no store; the save says why.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return loaded;
    loaded.blocked = true;
    Debug::LogError(fmt::format("PlayerPrefs: {} cannot be read ({}); it is left untouched and nothing is saved "
                                "this run",
                                file.string(), ec.message()));
    return loaded;
  }
  PrefsReadResult read = ReadPrefsText(*text);
  loaded.data = std::move(read.data);
  if (!read.bad()) return loaded;

  std::string error;
  const std::optional<fs::path> copy = KeepAside(file, read.aside, error);
  if (!copy) {
    loaded.blocked = true;
    Debug::LogError(fmt::format("PlayerPrefs: damaged prefs.json could not be copied aside ({}); it is left "
                                "untouched and nothing is saved this run",
                                error));
    return loaded;
  }
  // The next save writes the store without the bad part, so the same damage is not copied again.
  loaded.damaged = true;
  const std::string name = copy->filename().string();
  if (read.damagedShape) {
    Debug::LogError(fmt::format("PlayerPrefs: damaged prefs.json copied to {}; the entries before the damage are kept",
                                name));
  } else {
    std::string keys;
    for (const std::string& k : read.badEntries) keys += (keys.empty() ? "" : ", ") + k;
    Debug::LogError(fmt::format("PlayerPrefs: bad entries of prefs.json copied to {}: {}", name, keys));
  }
  return loaded;
}

// Every access goes through here: the first use loads, and so does the first use after the data folder moved.
json& Data() {
  Store& s = S();
  fs::path file = Application::persistentDataPath() / kFileName;
  if (s.loadedFrom != file) {
    // What was handed to the writer for the old folder lands before the new folder is read.
    s.writer.Wait();
    Loaded loaded = LoadFrom(file);
    s.data = std::move(loaded.data);
    s.blocked = loaded.blocked;
    s.dirty = loaded.damaged;
    s.failureReported = false;
    s.writer.Forget();
    s.loadedFrom = std::move(file);
  }
  return s.data;
}

void EraseEverywhere(json& data, const std::string& key) {
  for (const char* section : kSections) data[section].erase(key);
}

template <typename T>
void Set(const char* section, std::string_view key, T&& value) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  json& data = Data();
  const std::string k(key);
  EraseEverywhere(data, k);
  data[section][k] = std::forward<T>(value);
  s.dirty = true;
}

const json* Find(const char* section, std::string_view key) {
  const json& values = Data()[section];
  auto it = values.find(std::string(key));
  return it == values.end() ? nullptr : &*it;
}

// A failed write is told once, on the game thread, however many saves fail after it; a write that
// succeeds again ends the failure, and a later one is told anew.
void ReportWrites(Store& s) {
  const Writer::Outcome last = s.writer.Last();
  if (last.ok) {
    s.failureReported = false;
  } else if (!s.failureReported) {
    s.failureReported = true;
    Debug::LogError(fmt::format("PlayerPrefs: could not save prefs.json ({})", last.error));
  }
}

void HandToWriter(Store& s) {
  const json& data = Data();
  if (s.blocked) return;
  // Text that is not valid UTF-8 must not stop the save of everything else: the writer replaces it.
  s.writer.Hand(*s.loadedFrom, data);
  s.dirty = false;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(kInts, key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kInts, key);
  return v ? v->get<int>() : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning(fmt::format("PlayerPrefs: refused a non-finite float for the key {}", key));
    return;
  }
  Set(kFloats, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kFloats, key);
  return v ? v->get<float>() : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(kStrings, key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kStrings, key);
  return v ? v->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  for (const char* section : kSections) {
    if (Find(section, key)) return true;
  }
  return false;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!HasKey(key)) return;
  EraseEverywhere(Data(), std::string(key));
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  Data() = EmptyData();
  s.dirty = true;
}

void PlayerPrefs::Save() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  Data();
  ReportWrites(s);
  if (s.dirty) HandToWriter(s);
}

bool PlayerPrefs::Flush() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  Data();
  // A write that failed is tried once more: the disk may have room again by now.
  if (s.dirty || !s.writer.Last().ok) HandToWriter(s);
  s.writer.Wait();
  ReportWrites(s);
  return !s.dirty && s.writer.Last().ok;
}

void PlayerPrefs::Reload() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.writer.Wait();
  s.writer.Forget();
  s.loadedFrom.reset();
  s.data = json();
  s.dirty = false;
  s.blocked = false;
  s.failureReported = false;
}

fs::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / kFileName; }
