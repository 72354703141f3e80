/*
 * Funnels each log line through Write, which under one process-wide lock hands it to the live
 * captures, then to standard error, then to the open log file. Settings, the file handle and the
 * capture list are shared state behind that same lock. The severity threshold applies to standard
 * error alone.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

namespace Debug {
namespace {
namespace fs = std::filesystem;

// Lines come from the audio thread and loaders as well as the frame loop.
std::recursive_mutex& Mutex() {
  // Built on first call, so code that logs during static initialization still finds a constructed
  // mutex. Being recursive, it lets a thread that already holds it lock again.
  static std::recursive_mutex mutex;
  return mutex;
}
bool g_stderr = true;
LogType g_consoleLevel = LogType::Log;
std::FILE* g_file = nullptr;
fs::path g_filePath;

// Pointers are borrowed: a capture adds itself on construction and must take itself out before it
// dies.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    default: return "[info] ";
  }
}
// Relies on LogType being declared from least to most severe; reordering the enumerators would
// change what the console threshold lets through.
int Severity(LogType type) { return static_cast<int>(type); }

fs::path Rotated(const fs::path& file, int index) {
  return index == 0 ? file : fs::path(file.string() + "." + std::to_string(index));
}
}  // namespace

void Write(LogType type, std::string_view message) {
  std::lock_guard lock(Mutex());
  for (LogCapture* c : Captures()) c->entries_.push_back({type, std::string(message)});
  // The view need not end in a null, so the length is passed as the precision of "%.*s", which
  // takes an int.
  const int size = static_cast<int>(message.size());
  if (g_stderr && Severity(type) >= Severity(g_consoleLevel)) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), size, message.data());
  }
  if (g_file) {
    std::fprintf(g_file, "%s%.*s\n", Prefix(type), size, message.data());
    std::fflush(g_file);
  }
}

void Log(std::string_view message) { Write(LogType::Log, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void LogError(std::string_view message) { Write(LogType::Error, message); }

void SetStderrEnabled(bool enabled) {
  std::lock_guard lock(Mutex());
  g_stderr = enabled;
}

void SetConsoleLevel(LogType minimum) {
  std::lock_guard lock(Mutex());
  g_consoleLevel = minimum;
}

bool OpenLogFile(const fs::path& file, int keepRuns) {
  std::unique_lock lock(Mutex());
  // Closed before the rotation, so reopening the same path moves the finished log aside like any
  // earlier run. Clearing the path keeps logFilePath() empty if the open below fails.
  if (g_file) {
    std::fclose(g_file);
    g_file = nullptr;
    g_filePath.clear();
  }
  // At least the current run is kept. With 3, x.log.2 is removed, x.log.1 becomes x.log.2 and
  // x.log becomes x.log.1; with 1, the old x.log is simply removed.
  keepRuns = std::max(keepRuns, 1);
  // Filesystem errors land here instead of throwing, and none stops the attempt to open the file.
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // The oldest run falls off the end: each rename replaces the file a place further down.
  fs::remove(Rotated(file, keepRuns - 1), ec);
  for (int i = keepRuns - 1; i > 0; --i) {
    if (fs::exists(Rotated(file, i - 1), ec)) fs::rename(Rotated(file, i - 1), Rotated(file, i), ec);
  }
  g_file = std::fopen(file.c_str(), "w");
  if (!g_file) {
    // g_file is null by now, so this warning reaches only captures and standard error.
    lock.unlock();
    LogWarning("Log: cannot write the log file " + file.string());
    return false;
  }
  g_filePath = file;
  return true;
}

void CloseLogFile() {
  std::lock_guard lock(Mutex());
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_filePath.clear();
}

fs::path logFilePath() {
  std::lock_guard lock(Mutex());
  return g_filePath;
}

LogCapture::LogCapture() {
  std::lock_guard lock(Mutex());
  Captures().push_back(this);
}
// Takes the lock Write holds while it walks the list, so no line is pushed into a capture already
// gone. Removal is by address, so captures may end in any order.
LogCapture::~LogCapture() {
  std::lock_guard lock(Mutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view message, LogType type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.type == type && e.message == message; });
}
bool LogCapture::Contains(std::string_view message) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.message == message; });
}
// An empty part matches as soon as one line has been captured.
bool LogCapture::ContainsSubstring(std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}
int LogCapture::Count(LogType type) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

}  // namespace Debug
