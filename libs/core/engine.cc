#include "core/engine.h"

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>

#include <sys/stat.h>

#include <fmt/format.h>

#include "core/background_extraction.h"
#include "core/backup.h"
#include "core/checksum.h"
#include "core/config_merge.h"
#include "core/db_url.h"
#include "core/extraction.h"
#include "core/file_digest.h"
#include "core/leftovers.h"
#include "core/open_files.h"
#include "core/package_decoding.h"
#include "core/interrupt.h"
#include "core/preflight.h"
#include "core/replace.h"
#include "core/report.h"
#include "core/rollback.h"
#include "core/staging.h"
#include "db/migration.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "engine";

// The `stage` field of "step failed": stage 4 goes by a shorter name than
// its display name.
constexpr std::array<std::string_view, kStageCount> kEventStageNames = {
    "Checksum Validation", "System Backup",     "Package Decompression",
    "Config Diff & Merge", "File Replacement", "Database Migration"};

constexpr std::string_view kNoRollbackReason = "NONE (Deployment successful).";

// Stage 0. `verified` tells whether the package was compared with the
// checksum and matched: the report must not claim so otherwise.
Status checksum_stage(const UpdaterConfig& config, bool& verified) {
  if (config.checksum.empty()) {
    log::info(kTarget, "no checksum provided, skipping validation");
    return {};
  }
  log::info(kTarget, "computing SHA-256 checksum of package");
  auto digest = sha256_file(config.package_path);
  if (!digest) return std::unexpected(digest.error());
  if (config.dry_run) {
    log::info(kTarget, "[dry-run] checksum computed", {{"computed", *digest}});
    return {};
  }
  // Byte for byte: an upper-case or padded checksum is a mismatch, not a match.
  if (*digest != config.checksum) {
    return std::unexpected(
        fmt::format("checksum mismatch: expected={}, computed={}", config.checksum, *digest));
  }
  log::info(kTarget, "checksum validated");
  verified = true;
  return {};
}

// Threads that read the placed files back for the check after stage 4:
// reading and hashing a few thousand files is CPU work that scales, at
// most as far as the machine does.
const unsigned kVerifyThreads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);

bool ends_with_sql(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.ends_with(".sql");
}

// The migration text: the configured one, else the first regular .sql file
// at the root of this run's staging subfolder, else empty.
std::expected<std::string, std::string> migration_text(const UpdaterConfig& config,
                                                       const OperationalDirs& dirs) {
  if (config.migration_sql) return *config.migration_sql;
  if (!dirs.staging_subdir) return std::unexpected("no staging subdirectory found");
  auto dir = dirs.staging.open_dir(*dirs.staging_subdir);
  if (!dir) return std::unexpected(dir.error());
  auto entries = dir->list();
  if (!entries) return std::unexpected(entries.error());
  for (const auto& e : *entries) {
    if (e.type != EntryType::File || !ends_with_sql(e.name)) continue;
    // A message about one file names it.
    const fs::path name = config.staging_dir / *dirs.staging_subdir / e.name;
    auto text = dir->read_file(e.name);
    if (!text) return std::unexpected(fmt::format("{}: {}", path_text(name), text.error()));
    if (!is_valid_utf8(*text)) {
      return std::unexpected(fmt::format("{}: stream did not contain valid UTF-8", path_text(name)));
    }
    return *text;
  }
  log::info(kTarget, "no .sql file found in patch root, skipping migration");
  return std::string();
}

// One run of run_update: the state that its steps share.
class Run {
 public:
  Run(const UpdaterConfig& config, const SharedProgress& progress, bool bars, const StageBodies& bodies)
      : config_(config), progress_(progress), bars_(bars), bodies_(bodies) {}

  PatchResult execute();

 private:
  // The frame every stage runs in. Returns the failure text, if any, after
  // logging it once and storing it in the stage's status.
  template <typename Body>
  std::optional<std::string> frame(std::size_t stage, Body&& body) {
    begin(stage);
    Status result = interruption_status();
    if (result) result = body();
    if (!result) {
      fail(stage, result.error());
      return result.error();
    }
    set_stage_progress(progress_, 1);
    set_stage_status(progress_, stage, StageStatus::done());
    return std::nullopt;
  }

  // A stage whose work makes no file operation must still see a signal
  // that came before it started.
  static Status interruption_status() {
    if (auto why = pending_interruption()) return std::unexpected(std::move(*why));
    return {};
  }

  void begin(std::size_t stage) {
    set_stage_status(progress_, stage, StageStatus::running());
    set_stage_progress(progress_, 0);
  }

  void fail(std::size_t stage, const std::string& text) {
    log::error(kTarget, "step failed",
               {{"step", stage}, {"stage", kEventStageNames[stage]}, {"error", text}});
    set_stage_status(progress_, stage, StageStatus::failed(text));
  }

  void report(std::uint8_t overall, std::string checksum, std::string orphaned, std::string rollback,
              std::string_view reason, std::string verification, std::uint32_t restored) {
    InterruptChecksOff reporting;
    ReportInputs in{config_, start_, overall, std::move(checksum), std::move(orphaned),
                    std::move(rollback), std::string(reason), std::move(verification),
                    restored, gaps_, manifest_};
    if (dirs_) in.extracted_files = dirs_->staged_digests.size();
    in.progress = &progress_;
    in.updater_sha256 = updater_digest_;
    bodies_.write_report(in);
  }

  // Stages 0 to 3 fail before anything destructive: no rollback.
  PatchResult fail_early(std::size_t stage);
  // Stages 4 and 5: roll back the manifest, using `bar` for the progress.
  PatchResult fail_destructive(std::size_t stage, log::Span& bar);

  Status own_staging_subdir(const fs::path& subdir);
  std::string checksum_status() const { return checksum_verified_ ? "PASSED" : "SKIPPED"; }
  void verify_placed_files();
  Status merge_stage(OperationalDirs& dirs, const RootDirs& roots, FileOpList& list);
  Status migration_stage();

  // The report names the executable by its digest: it is read on a thread
  // of its own from the checksum stage on rather than at the end, so that a
  // run whose checksum fails does not read it only then.
  void start_updater_digest() {
    if (config_.updater_sha256) return;
    try {
      updater_digest_ = std::async(std::launch::async, running_updater_digest).share();
    } catch (const std::system_error&) {
      // The report reads it itself.
    }
  }

  const UpdaterConfig& config_;
  std::shared_future<std::string> updater_digest_;
  const SharedProgress& progress_;
  const bool bars_;
  const StageBodies& bodies_;
  std::chrono::system_clock::time_point start_;
  UniqueFd lock_;
  std::optional<OperationalDirs> dirs_;
  FileOpList manifest_;
  std::vector<ComplianceGap> gaps_;
  bool checksum_verified_ = false;
  // The check of the placed files after stage 4; a dry run places none.
  std::string verification_ = "SKIPPED";
};

PatchResult Run::execute() {
  if (auto r = check_run_paths(config_); !r) {
    log::error(kTarget, "path safety validation failed", {{"error", r.error()}});
    return PatchResult::PreFlight;
  }
  if (auto r = check_log_dir(config_); !r) {
    log::error(kTarget, "log path validation failed", {{"error", r.error()}});
    return PatchResult::PreFlight;
  }
  // One run per installation at a time: the lock is held until the run ends.
  if (auto lock = lock_installation(config_.production_dir); !lock) {
    log::error(kTarget, "installation is locked by another update", {{"error", lock.error()}});
    return PatchResult::PreFlight;
  } else {
    lock_ = std::move(*lock);
  }
  start_ = std::chrono::system_clock::now();
  // The look for leftovers of interrupted runs walks the whole production
  // tree; it looks while the checksum is computed, and removes after it.
  std::optional<LeftoverScan> leftovers;
  if (lock_.valid()) leftovers.emplace(config_.production_dir, std::vector{config_.staging_dir, config_.backup_dir});
  // The package's inflating begins beside the checksum too. It only fills
  // the decoder's ring in memory: the unpacking reads the stream as tar
  // and writes from it only once it takes it over, after stage 0 has
  // passed; a mismatch throws the decoded bytes away.
  std::shared_ptr<PackageDecoding> decoding =
      PackageDecoding::start(config_.package_path, kDefaultGzipDecoder, tar_feed_slots(config_));

  start_updater_digest();

  if (frame(0, [&] { return checksum_stage(config_, checksum_verified_); })) {
    // A package that failed its checksum is decoded no further.
    decoding.reset();
    return fail_early(0);
  }

  auto dirs = open_operational_dirs(config_);
  if (!dirs) {
    log::error(kTarget, "failed to open operational directory handles", {{"error", dirs.error()}});
    return PatchResult::PreFlight;
  }
  dirs_ = std::move(*dirs);
  if (!lock_.valid()) {
    // The production directory was only made now; nobody can have been
    // working in it, but a second run may have made it at the same moment.
    auto lock = lock_installation(config_.production_dir);
    if (!lock) {
      log::error(kTarget, "installation is locked by another update", {{"error", lock.error()}});
      return PatchResult::PreFlight;
    }
    lock_ = std::move(*lock);
  }
  auto roots = production_root_dirs(dirs_->production);
  if (!roots) {
    log::error(kTarget, "failed to enumerate production root directories", {{"error", roots.error()}});
    return PatchResult::PreFlight;
  }
  // The package is unpacked while the look for leftovers ends and the
  // backup runs: the unpacking writes only its own staging subfolder, which
  // the sweep passes over (a walk that went into it is done again), and its
  // events and records join the run's after the backup's, as if it had
  // started at stage 2.
  dirs_->package_decoding = std::move(decoding);
  BackgroundExtraction unpacking(bodies_.extract, config_, *dirs_);
  // The unpacking's own handles hold the decoding now; one that runs here
  // instead opens the package itself.
  dirs_->package_decoding.reset();
  // Under the run lock no updater is writing a temporary file, so any there
  // is what an interrupted run left.
  if (leftovers) {
    leftovers->finish(dirs_->production, config_.production_dir, config_.dry_run, {&dirs_->staging, &dirs_->backup});
  } else {
    remove_leftover_temp_files(dirs_->production, config_.production_dir, config_.dry_run,
                               {&dirs_->staging, &dirs_->backup});
  }
  // From here on the run writes the backup and the merged files too, beside
  // the staging tree begun above. Their write-back starts while they are
  // written.
  if (!config_.dry_run) dirs_->writes.start_early_writeback(barrier_dirs(*dirs_));

  if (frame(1, [&] {
        return bodies_.backup(config_, *roots, *dirs_);
      })) {
    unpacking.abandon();
    return fail_early(1);
  }

  bool unpacking_taken = false;
  if (frame(2, [&]() -> Status {
        unpacking_taken = true;
        auto subdir = unpacking.finish(*dirs_);
        if (!subdir) return std::unexpected(subdir.error());
        return own_staging_subdir(*subdir);
      })) {
    // A signal before stage 2 began: the unpacking stops and its folder
    // goes before staging is cleared and the report is written.
    if (!unpacking_taken) unpacking.abandon();
    return fail_early(2);
  }

  {
    // A failed merge is undone from its own records, which then leave the
    // manifest: nothing of it stays in production.
    FileOpList list;
    if (frame(3, [&] { return merge_stage(*dirs_, *roots, list); })) {
      InterruptChecksOff undoing;
      bodies_.undo_merge(list, *dirs_);
      return fail_early(3);
    }
    manifest_.insert(manifest_.end(), list.begin(), list.end());
  }

  {
    log::Span bar = bars_ ? log::Span(log::Level::Info, kTarget, "file_ops", true) : log::Span();
    bar.enter();
    begin(4);
    FileOpList list;
    Status result = interruption_status();
    if (result) result = bodies_.replace(config_, progress_, bar, *dirs_, *roots, list);
    // Merged files the stage did not rename leave no temporary file behind;
    // their targets still hold what they held.
    abandon_pending_renames(dirs_->production, dirs_->merged_pending);
    // The records reach the manifest before any rollback, so a failure in a
    // later product directory also undoes the earlier ones.
    manifest_.insert(manifest_.end(), list.begin(), list.end());
    if (!result) {
      fail(4, result.error());
      return fail_destructive(4, bar);
    }
    set_stage_status(progress_, 4, StageStatus::done());
  }
  // The replacement gave every backup entry that still shared its file with
  // production a copy of its own, before its last barrier.
  if (!config_.dry_run) verify_placed_files();

  if (frame(5, [&] { return migration_stage(); })) {
    log::Span bar;
    if (bars_) {
      bar = log::Span(log::Level::Info, kTarget, "rollback", true);
      bar.set_length(manifest_.size());
      bar.set_message("Rollback: restoring files...");
      bar.enter();
    }
    return fail_destructive(5, bar);
  }

  if (gaps_.empty()) gaps_.push_back(no_gap());
  report(0, checksum_status(), "PASSED", "SKIPPED", kNoRollbackReason, verification_, 0);
  log::info(kTarget, "all stages completed successfully");
  return PatchResult::Success;
}

Status Run::own_staging_subdir(const fs::path& subdir) {
  // The folder the extraction made and named is this run's; the later
  // stages take it from here and never look for "the newest" one.
  auto rel = staging_relative(*dirs_, subdir);
  if (!rel) return std::unexpected(rel.error());
  if (!*rel || std::distance((*rel)->begin(), (*rel)->end()) != 1) {
    return std::unexpected(
        fmt::format("{}: not a folder directly below the staging directory", path_text(subdir)));
  }
  dirs_->staging_subdir = (*rel)->native();
  return {};
}

// A product folder of the package that is a link in production would be
// updated somewhere else, or not at all: refused before anything changes.
Status refuse_linked_products(const OperationalDirs& dirs) {
  auto entries = dirs.staging.list(*dirs.staging_subdir);
  if (!entries) return std::unexpected(entries.error());
  for (const auto& e : *entries) {
    if (e.type != EntryType::Directory) continue;
    auto st = dirs.production.stat(e.name, /*follow=*/false);
    if (st && S_ISLNK(st->st_mode)) {
      return std::unexpected(fmt::format("{}: product folder is a symbolic link in production; not updated through it",
                                         path_text(dirs.production_dir / e.name)));
    }
  }
  return {};
}

// Every file the run placed must be in production as stage 2 wrote it:
// read back and compared by size and SHA-256.
void Run::verify_placed_files() {
  const std::size_t bad = count_mismatched_placements(dirs_->production, config_.production_dir, dirs_->placed,
                                                      dirs_->staged_digests, kVerifyThreads);
  verification_ = bad == 0 ? "PASSED" : "FAILED";
  log::info(kTarget, "placed files verified", {{"files", dirs_->placed.size()}, {"mismatched", bad}});
}

Status Run::merge_stage(OperationalDirs& dirs, const RootDirs& roots, FileOpList& list) {
  log::info(kTarget, "running configuration diff & merge");
  if (!dirs.staging_subdir) return std::unexpected("no staging content found: no staging subdirectory found");
  const fs::path subdir_path = dirs.staging_root / *dirs.staging_subdir;
  const std::optional<fs::path> subdir = subdir_path;
  if (auto r = refuse_linked_products(dirs); !r) return r;
  if (auto r = bodies_.merge(*subdir, *subdir, config_.production_dir, config_.dry_run, roots, list, dirs); !r) {
    return r;
  }
  log::info(kTarget, "configuration merge complete");
  return {};
}

Status Run::migration_stage() {
  if (!config_.db_url) {
    log::info(kTarget, "no database migration configured, skipping");
    return {};
  }
  auto sql = migration_text(config_, *dirs_);
  if (!sql) return std::unexpected(sql.error());
  if (sql->empty()) {
    log::info(kTarget, "no migration SQL content, skipping");
    return {};
  }
  log::debug(kTarget, "database migration settings", {{"db_url", mask_db_url(*config_.db_url)}});
  log::info(kTarget, "running database migration");
  return bodies_.migrate(*config_.db_url, *sql, config_.dry_run);
}

PatchResult Run::fail_early(std::size_t stage) {
  if (dirs_) dirs_->writes.stop_early_writeback();
  // Clearing staging is part of failing; a signal must not cut it short.
  InterruptChecksOff failing;
  if (stage == 2 || stage == 3) clean_staging(config_.staging_dir);
  // Nothing was renamed over production's files: the snapshot gets copies
  // of its own for the entries it shares with them.
  if (dirs_) detach_linked_backups(*dirs_);
  gaps_.push_back(stage_failure_gap(stage));
  // Which controls count as passed depends on how far the run came.
  static constexpr std::array<std::pair<const char*, const char*>, 4> kStatus = {{
      {"FAILED", "SKIPPED"},  // checksum failed
      {"PASSED", "PASSED"},   // backup failed
      {"FAILED", "SKIPPED"},  // decompression failed
      {"PASSED", "SKIPPED"},  // merge failed
  }};
  // A checksum that was not compared is no passed check; nothing was
  // placed in production, so nothing was verified there.
  std::string checksum = kStatus[stage].first;
  if (checksum == "PASSED") checksum = checksum_status();
  report(2, checksum, kStatus[stage].second, "SKIPPED", kNoRollbackReason, "SKIPPED", 0);
  return PatchResult::PreFlight;
}

PatchResult Run::fail_destructive(std::size_t stage, log::Span& bar) {
  if (dirs_) dirs_->writes.stop_early_writeback();
  // The rollback, its clean-up and the report run to the end, whatever
  // signals come meanwhile.
  InterruptChecksOff failing;
  set_activity(progress_, 2);
  if (stage == 4) {
    bar.set_length(manifest_.size());
    bar.set_position(0);
    bar.set_message("Rollback: restoring files...");
  }
  std::uint8_t overall = 2;
  std::string rollback_status = "FAILED", verification = "FAILED";
  std::uint32_t restored = 0;
  auto records = bodies_.rollback(manifest_, config_.backup_dir, *dirs_);
  detach_linked_backups(*dirs_);
  if (!records) {
    bar.finish_with_message("Rollback: FAILED");
    log::error(kTarget, "rollback failed", {{"error", records.error()}});
  } else {
    bodies_.post_rollback_cleanup(config_.production_dir, config_.backup_dir, *dirs_);
    bar.set_position(manifest_.size());
    auto count = [&](FileOpKind k) { return std::ranges::count(*records, k, &FileOp::kind); };
    bar.finish_with_message(fmt::format("Rollback: {} restored, {} removed", count(FileOpKind::Restored),
                                        count(FileOpKind::Removed)));
    manifest_.insert(manifest_.end(), records->begin(), records->end());
    overall = 1;
    rollback_status = "SUCCESSFUL";
    verification = "PASSED";
    restored = static_cast<std::uint32_t>(records->size());
  }
  set_activity(progress_, 0);
  gaps_.push_back(stage_failure_gap(stage));
  report(overall, checksum_status(), "PASSED", rollback_status,
         stage == 4 ? "File replacement failed; initiating disaster recovery."
                    : "Database migration failed; initiating disaster recovery.",
         verification, restored);
  return stage == 4 ? PatchResult::Destructive : PatchResult::Migration;
}

}  // namespace

StageBodies default_stage_bodies() {
  StageBodies b;
  b.backup = create_backup_snapshot;
  b.extract = [](const UpdaterConfig& c, OperationalDirs& d) { return extract_package(c, d); };
  // The merged files are renamed by the replacement, after the one barrier
  // it passes for both stages' new files.
  b.merge = [](const fs::path& src_root, const fs::path& dir, const fs::path& production_dir, bool dry_run,
               const RootDirs& roots, FileOpList& ops, OperationalDirs& dirs) {
    return merge_config_tree(src_root, dir, production_dir, dry_run, roots, ops, dirs, &dirs.merged_pending);
  };
  b.replace = replace_active_files;
  b.migrate = [](const std::string& url, const std::string& sql, bool dry_run) {
    return run_migration(url, sql, dry_run, kMigrationConnectLimit, pending_interruption);
  };
  b.rollback = run_rollback;
  b.undo_merge = undo_config_merge;
  b.post_rollback_cleanup = post_rollback_cleanup;
  b.write_report = write_compliance_report;
  return b;
}

PatchResult run_update(const UpdaterConfig& config, const SharedProgress& progress, bool show_progress_bars,
                       const StageBodies& bodies) {
  // A termination signal during the run fails the stage at work instead of
  // ending the process half-way.
  InterruptHandlers handlers;
  prepare_open_files();
  return Run(config, progress, show_progress_bars, bodies).execute();
}

PatchResult run_update(const UpdaterConfig& config, const SharedProgress& progress, bool show_progress_bars) {
  static const StageBodies bodies = default_stage_bodies();
  return run_update(config, progress, show_progress_bars, bodies);
}

PatchResult run_headless(UpdaterConfig config) {
  SharedProgress progress = new_progress_state();
  return run_update(config, progress, true);
}

}  // namespace qvx
