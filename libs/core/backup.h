// Stage 1, "System Backup": before production changes, copy every
// production file that the package will replace (and the version record of
// every versioned product it touches) into this run's snapshot folder.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/dir_handle.h"
#include "core/updater_config.h"
#include "core/workdirs.h"

namespace qvx {

// The package's file entries, their paths read as the extraction reads
// them ("./a/b" is a/b; ZIP names in the Unix or the Windows form), "/"
// separated, in archive order; directory entries, entries the extraction
// skips and files at the archive root (no parent) are left out. Reads only the entry list: tar.gz through
// gzip, ZIP from its central directory. Fails with "unsupported archive
// format: {}", the open error's text, or the archive reader's text.
std::expected<std::vector<std::string>, std::string> list_affected_paths(
    const std::filesystem::path& package);

// Runs the stage: names dirs.snapshot from the local time (%Y%m%d_%H%M%S),
// then in a dry run only checks that backup_dir's parent exists; otherwise
// copies each affected file's production counterpart into the snapshot at
// its path, under the counterpart's name, starting while the listing still
// reads the package. The folder is made only when something is copied. The
// first error ends the stage with its text; a listing that fails fails the
// stage with its own, what was backed up before being on record in dirs.
std::expected<void, std::string> create_backup_snapshot(const UpdaterConfig& config, const RootDirs& roots,
                                                        OperationalDirs& dirs);

// Copies `root`/env/current.version from `production` to the same path in
// `snapshot`, making `root`/env there. Fails with the folder's I/O error or
// "failed to backup current.version for {root}: copy {}: {}".
std::expected<void, std::string> backup_current_version(const Dir& production, const Dir& snapshot,
                                                        std::string_view root);

// Copies the file `src_rel` below `src` to `dst_rel` below `dst`: content
// and permission bits, the target created or overwritten; a link is copied
// as a link with the same target. Fails with "copy {src_rel}: {}".
std::expected<void, std::string> copy_between_dirs(const Dir& src, const std::filesystem::path& src_rel,
                                                   const Dir& dst, const std::filesystem::path& dst_rel);

}  // namespace qvx
