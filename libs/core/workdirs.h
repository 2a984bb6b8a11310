// The run's working directories: created, canonicalised and opened once.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>

#include "core/dir_handle.h"
#include "core/durability.h"
#include "core/file_digest.h"
#include "core/prop_patcher.h"
#include "core/run_snapshot.h"
#include "core/updater_config.h"

namespace qvx {

class PackageDecoding;

// Open handles of the staging, backup and production directories with the
// canonical staging and production roots. Every stage's file operation
// goes through these handles, so none can leave its directory.
struct OperationalDirs {
  std::filesystem::path staging_root;
  std::filesystem::path production_root;
  std::filesystem::path production_dir;  // as configured: the stem of every FileOp path
  Dir staging;
  Dir backup;
  Dir production;
  // This run's snapshot, named by the backup stage when it starts; the
  // configuration merge keeps its copies there too.
  std::optional<RunSnapshot> snapshot;
  // The name of the staging subfolder this run unpacked into, once it has:
  // the later stages read only this folder of the staging directory.
  std::optional<std::string> staging_subdir;
  // What each file held as stage 2 wrote it, below that subfolder.
  StagedDigests staged_digests;
  // What stage 2 made below that subfolder, folders and files in order.
  StagedEntries staged_entries;
  // The files the run put into production just as stage 2 wrote them.
  std::vector<PlacedFile> placed;
  // What the run has written since its last durability barrier.
  WriteLog writes;
  // Backup entries made as second names of production files (paths below
  // the snapshot, which are the production paths too): they hold the old
  // content only once a new file is renamed over the production name.
  std::vector<std::filesystem::path> linked_backups;
  // Production names (relative to the production handle) that the run has
  // renamed a new file over: a linked backup entry of one of them shares
  // nothing with production any more.
  std::unordered_set<std::string> renamed_over;
  // The merged configuration files, written beside their targets and not
  // yet renamed over them: the replacement renames them after the barrier
  // it passes anyway (one barrier for both stages' new files). Whatever is
  // left here when the run ends is removed.
  PendingRenames merged_pending;
  // The package's decoding, begun while its checksum was computed; the
  // unpacking takes it over.
  std::shared_ptr<PackageDecoding> package_decoding;
};

// The path of `full` relative to the production directory, when it lies
// below it as configured or as its canonical root; nullopt otherwise.
std::optional<std::filesystem::path> production_relative(const OperationalDirs& dirs,
                                                         const std::filesystem::path& full);

// The path of `path` relative to the staging root: taken as given when it
// lies at or below the canonical root, else once its links are resolved;
// nullopt when it lies outside either way. Fails with resolve_path's text.
std::expected<std::optional<std::filesystem::path>, std::string> staging_relative(const OperationalDirs& dirs,
                                                                                  const std::filesystem::path& path);

// The run's three handles, for a durability barrier.
inline BarrierDirs barrier_dirs(const OperationalDirs& dirs) { return {dirs.staging, dirs.backup, dirs.production}; }

// Records that the run put the staged file `staging_rel` (relative to the
// staging root, its first component the run's subfolder) into production at
// `production_rel`, unchanged: the check after the replacement compares the
// two.
void record_placement(OperationalDirs& dirs, const std::filesystem::path& staging_rel,
                      const std::filesystem::path& production_rel);

// Turns every linked backup entry whose production name still names the
// same file into a copy of its own, so the snapshot keeps the content it
// had whatever later changes the file in place. For a run that ends before
// (or without) renaming over those names; the copies go into dirs.writes for
// the next barrier. Problems are logged (WARN) and passed over.
void detach_linked_backups(OperationalDirs& dirs);

// Takes the installation's run lock: an exclusive flock on the production
// directory, held for as long as the returned descriptor stays open. A
// directory that does not exist yet gives an empty descriptor (lock again
// once it is made). Fails with "another update is running on {path}" while
// another run holds it, or with the I/O error's text.
std::expected<UniqueFd, std::string> lock_installation(const std::filesystem::path& production_dir);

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
