// The versioned environment of a product directory: building env/<new>/ as
// a copy of the active version with the package's files laid over it, and
// switching env/current.version to it with one rename.
//
// All paths here are full paths; every file operation goes through the
// run's handles with the path relative to the matching root, and a path
// that does not lie below its root is refused rather than followed.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_op.h"
#include "core/workdirs.h"

namespace qvx {

// Moves the product directory `product_dir` (production's `dir_name`) from
// version `current` to the one version directory the package holds below
// `source`/`dir_name`/env. Equal versions change nothing; an older one fails.
// On failure before the switch the new version directory is removed and the
// record is restored from `snapshot`/`dir_name`/env/current.version.
std::expected<void, std::string> update_versioned_env(std::string_view dir_name,
                                                      const std::filesystem::path& product_dir,
                                                      const std::string& current,
                                                      const std::filesystem::path& source,
                                                      const std::optional<std::filesystem::path>& snapshot,
                                                      FileOpList& ops, OperationalDirs& dirs);

// A version switch made ready: env/<new>/ and a temporary record naming it
// are written; only the rename of the record over env/current.version is
// left. Made by prepare_versioned_env, ended by commit_switch or
// abandon_switch.
struct PendingSwitch {
  std::string dir_name;
  std::string current;
  std::string new_version;
  std::filesystem::path env_rel;  // the product's env folder, below production
  std::filesystem::path new_rel;  // the new version folder, below production
  std::filesystem::path record_full;
  std::optional<std::filesystem::path> backup_record;
  Dir env;               // the env folder, once the record is being written
  std::string tmp_name;  // the temporary record in it; empty once renamed or removed
};

// update_versioned_env up to the switch: builds the new version folder and
// writes the temporary record, or nothing (nullopt) for equal versions. A
// failure has undone its own work, as update_versioned_env's does. The
// caller makes what was written durable before commit_switch.
std::expected<std::optional<PendingSwitch>, std::string> prepare_versioned_env(
    std::string_view dir_name, const std::filesystem::path& product_dir, const std::string& current,
    const std::filesystem::path& source, const std::optional<std::filesystem::path>& snapshot, FileOpList& ops,
    OperationalDirs& dirs);

// Renames the temporary record over env/current.version and logs
// "versioned-env update complete". A failed rename abandons the switch and
// fails with "failed to rename current.version: {}".
std::expected<void, std::string> commit_switch(PendingSwitch& sw, OperationalDirs& dirs);

// Undoes a switch not yet committed: the temporary record and the new
// version folder go, and the record is restored from the snapshot's copy.
void abandon_switch(PendingSwitch& sw, OperationalDirs& dirs);

// Copies the production tree `src` to `dst` (both in production): regular
// files with their permission bits, directories recursively; links and
// special files are skipped. A missing `src` copies nothing. Each file
// written is recorded as New.
std::expected<void, std::string> copy_version_tree(const std::filesystem::path& src,
                                                   const std::filesystem::path& dst, FileOpList& ops,
                                                   OperationalDirs& dirs);

// Lays the staged tree `src` over the production tree `dst`: each staged file
// replaces `dst`'s file of the same name or, failing that, of the same name
// with another release (lib-2.0.jar for lib-2.1.jar). Replacements are
// recorded with their original below `old` (the version `dst` was copied from).
std::expected<void, std::string> overlay_versioned_env(const std::filesystem::path& src,
                                                       const std::filesystem::path& dst,
                                                       const std::optional<std::filesystem::path>& old,
                                                       FileOpList& ops, OperationalDirs& dirs);

// Copies the snapshot's record `snapshot_record` (in backup) over
// `production_record`. Nothing happens without a snapshot record path;
// a missing snapshot copy or a failed copy is logged as a WARN.
void restore_current_version(const std::optional<std::filesystem::path>& snapshot_record,
                             const std::filesystem::path& production_record, OperationalDirs& dirs);

}  // namespace qvx
