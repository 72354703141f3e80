#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>

namespace Debug {
namespace {
bool g_stderr = true;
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
}  // namespace

void Write(LogType type, std::string_view message) {
  for (LogCapture* c : Captures()) c->entries_.push_back({type, std::string(message)});
  if (g_stderr) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
  }
}

void Log(std::string_view message) { Write(LogType::Log, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void LogError(std::string_view message) { Write(LogType::Error, message); }
void SetStderrEnabled(bool enabled) { g_stderr = enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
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
bool LogCapture::ContainsSubstring(std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}
int LogCapture::Count(LogType type) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

}  // namespace Debug
