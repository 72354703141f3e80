#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The engine's log. Every failure that must not cross components ends here as one line.
namespace Debug {

enum class LogType { Log, Warning, Error };

/// One captured line.
struct LogEntry {
  LogType type;
  std::string message;
};

/// Writes an information line.
void Log(std::string_view message);
/// Writes a warning line.
void LogWarning(std::string_view message);
/// Writes an error line.
void LogError(std::string_view message);

/// Turns the copy to standard error on or off (on by default).
void SetStderrEnabled(bool enabled);

/// Collects every line written while it lives; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The lines captured so far, oldest first.
  const std::vector<LogEntry>& entries() const { return entries_; }
  /// True when a line of the given type equals the text exactly.
  bool Contains(std::string_view message, LogType type) const;
  /// True when any line equals the text exactly.
  bool Contains(std::string_view message) const;
  /// True when any line holds the text.
  bool ContainsSubstring(std::string_view part) const;
  /// Number of lines of one type.
  int Count(LogType type) const;
  void Clear() { entries_.clear(); }

 private:
  friend void Write(LogType, std::string_view);
  std::vector<LogEntry> entries_;
};

void Write(LogType type, std::string_view message);

}  // namespace Debug
