#include "engine/platform/Files.h"

#include <fcntl.h>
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

void LogWriteError(const fs::path& path, std::string_view what, int error) {
  Debug::LogError(fmt::format("Files: could not write {} ({}: {})", path.string(), what, std::strerror(error)));
}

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
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A trailing separator would leave an empty last element that breaks the comparison of elements.
fs::path WithoutTrailingSeparator(fs::path p) {
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  fs::create_directories(dir, ec);

  // The temporary file lives in the same folder so that the rename never crosses file systems.
  static std::atomic<unsigned> counter{0};
  const fs::path temp =
      dir / fmt::format(".{}.tmp-{}-{}", path.filename().string(), static_cast<long>(::getpid()), counter++);

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogWriteError(path, "create", errno);
    return false;
  }
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    LogWriteError(path, "write", error);
    return false;
  }
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    LogWriteError(path, "close", error);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    LogWriteError(path, "rename", error);
    return false;
  }
  SyncFolder(dir);
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

bool IsInside(const fs::path& root, const fs::path& path) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
  if (ec) return false;
  const fs::path candidate = path.is_absolute() ? path : root / path;
  fs::path full = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
  if (ec) return false;
  base = WithoutTrailingSeparator(base);
  full = WithoutTrailingSeparator(full);

  auto b = base.begin();
  auto f = full.begin();
  for (; b != base.end(); ++b, ++f) {
    if (f == full.end() || *b != *f) return false;
  }
  return true;
}
