// Stage 3, configuration merge: the package's key=value configuration files
// (extension "conf" or "properties", any case) are merged into their
// production counterparts or, where production has none, copied in. Staging
// is read through `dirs.staging`, production read and written through
// `dirs.production` only.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "core/file_op.h"
#include "core/workdirs.h"

namespace qvx {

// Walks `dir` (at or below the staging subfolder `src_root`, both below
// `dirs.staging_root`) with `production_dir` its production counterpart,
// from the extraction's record (`dirs.staged_entries`) of `src_root`, which
// must be `dirs.staging_subdir`, in the record's order. The files are
// merged on a few threads; what each says and records is taken over in
// walk order. Appends a Replaced record before merging an existing target
// and a New record after copying a new one (none in a dry run); records
// made before a failure stay in `ops`, as do those of files merged after
// it meanwhile. Before a target is first rewritten its old content is kept
// in the run's snapshot (`dirs.snapshot`, created with the local time name
// if the backup stage left none) at its path relative to production. The
// first failure in walk order ends the walk with its message.
// The rewritten and new files are written beside their targets, made
// durable by one barrier and renamed over them; with `deferred` they are
// appended there instead, for the caller's barrier and renames (a failed
// walk leaves nothing there and no temporary file behind).
std::expected<void, std::string> merge_config_tree(const std::filesystem::path& src_root,
                                                   const std::filesystem::path& dir,
                                                   const std::filesystem::path& production_dir,
                                                   bool dry_run, const RootDirs& production_root_dirs,
                                                   FileOpList& ops, OperationalDirs& dirs,
                                                   PendingRenames* deferred = nullptr);

// Renames the merge's deferred files (see merge_config_tree) over their
// targets, in order, once a barrier has put them on disk; each rename made
// leaves `pending` and is noted in `dirs.renamed_over`. The first failed
// rename ends it with its message; what is left stays in `pending`.
std::expected<void, std::string> commit_merged_files(PendingRenames& pending, OperationalDirs& dirs);

// Merges the staged file `source` (a path below `dirs.staging_root`) into
// the production file `target` (as built, below `dirs.production_root`
// once resolved), keeping the target's old content in the run's snapshot
// before it changes. Does nothing for a target whose extension is neither
// "conf" nor "properties". Fails with "config target {} escapes production
// directory" or the patcher's message.
std::expected<void, std::string> merge_config_file(const std::filesystem::path& target,
                                                   const std::filesystem::path& source, bool dry_run,
                                                   OperationalDirs& dirs);

// Whether the merge may rewrite a production file of this name (its
// extension is "conf" or "properties", any case). It rewrites one only by
// renaming a new file over the name, never in place.
bool is_merged_config_name(const std::string& file_name);

// Puts back what a failed merge changed, from its records in reverse order:
// a Replaced target gets the snapshot's copy back in one step, a New one is
// removed. Never fails: each problem is logged as an ERROR and skipped.
void undo_config_merge(const FileOpList& ops, OperationalDirs& dirs);

}  // namespace qvx
