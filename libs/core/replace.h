// Stage 4, "Active File Replacement": moves the unpacked package's files
// from the newest staging subfolder into production, product directory by
// product directory, keeping each file it replaces in the backup snapshot.
// Every change is recorded as a FileOp so that a rollback can undo it.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/file_op.h"
#include "core/progress.h"
#include "core/updater_config.h"
#include "core/workdirs.h"
#include "log/span.h"

namespace qvx {

// Runs the stage: for each top-level folder of the newest staging subfolder
// that production also has, updates its versioned environment (when it has
// a version record) and then deploys the folder with replace_tree. Drives
// the progress record and `bar`; appends to `ops`, where the records made
// before a failure stay. A dry run changes and appends nothing.
std::expected<void, std::string> replace_active_files(const UpdaterConfig& config, const SharedProgress& progress,
                                                      log::Span& bar, OperationalDirs& dirs,
                                                      const RootDirs& production_root_dirs, FileOpList& ops);

// What each folder of the staging tree holds, by the folder's path below
// the staging root: the extraction's record of what it made, so that the
// replacement reads no listing.
using StagedChildren = std::unordered_map<std::string, std::vector<DirEntry>>;

// The record of `dirs.staged_entries` arranged by folder, each folder's
// entries in the order they were made.
StagedChildren staged_children(const OperationalDirs& dirs);

// Moves every regular file below the staged folder `src` (below the staging
// root) into `dst` (the production directory as configured, joined with a
// relative path), creating `dst` first. A production file it replaces, the
// same name or an older release of a versioned name, goes into `snap` (below
// the backup directory) or is deleted when `snap` holds its copy already or
// is none. Configuration and key files, links and the versioned "env" folder
// are left alone. Each deployed file raises `counter` and the progress
// record's done count. The first failure ends the walk with its message.
// With `children` the folders' entries are taken from there (a folder it
// does not name is listed); a recorded file that is gone fails the walk.
std::expected<void, std::string> replace_tree(const std::filesystem::path& src, const std::filesystem::path& dst,
                                              const std::optional<std::filesystem::path>& snap, FileOpList& ops,
                                              log::Span& bar, std::uint64_t& counter,
                                              const SharedProgress& progress, OperationalDirs& dirs,
                                              const StagedChildren* children = nullptr);

// Whether a staged file of this name is configuration or key material that
// the replacement leaves alone: its extension (after the last '.', none for
// a leading-only '.') is, in any case, one of conf, properties, xml, json,
// yaml, yml, toml, ini, sql, txt, p12, key, pem.
bool excluded_from_replacement(std::string_view file_name);

}  // namespace qvx
