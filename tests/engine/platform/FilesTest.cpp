/*
 * Runs the file helpers against a real temporary folder and checks what is left on disk as well as
 * what they return. The failure cases provoke errors from the file system itself, then compare the
 * old contents and the folder listing, so a forgotten temporary file shows up as an extra name.
 */
#include <signal.h>
#include <sys/resource.h>

#include "PlatformFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

TEST_F(PlatformTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  const fs::path file = dir() / "nested" / "save.json";
  ASSERT_TRUE(WriteFileAtomic(file, "first, and longer than the second"));
  // Shorter than the first text, so a write that left the old tail in place would not read back as
  // "second".
  ASSERT_TRUE(WriteFileAtomic(file, "second"));
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_EQ(Listing(file.parent_path()), Strings{"save.json"});
}

TEST_F(PlatformTest, FailedAtomicWriteKeepsTheOldFileWhole) {
  const fs::path file = dir() / "save.json";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));

  // A file-size limit makes the write of the new contents fail half-way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit drops, so the saved one can be restored without extra rights. "old" fits
  // in 16 bytes, the 4096 new ones do not.
  small.rlim_cur = 16;
  // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write return an error.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Debug::LogCapture log;
  const bool written = WriteFileAtomic(file, std::string(4096, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(Listing(dir()), (Strings{"assets", "save.json"}));
}

TEST_F(PlatformTest, AtomicWriteOverAFolderFailsAndCleansUp) {
  const fs::path target = dir() / "taken";
  Write(target / "inside.txt", "keep");
  Debug::LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(target, "new"));
  EXPECT_EQ(log.Count(Debug::LogType::Error), 1);
  EXPECT_EQ(ReadFile(target / "inside.txt"), "keep");
  EXPECT_EQ(Listing(dir()), (Strings{"assets", "taken"}));
}

TEST_F(PlatformTest, ReadFileGivesNothingForMissingFilesAndFolders) {
  EXPECT_EQ(ReadFile(dir() / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(dir()), std::nullopt);
  Write(dir() / "empty", "");
  // An empty file gives an empty string, not nullopt.
  EXPECT_EQ(ReadFile(dir() / "empty"), "");
}

TEST_F(PlatformTest, IsInsideResolvesDotsAbsolutePathsAndLinks) {
  const fs::path root = dir() / "root";
  Write(root / "a" / "file.txt", "x");
  // Shares the leading letters of "root", so comparing the paths as plain text would take it for
  // inside.
  Write(dir() / "rootling" / "file.txt", "x");
  Write(dir() / "outside" / "secret.txt", "x");
  fs::create_directory_symlink(dir() / "outside", root / "link");
  fs::create_directory_symlink(root / "a", root / "inner-link");

  struct Case {
    fs::path path;
    bool inside;
  };
  const Case cases[] = {
      {"a/file.txt", true},
      {"a/../a/file.txt", true},
      {"not/yet/there.txt", true},
      {"", true},
      {root / "a" / "file.txt", true},
      {"inner-link/file.txt", true},
      {"../outside/secret.txt", false},
      {"a/../../outside/secret.txt", false},
      {"../rootling/file.txt", false},
      {"/etc/passwd", false},
      {dir() / "rootling" / "file.txt", false},
      {"link/secret.txt", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInside(root, c.path), c.inside) << c.path;
  }
}
