// The key=value patcher: brings a package's settings into a production
// configuration file without replacing it. Values the package sets are
// changed where they stand, keys production lacks are appended, and later
// repetitions of the package's keys are removed.
#pragma once

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dir_handle.h"

namespace qvx {

// One setting of the package's file.
struct PropertyEntry {
  std::string key;
  std::string value;

  bool operator==(const PropertyEntry&) const = default;
};

// The package's settings: each key once, in the place of its first
// occurrence, with the value of its last.
using PropertyEntries = std::vector<PropertyEntry>;

// Reads the settings from a source file's text. Blank lines, lines starting
// with "#" and lines without "=" carry none; key and value are trimmed of
// Unicode white space. Fails with "stream did not contain valid UTF-8".
std::expected<PropertyEntries, std::string> parse_property_entries(std::string_view source_text);

// Applies `entries` to a target file's text and logs what it does (target
// "prop_patcher"). The new text, or nullopt when the target is to stay as
// it is, which is always so in a dry run. Fails with "stream did not
// contain valid UTF-8".
std::expected<std::optional<std::string>, std::string> patch_properties_text(
    std::string_view target_text, const PropertyEntries& entries, bool dry_run);

// Called once just before a target is first changed; its error stops the
// patch with the target untouched.
using BeforeRewrite = std::function<std::expected<void, std::string>()>;

// Whether a rewrite syncs the target's directory after its rename, or
// leaves that to one file-system sync by the caller once it is done.
enum class DirSync : bool { AfterRename, ByCaller };

// A rewritten file whose temporary file is written but not yet renamed over
// its target: `dir_rel`/`temp` becomes `dir_rel`/`leaf` below the handle
// the rewrite was given. `dir`, when set, is that folder already open: the
// rename and the clean-up act through it instead of opening `dir_rel`.
struct PendingRename {
  std::filesystem::path dir_rel;
  std::string temp;
  std::string leaf;
  std::shared_ptr<const Dir> dir = {};
};
using PendingRenames = std::vector<PendingRename>;

// Renames every pending file over its target below `root`, on up to
// `threads` threads, each folder's files in their order on one thread. A
// failure stops the rest; the error is that of the first failed rename in
// `pending`'s order (the I/O error's text). The ones done stay done and
// move, in order, from `pending` to `committed` (when given); `pending`
// keeps the others in order.
std::expected<void, std::string> commit_pending_renames(const Dir& root, PendingRenames& pending,
                                                        unsigned threads = 1,
                                                        PendingRenames* committed = nullptr);

// Removes the temporary files of `pending` below `root`, ignoring failures.
void abandon_pending_renames(const Dir& root, PendingRenames& pending);

// How the two files are named in messages; by their relative paths when
// not given.
struct PropertyFileNames {
  std::filesystem::path target;
  std::filesystem::path source;
};

// Patches the file `target_rel` below `target_dir` with the settings of
// `source_rel` below `source_dir`. A source without settings leaves the
// target unread; an unchanged target is not written. A rewrite replaces the
// target in one step, keeping its permission bits and owner. A file that
// cannot be read, or is not UTF-8, fails with its name first: "{path}: {the
// I/O error's text}" or "{path}: stream did not contain valid UTF-8"; a
// failed rewrite with the I/O error's text.
std::expected<void, std::string> patch_properties(const Dir& target_dir,
                                                  const std::filesystem::path& target_rel,
                                                  const Dir& source_dir,
                                                  const std::filesystem::path& source_rel,
                                                  bool dry_run,
                                                  const BeforeRewrite& before_rewrite = {},
                                                  DirSync dir_sync = DirSync::AfterRename,
                                                  const PropertyFileNames* names = nullptr,
                                                  PendingRenames* deferred = nullptr,
                                                  const struct stat* target_stat = nullptr);

// Replaces the regular file `rel` below `dir` with `content`: a temporary
// file beside it is written, given the old file's owner and permission
// bits, synced and renamed over it (and the directory synced, unless
// `dir_sync` leaves that to the caller). On failure the old file is
// untouched.
// With `deferred`, the temporary file is written but neither synced nor
// renamed: it joins `deferred`, for the caller to rename after one barrier
// for all its files. `old`, when given, is the target's status as the
// caller looked it up just before (links followed), so it is not looked up
// again.
std::expected<void, std::string> rewrite_file_in_place(const Dir& dir,
                                                       const std::filesystem::path& rel,
                                                       std::string_view content,
                                                       DirSync dir_sync = DirSync::AfterRename,
                                                       PendingRenames* deferred = nullptr,
                                                       const struct stat* old = nullptr);

}  // namespace qvx
