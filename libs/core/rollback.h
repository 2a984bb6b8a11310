// Disaster recovery after a failed file replacement or migration: putting
// production back as it was before the run, from the run's manifest and the
// backup snapshot.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "core/file_op.h"
#include "core/workdirs.h"

namespace qvx {

// Undoes `manifest` entry by entry, in order, through the run's handles. The
// copies come from this run's own snapshot (`dirs.snapshot`, the folder the
// run made below the backup directory), never from another folder there; it
// holds each saved file at its path relative to production.
// - An entry without `original` (New): the file is removed; one Removed record.
// - A Replaced entry: `original` is moved back from <snapshot>/<its relative
//   path> (one Restored record; a link comes back as a link), then the
//   deployed `path`, when it differs, is removed. An entry whose copy the
//   run kept (`snapshot_copy`) and that is missing now is not restored.
//   Otherwise, without a copy, a file in place stays as it is, and a
//   deployed file under another name is removed only if `original` is
//   still in production.
// Production never ends up with less than it had: what cannot be put back is
// logged as ERROR "rollback could not restore file" and left alone, and the
// other entries are still undone. Fails afterwards with "rollback
// incomplete: {} file(s) could not be restored"; on success the records
// made, in order. `backup_dir` names the backup directory in messages.
std::expected<FileOpList, std::string> run_rollback(const FileOpList& manifest,
                                                    const std::filesystem::path& backup_dir,
                                                    OperationalDirs& dirs);

// After a successful rollback, for each versioned product directory of
// production whose record names another version than the record in this
// run's own snapshot (<snapshot>/<dir>/env/current.version): writes the
// snapshot's record back in one step, then removes the version directory
// that production's record had named. A run without a snapshot switched
// nothing, and nothing happens. Every problem is a WARN (target "engine");
// nothing fails. `production_dir` and `backup_dir` only name the paths in
// messages.
void post_rollback_cleanup(const std::filesystem::path& production_dir,
                           const std::filesystem::path& backup_dir, OperationalDirs& dirs);

}  // namespace qvx
