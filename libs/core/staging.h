// Helpers over the staging and backup trees.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace qvx {

// The subdirectory of `dir` with the greatest name (bytewise); links do not
// count. Fails with the I/O error's text or "no staging subdirectory found".
std::expected<std::filesystem::path, std::string> latest_staging_subdir(const std::filesystem::path& dir);

// Removes `dir` with all its contents when it exists, ignoring failures, and
// logs "staging directory cleaned up".
void clean_staging(const std::filesystem::path& dir);

// Every entry below `dir`, at any depth, that is not a directory (links and
// entries whose type cannot be read included). Unreadable directories
// contribute nothing.
std::vector<std::filesystem::path> collect_files(const std::filesystem::path& dir);

}  // namespace qvx
