#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kDamagedName = "prefs.json.bad";
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
constexpr const char* kSections[] = {kInts, kFloats, kStrings};

struct Store {
  std::recursive_mutex mutex;
  std::optional<fs::path> loadedFrom;  // empty: nothing loaded yet
  json data;
  bool dirty = false;
};

Store& S() {
  static Store store;
  return store;
}

json EmptyData() { return json{{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}}; }

bool FitsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= std::numeric_limits<int>::max();
}

bool HasShape(const json& data) {
  if (!data.is_object()) return false;
  for (const char* section : kSections) {
    if (!data.contains(section)) continue;
    const json& values = data[section];
    if (!values.is_object()) return false;
    for (const auto& [key, value] : values.items()) {
      const std::string_view name = section;
      const bool ok = name == kInts     ? FitsInt(value)
                      : name == kFloats ? value.is_number()
                                        : value.is_string();
      if (!ok) return false;
    }
  }
  return true;
}

// A damaged file is kept aside rather than overwritten by the next save, so the player's data can still be
// recovered by hand; the game itself goes on with an empty store.
json LoadFrom(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return EmptyData();
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    Debug::LogError(fmt::format("PlayerPrefs: could not read {}", file.string()));
    return EmptyData();
  }
  json data = json::parse(*text, nullptr, false);
  if (!data.is_discarded() && HasShape(data)) {
    for (const char* section : kSections) {
      if (!data.contains(section)) data[section] = json::object();
    }
    return data;
  }
  fs::rename(file, fs::path(file).replace_filename(kDamagedName), ec);
  Debug::LogError(ec ? fmt::format("PlayerPrefs: damaged prefs.json could not be moved to prefs.json.bad: {}",
                                   ec.message())
                     : std::string("PlayerPrefs: damaged prefs.json moved to prefs.json.bad"));
  return EmptyData();
}

// Every access goes through here: the first use loads, and so does the first use after the data folder moved.
json& Data() {
  Store& s = S();
  fs::path file = Application::persistentDataPath() / kFileName;
  if (s.loadedFrom != file) {
    s.data = LoadFrom(file);
    s.loadedFrom = std::move(file);
    s.dirty = false;
  }
  return s.data;
}

void EraseEverywhere(json& data, const std::string& key) {
  for (const char* section : kSections) data[section].erase(key);
}

template <typename T>
void Set(const char* section, std::string_view key, T&& value) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  json& data = Data();
  const std::string k(key);
  EraseEverywhere(data, k);
  data[section][k] = std::forward<T>(value);
  s.dirty = true;
}

const json* Find(const char* section, std::string_view key) {
  const json& values = Data()[section];
  auto it = values.find(std::string(key));
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(kInts, key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kInts, key);
  return v ? v->get<int>() : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning(fmt::format("PlayerPrefs: refused a non-finite float for the key {}", key));
    return;
  }
  Set(kFloats, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kFloats, key);
  return v ? v->get<float>() : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(kStrings, key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(S().mutex);
  const json* v = Find(kStrings, key);
  return v ? v->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  for (const char* section : kSections) {
    if (Find(section, key)) return true;
  }
  return false;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!HasKey(key)) return;
  EraseEverywhere(Data(), std::string(key));
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  Data() = EmptyData();
  s.dirty = true;
}

void PlayerPrefs::Save() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  const json& data = Data();
  if (!s.dirty) return;
  // Text that is not valid UTF-8 must not stop the save of everything else.
  const std::string text = data.dump(2, ' ', false, json::error_handler_t::replace);
  if (WriteFileAtomic(*s.loadedFrom, text + "\n")) {
    s.dirty = false;
  } else {
    Debug::LogError("PlayerPrefs: could not save prefs.json");
  }
}

void PlayerPrefs::Reload() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.loadedFrom.reset();
  s.data = json();
  s.dirty = false;
}

fs::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / kFileName; }
