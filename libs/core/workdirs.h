// The run's working directories: created, canonicalised and opened once.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/dir_handle.h"
#include "core/run_snapshot.h"
#include "core/updater_config.h"

namespace qvx {

// Open handles of the staging, backup and production directories with the
// canonical staging and production roots. Every stage's file operation
// goes through these handles, so none can leave its directory.
struct OperationalDirs {
  std::filesystem::path staging_root;
  std::filesystem::path production_root;
  Dir staging;
  Dir backup;
  Dir production;
  // This run's snapshot, named by the backup stage when it starts; the
  // configuration merge keeps its copies there too.
  std::optional<RunSnapshot> snapshot;
};

// Names of the production root's top-level directories.
using RootDirs = std::set<std::string>;

// Creates staging, backup and production (with parents, 0777 under the
// umask), canonicalises them and opens their handles. Fails with the I/O
// error's text, or "failed to open {staging,backup,production} dir: {}".
std::expected<OperationalDirs, std::string> open_operational_dirs(const UpdaterConfig& config);

// The names of the entries of `production` that the listing reports as
// directories (a link to a directory is not one).
std::expected<RootDirs, std::string> production_root_dirs(const Dir& production);

}  // namespace qvx
