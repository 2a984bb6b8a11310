// Checks that guard the paths the updater is given and the entries it meets
// while it walks the staging tree. Each check keeps no state, changes
// nothing on disk and returns success or one English message; the caller
// decides what a failure means. Paths in messages are written as their text
// (invalid UTF-8 replaced by U+FFFD).
#pragma once

#include <array>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qvx {

// Operating-system directories no configured path may resolve to or below,
// in the order they are searched (the first match is the one a message names).
inline constexpr std::array<std::string_view, 12> SYSTEM_DIRS = {
    "/", "/etc", "/usr", "/bin", "/sbin", "/boot", "/dev", "/proc", "/sys", "/lib", "/lib64", "/var",
};

// The absolute, link-free form of `path`, which need not exist: the canonical
// form of its longest existing leading part joined with the remaining
// components as given. Fails with "no existing ancestor for path: {path}".
std::expected<std::filesystem::path, std::string> resolve_path(const std::filesystem::path& path);

// Refuses a path whose resolved text is, or lies below, an entry of
// SYSTEM_DIRS: "{path}: resolves inside system directory {entry}".
std::expected<void, std::string> check_not_system_dir(const std::filesystem::path& path);

// Refuses production at or below staging or backup, and staging and backup
// at or below one another. Staging and backup may lie inside production.
std::expected<void, std::string> check_dir_overlap(const std::filesystem::path& production,
                                                   const std::filesystem::path& staging,
                                                   const std::filesystem::path& backup);

// Accepts a regular file, or a symbolic link that resolves to one.
std::expected<void, std::string> check_regular_file(const std::filesystem::path& path);

// Accepts a regular file with the extension "sql" (any case) that lies
// outside the system directories.
std::expected<void, std::string> check_migration_file(const std::filesystem::path& path);

// False for a symbolic link (logged as a WARN and to be skipped by the
// staging walks); true for anything else, an unreadable entry included.
bool keep_staging_entry(const std::filesystem::path& path);

// Whether the components of `dir` are the first components of `path`, taken
// whole (/srv/application is not below /srv/app). A path is at or below
// itself; a trailing separator does not count as a component.
bool is_at_or_below(const std::filesystem::path& path, const std::filesystem::path& dir);

// `path` relative to `root` (lexically), empty for `root` itself; nothing
// when it does not lie at or below it as is_at_or_below sees it.
std::optional<std::filesystem::path> relative_below(const std::filesystem::path& path,
                                                    const std::filesystem::path& root);

}  // namespace qvx
