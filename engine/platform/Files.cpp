/*
 * Writes and reads whole files, with care for what remains on disk after a failure. A replacing
 * write follows links, fills and syncs a temporary file beside the target, renames it over the
 * target and then syncs the folder. A process killed before the rename leaves that temporary
 * behind, and the cleanup finds it by the name prefix both share. Write failures come back as
 * false with a reason, after the unfinished file was unlinked.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {

// write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
// remaining 6. On false, errno still holds the reason, which the callers read at once.
bool WriteAll(int fd, std::string_view contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Without syncing the folder the rename itself may be lost on power failure, bringing back the old file.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the file is already in place by now, so no failure is reported from here.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A trailing separator would leave an empty last element that breaks the comparison of elements.
fs::path WithoutTrailingSeparator(fs::path p) {
  // "/a/b/" becomes "/a/b", while "/" has no relative part and stays whole.
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

}  // namespace

namespace {

// The reason goes to the caller's text when it asked for one, else to an error line.
bool Fail(std::string* error, const fs::path& path, std::string_view what, int code) {
  if (error) {
    *error = fmt::format("{} {}: {}", what, path.string(), std::strerror(code));
  } else {
    Debug::LogError(fmt::format("Files: could not write {} ({}: {})", path.string(), what, std::strerror(code)));
  }
  return false;
}

// Writer and cleanup both build names from this, so a change would leave earlier temporaries
// unrecognised.
constexpr std::string_view kTemporaryInfix = ".tmp-";

std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + std::string(kTemporaryInfix); }

}  // namespace

fs::path ResolveLinks(const fs::path& path) {
  fs::path p = path;
  // Past this many hops the chain is a loop; the system's own limit is of the same order.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return p;
    // A relative link counts from the folder that holds it: /a/link pointing to ../b/f becomes
    // /a/../b/f.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents, std::string* error) {
  // Renaming over a link would replace the link by a plain file and leave its target stale.
  const fs::path target = ResolveLinks(path);
  fs::path dir = target.parent_path();
  // A bare file name has no parent, and an empty path could not be opened for the sync.
  if (dir.empty()) dir = ".";
  std::error_code ec;
  // An error here is not examined, since creating the temporary file then fails and gives the
  // reason.
  fs::create_directories(dir, ec);

  // The temporary file lives in the same folder so that the rename never crosses file systems.
  static std::atomic<unsigned> counter{0};
  // The process id separates processes and the counter separates threads and successive writes, as
  // in ".save.json.tmp-1234-0".
  const fs::path temp =
      dir / fmt::format("{}{}-{}", TemporaryPrefix(target), static_cast<long>(::getpid()), counter++);

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, path, "create", errno);
  // The contents must reach the disk before the rename does, or a power failure could leave the
  // new name on an incomplete file.
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    // Saved first, because close and unlink may overwrite errno.
    int e = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, path, "write", e);
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(temp.c_str());
    return Fail(error, path, "close", e);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int e = errno;
    ::unlink(temp.c_str());
    return Fail(error, path, "rename", e);
  }
  SyncFolder(dir);
  return true;
}

bool WriteNewFile(const fs::path& path, std::string_view contents, std::string* error) {
  // O_EXCL tests and creates in one step, so of two callers only one gets the name. The unlinks
  // below therefore remove only a file made here. The parent folder must already exist.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, path, "create", errno);
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(path.c_str());
    return Fail(error, path, "write", e);
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(path.c_str());
    return Fail(error, path, "close", e);
  }
  SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return true;
}

// The match ignores process id and counter, so this must not run while the same file is being
// written: that write would lose its temporary.
void RemoveStaleTemporaries(const fs::path& path) {
  for (const fs::path& file : {path, ResolveLinks(path)}) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code ec;
    fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      std::error_code removeError;
      if (it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
    }
  }
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  // Keeps pipes and devices from being opened, which could block.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file sets the fail state on out, not on in, so it still yields an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& ec, std::size_t maxBytes) {
  ec.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ec = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  // Zeroed so that after a failed fstat the folder test is false and io_error is chosen.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ec = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory : std::errc::io_error);
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ec = std::error_code(errno, std::generic_category());
      break;
    }
    if (n == 0) break;
    // Counts bytes actually read, as a pipe or device has no dependable size. A file of exactly
    // maxBytes passes; one byte more drops everything.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      ec = std::make_error_code(std::errc::file_too_large);
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (ec) return std::nullopt;
  return text;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  std::error_code ec;
  // weakly_canonical resolves the part that exists and tidies the rest, so a file not yet created
  // can be tested.
  fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
  if (ec) return false;
  const fs::path candidate = path.is_absolute() ? path : root / path;
  fs::path full = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
  if (ec) return false;
  base = WithoutTrailingSeparator(base);
  full = WithoutTrailingSeparator(full);

  auto b = base.begin();
  auto f = full.begin();
  // Compares whole elements, so /data/saves is not inside /data/save although the text begins
  // alike. The root itself passes, as both run out together.
  for (; b != base.end(); ++b, ++f) {
    if (f == full.end() || *b != *f) return false;
  }
  return true;
}
