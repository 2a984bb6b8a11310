// Leftovers of interrupted runs in the production tree.
#pragma once

#include <filesystem>
#include <vector>

#include "core/dir_handle.h"

namespace qvx {

// Removes from the tree below `production` every regular file whose name has
// the form of the updater's temporary files (is_temp_file_name): only a run
// stopped between writing one and renaming it over its target leaves one
// behind. Call it only while holding the installation's lock, when no run can
// be writing one. Each file is logged before it goes (target "engine", WARN
// "removing leftover temporary file", `path` below `production_dir`, the
// production directory as configured); `dry_run` logs the same with
// "[dry-run] " before the message and removes nothing. Links and folders of
// such a name stay, and the walk never follows a link. A folder that cannot be
// listed or a file that cannot be removed is logged as an error and passed
// over: nothing here fails the caller. The folders in `skip` (the staging
// and backup directories, which may lie inside production) are not entered:
// a snapshot keeps what it kept.
void remove_leftover_temp_files(const Dir& production, const std::filesystem::path& production_dir, bool dry_run,
                                const std::vector<const Dir*>& skip = {});

}  // namespace qvx
