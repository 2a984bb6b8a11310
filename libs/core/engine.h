// The update run driver: one update of a production tree, from a resolved
// configuration to a result, through six stages with rollback and report.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "core/compliance_gap.h"
#include "core/file_op.h"
#include "core/progress.h"
#include "core/updater_config.h"
#include "core/workdirs.h"
#include "log/span.h"

namespace qvx {

// The engine's result and the headless exit status.
enum class PatchResult : std::uint32_t {
  Success = 0,      // "Patch successful"
  PreFlight = 1,    // "Patch failed (pre-flight)"
  Destructive = 2,  // "Patch failed (destructive, rolled back)"
  Migration = 3,    // "Patch failed (database migration)"
};

// What the compliance report is written from, in the report's own order.
struct ReportInputs {
  const UpdaterConfig& config;
  std::chrono::system_clock::time_point start_time;
  std::uint8_t overall;  // 0 successful, 1 rolled back, 2 attention required
  std::string checksum_status;
  std::string orphaned_status;
  std::string rollback_status;
  std::string rollback_reason;
  std::string verification_status;
  std::uint32_t restored;
  const std::vector<ComplianceGap>& gaps;
  const FileOpList& manifest;
  // The files stage 2 unpacked from the package (0 before it ran).
  std::uint64_t extracted_files = 0;
  // The run's record, told where the report went once it is written.
  const SharedProgress* progress = nullptr;
  // The running executable's SHA-256 text (empty when it cannot be read),
  // when the run started computing it early; else the report computes it.
  std::shared_future<std::string> updater_sha256{};
};

using Status = std::expected<void, std::string>;

// The work inside the stages. run_update owns the order, the frame, the
// hand-over of file operations and every failure path; the bodies do the
// work. Tests hand in bodies of their own to reach every path.
struct StageBodies {
  // Stage 1: snapshot every production file the package will touch.
  std::function<Status(const UpdaterConfig&, const RootDirs&, OperationalDirs&)> backup;
  // Stage 2: unpack the package into a new staging subfolder; its path.
  std::function<std::expected<std::filesystem::path, std::string>(const UpdaterConfig&, OperationalDirs&)>
      extract;
  // Stage 3: (staging subfolder, staging subfolder, production_dir, dry_run,
  // production root dirs, the stage's list, the run's handles).
  std::function<Status(const std::filesystem::path&, const std::filesystem::path&,
                       const std::filesystem::path&, bool, const RootDirs&, FileOpList&, OperationalDirs&)>
      merge;
  // After a failed stage 3: puts back what the merge had changed, from the
  // records it made before the failure.
  std::function<void(const FileOpList&, OperationalDirs&)> undo_merge;
  // Stage 4: the whole file replacement, with the stage's bar (inert when
  // bars are off) and list; records made before a failure stay in the list.
  std::function<Status(const UpdaterConfig&, const SharedProgress&, log::Span&, OperationalDirs&,
                       const RootDirs&, FileOpList&)>
      replace;
  // Stage 5: (db_url, SQL text, dry_run).
  std::function<Status(const std::string&, const std::string&, bool)> migrate;
  // Undoes the manifest from the snapshot (backup_dir, the run's handles);
  // the records of what it did.
  std::function<std::expected<FileOpList, std::string>(const FileOpList&, const std::filesystem::path&,
                                                       OperationalDirs&)>
      rollback;
  // Clean-up after a successful rollback: (production_dir, backup_dir, the
  // run's handles).
  std::function<void(const std::filesystem::path&, const std::filesystem::path&, OperationalDirs&)>
      post_rollback_cleanup;
  // Writes the compliance report; never fails (it logs its own failure).
  std::function<void(const ReportInputs&)> write_report;
};

// The bodies of this build.
StageBodies default_stage_bodies();

// Runs one update with the default bodies. `show_progress_bars` decides only
// whether the spans `file_ops` and `rollback` are opened.
PatchResult run_update(const UpdaterConfig& config, const SharedProgress& progress,
                       bool show_progress_bars);

// The same with the given bodies.
PatchResult run_update(const UpdaterConfig& config, const SharedProgress& progress,
                       bool show_progress_bars, const StageBodies& bodies);

// Runs one update with a progress record of its own and bars shown.
PatchResult run_headless(UpdaterConfig config);

}  // namespace qvx
