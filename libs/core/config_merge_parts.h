// What the configuration merge's walk (config_merge_tree.cc) and its
// single-file and undo paths (config_merge.cc) share. Internal to stage 3.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/dir_handle.h"
#include "core/prop_patcher.h"
#include "core/workdirs.h"

namespace qvx::merge_parts {

// The log target of the stage's own events.
inline constexpr std::string_view kTarget = "config_merge";

// The lower-cased extension of a file name: the text after its last ".";
// none when the only "." leads the name or the text is not UTF-8.
std::optional<std::string> extension_of(const std::string& name);

// "conf" and "properties": the extensions the merge patches.
bool is_key_value_ext(std::string_view ext);

// The configuration formats the merge never patches (and says so).
bool is_never_merged_ext(std::string_view ext);

// "config target {quoted target} escapes production directory".
std::string escapes_text(const std::filesystem::path& target);

// A staged path relative to the staging root, for the staging handle; fails
// with "{path}: path leads outside its directory" for one outside it.
std::expected<std::filesystem::path, std::string> staging_rel(const std::filesystem::path& path,
                                                              const OperationalDirs& dirs);

// Copies `src_rel` below `src` to a temporary file beside `dst_rel` below
// `dst`, lets `adjust` fix up its descriptor, and renames it over
// `dst_rel`: the target is either the old file or the whole new one.
// With `deferred`, the temporary file is left unsynced and unrenamed for
// the caller's barrier, as rewrite_file_in_place does. A failure leaves no
// temporary file.
std::expected<void, std::string> copy_into_place(
    const Dir& src, const std::filesystem::path& src_rel, const Dir& dst, const std::filesystem::path& dst_rel,
    DirSync dir_sync, const std::function<std::expected<void, std::string>(int fd)>& adjust = {},
    PendingRenames* deferred = nullptr);

}  // namespace qvx::merge_parts
