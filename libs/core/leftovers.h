// Leftovers of interrupted runs in the production tree.
#pragma once

#include <filesystem>
#include <memory>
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

// The same sweep with its walk begun early, on a thread of its own, while
// the caller does other work (the run's checksum): the walk only looks, and
// finish() removes and logs. Under the installation's lock no run writes a
// temporary file in the meantime, so what the walk found is still there.
class LeftoverScan {
 public:
  // Begins walking the folder at `production` (an ordinary path, links in
  // it followed), passing over the folders at `skip` that exist now. Does
  // nothing where the folder cannot be opened or no thread started.
  LeftoverScan(const std::filesystem::path& production, const std::vector<std::filesystem::path>& skip);
  // Stops the walk, if still going, and waits for it.
  ~LeftoverScan();
  LeftoverScan(const LeftoverScan&) = delete;
  LeftoverScan& operator=(const LeftoverScan&) = delete;

  // Waits for the walk, then does what remove_leftover_temp_files(
  // production, production_dir, dry_run, skip) does, with the walk's
  // findings: when the walk was of another folder than `production`, went
  // into a folder of `skip`, or never began, it sweeps afresh. Call once.
  void finish(const Dir& production, const std::filesystem::path& production_dir, bool dry_run,
              const std::vector<const Dir*>& skip);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qvx
