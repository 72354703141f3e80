/*
 * Checks the log file across runs, against the console, and when it cannot be opened. The log's
 * state belongs to the process and not to a test, so the fixture closes the file and resets the
 * console level after each one.
 */
#include <fstream>
#include <sstream>

#include "PlatformFixture.h"
#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFileTest : public PlatformTest {
 protected:
  // The file is closed before the base class removes the folder that holds it.
  void TearDown() override {
    Debug::CloseLogFile();
    Debug::SetConsoleLevel(Debug::LogType::Log);
    PlatformTest::TearDown();
  }
  fs::path logFile() const { return dataDir() / "lakediver.log"; }
};
}  // namespace

TEST_F(LogFileTest, EachRunStartsAFreshFileAndOnlyTheNewestRunsStay) {
  // Each opening counts as a new run and shifts the older files by one number. The limit of 3
  // includes the current file, so after run 5 the files hold runs 5, 4 and 3, and runs 1 and 2 are
  // gone.
  for (int run = 1; run <= 5; ++run) {
    ASSERT_TRUE(Debug::OpenLogFile(logFile(), 3));
    Debug::Log("run " + std::to_string(run));
  }
  Debug::CloseLogFile();
  EXPECT_EQ(Read(logFile()), "[info] run 5\n");
  EXPECT_EQ(Read(dataDir() / "lakediver.log.1"), "[info] run 4\n");
  EXPECT_EQ(Read(dataDir() / "lakediver.log.2"), "[info] run 3\n");
  EXPECT_EQ(Listing(dataDir()), (std::vector<std::string>{"lakediver.log", "lakediver.log.1", "lakediver.log.2"}));
}

TEST_F(LogFileTest, TheFileHoldsEveryLineWhileTheConsoleShowsWarningsAndErrors) {
  ASSERT_TRUE(Debug::OpenLogFile(logFile(), 5));
  Debug::SetConsoleLevel(Debug::LogType::Warning);
  testing::internal::CaptureStderr();
  Debug::Log("Analytics provider initialized");
  Debug::LogWarning("Sound: no output device");
  Debug::LogError("No localization texts could be loaded");
  const std::string console = testing::internal::GetCapturedStderr();
  // Written as it happens, not when the file closes: a crash must not take the last lines with it.
  EXPECT_EQ(Read(logFile()),
            "[info] Analytics provider initialized\n"
            "[warning] Sound: no output device\n"
            "[error] No localization texts could be loaded\n");
  EXPECT_EQ(console, "[warning] Sound: no output device\n[error] No localization texts could be loaded\n");
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsAWarningAndTheLogGoesOn) {
  // With a plain file at "taken", no folder can be made there for the log.
  Write(dataDir() / "taken", "a file where the log's folder should be");
  Debug::LogCapture capture;
  EXPECT_FALSE(Debug::OpenLogFile(dataDir() / "taken" / "lakediver.log", 5));
  EXPECT_TRUE(capture.ContainsSubstring("cannot write the log file"));
  // A failed opening leaves no path behind, while messages still reach the other listeners.
  EXPECT_TRUE(Debug::logFilePath().empty());
  Debug::Log("still logged");
  EXPECT_TRUE(capture.Contains("still logged"));
}
