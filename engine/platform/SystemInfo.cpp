/*
 * Answers questions about the host from /proc, /sys, uname and the standard library, unless a
 * caller has set an override. The getters and setters share one State behind a mutex, and a getter
 * looks at its override before it asks the host. Memory size, device model and system name are
 * read once, on the first call without an override, and kept for the run; the battery is read
 * afresh on each such call. reservedMemorySize stands apart: it uses neither the State nor the
 * lock.
 */
#include "engine/platform/SystemInfo.h"

#include <fstream>
#include <unistd.h>

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPowerSupplyFolder = "/sys/class/power_supply";

// An empty optional means "ask the host". The mutex is not recursive, so code that holds it must
// not call another getter or setter of SystemInfo.
struct State {
  std::mutex mutex;
  // The renderer's figure is kept apart from its override, so dropping the override brings this
  // figure back.
  int graphicsMemory = 0;
  std::optional<int> processors;
  std::optional<int> systemMemory;
  std::optional<int> graphicsMemoryOverride;
  std::optional<float> battery;
  std::optional<std::string> model;
  std::optional<std::string> os;
  fs::path powerSupply = kPowerSupplyFolder;
};

State& S() {
  static State state;
  return state;
}

std::string Trimmed(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// Gives an empty string both for a file that cannot be read and for a blank first line. Without a
// newline, find returns npos and substr takes the whole text.
std::string FirstLine(const fs::path& path) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return {};
  return Trimmed(std::string_view(*text).substr(0, text->find('\n')));
}

// A line "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000 MB. The loop stops at the first
// line that is not a name followed by a number, and the result is then 0.
int ReadSystemMemory() {
  std::optional<std::string> info = ReadFile("/proc/meminfo");
  if (!info) return 0;
  std::istringstream in(*info);
  std::string name;
  long long kilobytes = 0;
  std::string unit;
  while (in >> name >> kilobytes) {
    // Takes the rest of the line, whether or not it holds a unit, so that the next read starts at
    // a name.
    std::getline(in, unit);
    if (name == "MemTotal:") return static_cast<int>(kilobytes / 1024);
  }
  return 0;
}

// Mains adapters and USB ports also sit in the folder and some report a capacity; only batteries count.
float ReadBattery(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> supplies;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) supplies.push_back(it->path());
  // Directory order is unspecified; sorting makes the same battery win each time when there are
  // several, BAT0 before BAT1.
  std::sort(supplies.begin(), supplies.end());
  for (const fs::path& supply : supplies) {
    if (FirstLine(supply / "type") != "Battery") continue;
    const std::string capacity = FirstLine(supply / "capacity");
    int percent = 0;
    auto [end, error] = std::from_chars(capacity.data(), capacity.data() + capacity.size(), percent);
    // An empty or unreadable capacity fails to parse, and the search moves on to the next battery.
    if (error != std::errc() || end == capacity.data()) continue;
    // "87" gives 0.87; a reading such as 104 is held to 1.0, so a found battery cannot be mistaken
    // for the -1 below.
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  }
  return -1.0f;
}

// The vendor appears only beside a product name, as "product (vendor)"; a vendor alone still gives
// "Unknown".
std::string ReadDeviceModel() {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  if (!product.empty() && !vendor.empty()) return fmt::format("{} ({})", product, vendor);
  if (!product.empty()) return product;
  return "Unknown";
}

std::string ReadOperatingSystem() {
  std::string distribution;
  if (std::optional<std::string> release = ReadFile("/etc/os-release")) {
    std::istringstream in(*release);
    for (std::string line; std::getline(in, line);) {
      // rfind with position 0 can match only at the start of the line, which makes it a prefix
      // test.
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      // 12 is the length of "PRETTY_NAME=". The value PRETTY_NAME="Some Linux" then loses its pair
      // of quotes and becomes Some Linux.
      distribution = line.substr(12);
      if (distribution.size() >= 2 && distribution.front() == '"' && distribution.back() == '"') {
        distribution = distribution.substr(1, distribution.size() - 2);
      }
    }
  }
  utsname host{};
  std::string kernel = ::uname(&host) == 0 ? fmt::format("{} {}", host.sysname, host.release) : "Linux";
  // This is the pointer width of the game's own build, so a 32-bit build on a 64-bit kernel
  // reports 32.
  const int bits = static_cast<int>(sizeof(void*) * 8);
  return distribution.empty() ? fmt::format("{} {}bit", kernel, bits)
                              : fmt::format("{} {} {}bit", kernel, distribution, bits);
}

}  // namespace

int SystemInfo::processorCount() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.processors) return *s.processors;
  // hardware_concurrency may return 0 when the count is not known.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int SystemInfo::systemMemorySize() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.systemMemory) return *s.systemMemory;
  // The first result is kept even when it is the 0 of a failed read.
  static const int memory = ReadSystemMemory();
  return memory;
}

int SystemInfo::graphicsMemorySize() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.graphicsMemoryOverride ? *s.graphicsMemoryOverride : s.graphicsMemory;
}

float SystemInfo::batteryLevel() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.battery) return *s.battery;
  return ReadBattery(s.powerSupply);
}

std::string SystemInfo::deviceModel() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.model) return *s.model;
  static const std::string model = ReadDeviceModel();
  return model;
}

std::string SystemInfo::operatingSystem() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.os) return *s.os;
  static const std::string os = ReadOperatingSystem();
  return os;
}

void SystemInfo::SetGraphicsMemorySize(int megabytes) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.graphicsMemory = std::max(0, megabytes);
}

void SystemInfo::SetProcessorCountOverride(std::optional<int> count) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.processors = count;
}

void SystemInfo::SetSystemMemorySizeOverride(std::optional<int> megabytes) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.systemMemory = megabytes;
}

void SystemInfo::SetGraphicsMemorySizeOverride(std::optional<int> megabytes) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.graphicsMemoryOverride = megabytes;
}

void SystemInfo::SetBatteryLevelOverride(std::optional<float> level) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.battery = level;
}

void SystemInfo::SetDeviceModelOverride(std::optional<std::string> model) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.model = std::move(model);
}

void SystemInfo::SetOperatingSystemOverride(std::optional<std::string> name) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.os = std::move(name);
}

void SystemInfo::SetPowerSupplyFolder(const fs::path& folder) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.powerSupply = folder;
}

// Leaves the renderer's video memory figure and the host values already read as they are.
void SystemInfo::ResetOverrides() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.processors.reset();
  s.systemMemory.reset();
  s.graphicsMemoryOverride.reset();
  s.battery.reset();
  s.model.reset();
  s.os.reset();
  s.powerSupply = kPowerSupplyFolder;
}

int SystemInfo::reservedMemorySize() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The first two fields of statm are total and resident size, counted in pages: 51200 resident
  // pages of 4096 bytes give 200 MB.
  if (!(statm >> pages >> resident)) return 0;
  const long pageSize = sysconf(_SC_PAGESIZE);
  return static_cast<int>(resident * (pageSize > 0 ? pageSize : 4096) / (1024 * 1024));
}
