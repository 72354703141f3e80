#pragma once
#include <filesystem>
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
/// The least severe lines the copy to standard error shows (every line by default); the log file
/// and captures always get every line.
void SetConsoleLevel(LogType minimum);

/// Starts writing every line to a log file, after moving the logs of earlier runs one place down
/// ("x.log" becomes "x.log.1", and so on) so that the newest `keepRuns` runs, this one included,
/// stay. Each line is on disk once written, so a crash keeps the lines before it. False (with a
/// warning) when the file cannot be opened; the log then goes on without it.
bool OpenLogFile(const std::filesystem::path& file, int keepRuns);
/// Closes the log file; lines go only to standard error and captures again.
void CloseLogFile();
/// The open log file's path; empty when there is none.
std::filesystem::path logFilePath();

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
