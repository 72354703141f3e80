#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// One damaged text kept aside, with the time it was kept.
struct KeptCopy {
  std::string time;
  std::string text;
};

/// How many damaged copies a key keeps: enough for a second and third damage before anyone looked
/// at the first, few enough that a loop of damage cannot fill the store.
inline constexpr std::size_t kKeptCopies = 5;

/// Keeps a damaged text in the preference store under `key`, after the copies kept there before;
/// the oldest goes once there are more than `kKeptCopies`. The entry is a JSON list of
/// {"time", "text"}; an older single text found there is kept as the first copy.
void KeepAside(std::string_view key, std::string_view text);

/// The copies kept under `key`, oldest first.
std::vector<KeptCopy> KeptAside(std::string_view key);
