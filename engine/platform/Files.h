#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Replaces the file's contents so that a crash at any moment leaves either the old file or the new one,
/// never a torn mix. Creates missing parent folders. A symbolic link is written through: its target is
/// replaced and the link stays. False when the write failed; the old file is then untouched. The reason
/// goes to *error when given, else to an error line (a thread other than the game's passes error).
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);

/// Creates a file that must not exist yet and writes it durably; false (reason in *error) when the name
/// is taken or the write failed. For copies that must never replace an earlier one.
bool WriteNewFile(const std::filesystem::path& path, std::string_view contents, std::string* error);

/// The path a chain of symbolic links ends at (the path itself when it is no link); the target need not exist.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

/// Removes the temporary files that an atomic write of this file left behind when the process was killed
/// before its rename, beside the file and beside the target of a link.
void RemoveStaleTemporaries(const std::filesystem::path& path);

/// The whole contents of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The contents of a file of at most maxBytes. Nothing, with the reason in ec, when it is missing
/// (no_such_file_or_directory), a folder (is_a_directory), unreadable, or longer (file_too_large);
/// a device or pipe is read up to the limit, never further.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& ec, std::size_t maxBytes);

/// True when the path, taken relative to root unless absolute, resolves to root itself or something below it,
/// after "..", "." and symbolic links have been resolved.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
