#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Replaces the file's contents so that a crash at any moment leaves either the old file or the new one,
/// never a torn mix. Creates missing parent folders. False (with an error line) when the write failed;
/// the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

/// The whole contents of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// True when the path, taken relative to root unless absolute, resolves to root itself or something below it,
/// after "..", "." and symbolic links have been resolved.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
