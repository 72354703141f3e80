/*
 * Crashes a child process once per fatal signal and inspects what it leaves on disk. EXPECT_EXIT
 * runs the crash in the child, so the parent survives to read the report from a folder made fresh
 * for each signal. The child sets the data path before the unsaved change, so a stray save would
 * show up as prefs.json there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CrashReport.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, which then fails the header check.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A crash in the middle of play: an unsaved change to the profile, then the fatal signal.
[[noreturn]] void CrashWithUnsavedProfile(const fs::path& dir, int signal) {
  Application::SetPersistentDataPath(dir);
  InstallCrashReport(dir / "lakediver-crash.txt");
  PlayerPrefs::SetInt("Gold", 999);
  std::raise(signal);
  // Reached only if raise returns; SIGABRT then fails the SIGSEGV and SIGFPE cases.
  std::abort();
}
}  // namespace

TEST(CrashReport, AFatalSignalLeavesABacktraceAndNeverWritesTheProfile) {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
    std::string t = (fs::temp_directory_path() / "lakediver-crash-XXXXXX").string();
    const fs::path dir = mkdtemp(t.data());
    EXPECT_EXIT(CrashWithUnsavedProfile(dir, signal), testing::KilledBySignal(signal), "report written to");
    const std::string report = ReadText(dir / "lakediver-crash.txt");
    EXPECT_EQ(report.rfind("Lake Diver " + std::string(Application::version()) + " crashed.\n", 0), 0u) << report;
    EXPECT_NE(report.find("\nSignal: SIG"), std::string::npos) << report;
    // The marker is 12 characters long, so the count below starts at the first frame.
    const std::size_t trace = report.find("\nBacktrace:\n");
    ASSERT_NE(trace, std::string::npos) << report;
    // Frames of the handler, of the crashing function and of the test below it.
    EXPECT_GE(std::count(report.begin() + static_cast<std::ptrdiff_t>(trace) + 12, report.end(), '\n'), 3) << report;
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}
