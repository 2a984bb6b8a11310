#include "core/engine.h"

#include "core/checksum.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/db_url.h"
#include "core/preflight.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using K = StageStatus::Kind;

// "abc" and its SHA-256.
constexpr const char* kPackageContent = "abc";
constexpr const char* kPackageDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

using testing_support::make_tar_gz;
using testing_support::read_file;
using testing_support::write_file;

// What the report body was given, copied out of the run.
struct Reported {
  std::uint8_t overall;
  std::string checksum, orphaned, rollback, reason, verification;
  std::uint32_t restored;
  std::vector<ComplianceGap> gaps;
  FileOpList manifest;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prod_ = root_ / "prod";
    fs::create_directories(prod_ / "QVXServer");
    write_file(root_ / "patch.tar.gz", kPackageContent);
    config_.package_path = root_ / "patch.tar.gz";
    config_.production_dir = prod_;
    config_.staging_dir = prod_ / "patch/staging";
    config_.backup_dir = prod_ / "patch/backup";
    config_.log_dir = (prod_ / "patch/logs").string();

    bodies_ = default_stage_bodies();
    bodies_.backup = [this](const UpdaterConfig&, const RootDirs& roots, OperationalDirs&) -> Status {
      roots_seen_ = roots;
      return fail_at_ == 1 ? std::unexpected("disk full") : Status{};
    };
    bodies_.extract = [this](const UpdaterConfig& c, OperationalDirs&) -> std::expected<fs::path, std::string> {
      fs::create_directories(c.staging_dir / "20260101_000000");
      for (const auto& [name, content] : staged_files_) write_file(c.staging_dir / "20260101_000000" / name, content);
      if (fail_at_ == 2) return std::unexpected("Invalid checksum");
      return c.staging_dir / "20260101_000000";
    };
    bodies_.merge = [this](const fs::path& src, const fs::path&, const fs::path& prod, bool, const RootDirs&,
                           FileOpList& list, OperationalDirs&) -> Status {
      merge_source_ = src;
      push_file_op(list, prod / "a.conf", prod / "a.conf", FileOpKind::Replaced);
      return fail_at_ == 3 ? std::unexpected("stream did not contain valid UTF-8") : Status{};
    };
    bodies_.replace = [this](const UpdaterConfig&, const SharedProgress&, log::Span&, OperationalDirs&,
                             const RootDirs&, FileOpList& list) -> Status {
      push_file_op(list, prod_ / "QVXServer/lib/x.jar", prod_ / "QVXServer/lib/x.jar", FileOpKind::Replaced);
      push_file_op(list, prod_ / "QVXServer/lib/y.jar", std::nullopt, FileOpKind::New);
      return fail_at_ == 4 ? std::unexpected("failed to remove x: Permission denied (os error 13)") : Status{};
    };
    bodies_.migrate = [this](const std::string&, const std::string& sql, bool) -> Status {
      migrated_sql_ = sql;
      return fail_at_ == 5 ? std::unexpected("relation \"t\" does not exist") : Status{};
    };
    bodies_.rollback = [this](const FileOpList& manifest, const fs::path&,
                              OperationalDirs&) -> std::expected<FileOpList, std::string> {
      rollback_input_ = manifest;
      if (rollback_fails_) return std::unexpected("snapshot missing");
      return FileOpList{{prod_ / "QVXServer/lib/y.jar", std::nullopt, FileOpKind::Removed},
                        {prod_ / "QVXServer/lib/x.jar", prod_ / "QVXServer/lib/x.jar", FileOpKind::Restored}};
    };
    bodies_.undo_merge = [this](const FileOpList& list, OperationalDirs&) { undone_ = list; };
    bodies_.post_rollback_cleanup = [this](const fs::path&, const fs::path&, OperationalDirs&) { cleaned_up_ = true; };
    bodies_.write_report = [this](const ReportInputs& in) {
      report_ = Reported{in.overall,       in.checksum_status,     in.orphaned_status, in.rollback_status,
                         in.rollback_reason, in.verification_status, in.restored,        in.gaps,
                         in.manifest};
      report_events_before_ = cap_->events().size();
    };
  }

  PatchResult run(bool bars = false) {
    progress_ = new_progress_state();
    return run_update(config_, progress_, bars, bodies_);
  }

  std::array<K, kStageCount> kinds() const {
    std::array<K, kStageCount> out;
    for (std::size_t i = 0; i < kStageCount; ++i) out[i] = progress_->state.stages[i].status.kind;
    return out;
  }

  log::Capture cap_;
  testing_support::TempDir tmp_{"engine_test"};
  const fs::path root_ = tmp_.path();
  fs::path prod_;
  UpdaterConfig config_;
  StageBodies bodies_;
  SharedProgress progress_;
  int fail_at_ = -1;
  bool rollback_fails_ = false;
  bool cleaned_up_ = false;
  std::vector<std::pair<std::string, std::string>> staged_files_;
  RootDirs roots_seen_;
  fs::path merge_source_;
  std::optional<std::string> migrated_sql_;
  FileOpList rollback_input_;
  std::optional<FileOpList> undone_;
  std::optional<Reported> report_;
  std::size_t report_events_before_ = 0;
};

TEST_F(EngineTest, PathChecksStopBeforeAnythingIsCreated) {
  struct Case {
    fs::path production, staging, backup;
    const char* error;
  };
  const Case cases[] = {
      {"/", "s", "b", "production_dir - cannot target system directory"},
      {"p", "/etc/qvx", "b", "staging_dir - cannot target system directory"},
      {"p", "s", "/usr/qvx", "backup_dir - cannot target system directory"},
      {"p", "p", "b", "staging_dir - path overlaps with production_dir"},
      {"p/current", "s", "p", "backup_dir - path overlaps with production_dir"},
      {"p", "s", "s", "staging_dir - path overlaps with backup_dir"},
  };
  for (const auto& c : cases) {
    auto rel = [&](const fs::path& p) { return p.is_absolute() ? p : root_ / "new" / p; };
    config_.production_dir = rel(c.production);
    config_.staging_dir = rel(c.staging);
    config_.backup_dir = rel(c.backup);
    cap_->clear();
    EXPECT_EQ(run(), PatchResult::PreFlight) << c.error;
    auto e = cap_->find("path safety validation failed");
    ASSERT_TRUE(e) << c.error;
    EXPECT_EQ(e->text("error"), c.error);
    EXPECT_EQ(kinds(), (std::array<K, 6>{K::Pending, K::Pending, K::Pending, K::Pending, K::Pending, K::Pending}));
    EXPECT_FALSE(fs::exists(root_ / "new")) << c.error;
    EXPECT_FALSE(report_);
  }
}

TEST_F(EngineTest, LogDirectoryChecks) {
  struct Case {
    std::optional<std::string> log_dir;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {std::nullopt, nullptr},
      {"/var/log/qvx-updater", nullptr},  // below /var/log is exempt
      {"/var/logs", "/var/logs: resolves inside system directory /var"},
      {prod_.string(), "log path must not contain production_dir"},
      {root_.string(), "log path must not contain production_dir"},
      {(root_ / "logs").string(), nullptr},
      {(prod_ / "patch/logs").string(), nullptr},
  };
  for (const auto& c : cases) {
    config_.log_dir = c.log_dir;
    auto r = check_log_dir(config_);
    if (c.error) {
      ASSERT_FALSE(r) << *c.log_dir;
      EXPECT_EQ(r.error(), c.error);
    } else {
      EXPECT_TRUE(r) << (c.log_dir ? *c.log_dir : "unset") << ": " << (r ? "" : r.error());
    }
  }
}

TEST_F(EngineTest, LogDirectoryFailureEndsTheRunWithoutReport) {
  config_.log_dir = prod_.string();
  EXPECT_EQ(run(), PatchResult::PreFlight);
  EXPECT_EQ(cap_->find("log path validation failed")->text("error"), "log path must not contain production_dir");
  EXPECT_FALSE(report_);
  EXPECT_FALSE(fs::exists(config_.staging_dir));
}

TEST_F(EngineTest, SecondRunOnALockedInstallationChangesNothing) {
  auto held = lock_installation(prod_);  // as a first run holds it
  ASSERT_TRUE(held && held->valid());
  EXPECT_EQ(run(), PatchResult::PreFlight);
  auto e = cap_->find("installation is locked by another update");
  ASSERT_TRUE(e);
  EXPECT_NE(e->text("error").find("another update is running on"), std::string::npos) << e->text("error");
  EXPECT_FALSE(fs::exists(config_.staging_dir));
  EXPECT_FALSE(report_);
}

TEST_F(EngineTest, ChecksumOutcomes) {
  struct Case {
    std::string checksum;
    bool dry_run;
    bool passes;
    const char* message;  // the event that tells the outcome
  };
  const std::string upper = [] {
    std::string s = kPackageDigest;
    for (auto& c : s) c = static_cast<char>(std::toupper(c));
    return s;
  }();
  const Case cases[] = {
      {"", false, true, "no checksum provided, skipping validation"},
      {kPackageDigest, false, true, "checksum validated"},
      {upper, false, false, nullptr},
      {std::string(kPackageDigest) + " ", false, false, nullptr},
      {"0000", true, true, "[dry-run] checksum computed"},
  };
  fail_at_ = 1;  // stop right after the working directories
  for (const auto& c : cases) {
    config_.checksum = c.checksum;
    config_.dry_run = c.dry_run;
    cap_->clear();
    run();
    if (c.passes) {
      EXPECT_EQ(progress_->state.stages[0].status, StageStatus::done()) << c.checksum;
      EXPECT_EQ(cap_->count(c.message), 1u) << c.checksum;
    } else {
      std::string expected = "checksum mismatch: expected=" + c.checksum + ", computed=" + kPackageDigest;
      EXPECT_EQ(progress_->state.stages[0].status, StageStatus::failed(expected));
    }
  }
  EXPECT_EQ(cap_->find("[dry-run] checksum computed")->text("computed"), kPackageDigest);
}

// The package's inflating begins beside its checksum, but only a package
// whose checksum matched is unpacked: a mismatch leaves staging untouched.
TEST_F(EngineTest, OnlyAPackageWhoseChecksumMatchedIsUnpacked) {
  const fs::path src = root_ / "src";
  write_file(src / "QVXServer/lib/new.txt", "new\n");
  make_tar_gz(config_.package_path, src, {"."});
  auto digest = sha256_file(config_.package_path);
  ASSERT_TRUE(digest) << digest.error();
  bodies_.extract = default_stage_bodies().extract;
  // The merge reads what was unpacked, then stops the run.
  std::string staged_text;
  bodies_.merge = [&](const fs::path& staged, const fs::path&, const fs::path&, bool, const RootDirs&, FileOpList&,
                      OperationalDirs&) -> Status {
    staged_text = read_file(staged / "QVXServer/lib/new.txt");
    return std::unexpected("stop");
  };
  struct Case {
    std::string checksum;
    bool unpacked;
  };
  for (const Case& c : {Case{std::string(64, '0'), false}, Case{*digest, true}}) {
    SCOPED_TRACE(c.checksum);
    config_.checksum = c.checksum;
    fs::remove_all(config_.staging_dir);
    staged_text.clear();
    cap_->clear();
    run();
    EXPECT_EQ(progress_->state.stages[0].status.kind, c.unpacked ? K::Done : K::Failed);
    std::vector<fs::path> staged;
    if (fs::exists(config_.staging_dir)) {
      for (const auto& e : fs::recursive_directory_iterator(config_.staging_dir)) staged.push_back(e.path());
    }
    if (!c.unpacked) {
      EXPECT_TRUE(staged.empty()) << staged.front();
      EXPECT_EQ(cap_->count("decompressing package"), 0u);
    } else {
      EXPECT_EQ(progress_->state.stages[2].status, StageStatus::done());
      EXPECT_EQ(staged_text, "new\n");
    }
  }
}

TEST_F(EngineTest, EmptyChecksumLogsOnlyTheSkip) {
  fail_at_ = 1;
  run();
  auto msgs = cap_->messages();
  EXPECT_EQ(std::count(msgs.begin(), msgs.end(), "computing SHA-256 checksum of package"), 0);
  EXPECT_EQ(cap_->count("no checksum provided, skipping validation"), 1u);
}

TEST_F(EngineTest, ChecksumFailureReportsAndCreatesNothing) {
  config_.checksum = "deadbeef";
  fs::remove_all(prod_);
  EXPECT_EQ(run(), PatchResult::PreFlight);
  EXPECT_EQ(kinds(), (std::array<K, 6>{K::Failed, K::Skipped, K::Skipped, K::Skipped, K::Skipped, K::Skipped}));
  auto step = cap_->find("step failed");
  ASSERT_TRUE(step);
  EXPECT_EQ(step->text("step"), "0");
  EXPECT_EQ(step->text("stage"), "Checksum Validation");
  EXPECT_FALSE(fs::exists(prod_));  // the working directories come after stage 0
  ASSERT_TRUE(report_);
  EXPECT_EQ(report_->gaps.size(), 1u);
  EXPECT_EQ(report_->gaps[0].control_id, "SEC-01 (Checksum Validation)");
}

// A message about one file names it first: a missing package, whichever
// stage meets it, and a migration file at the package root that is no text.
TEST_F(EngineTest, AMessageAboutOneFileNamesIt) {
  const std::string missing = (root_ / "absent.zip").string() + ": No such file or directory (os error 2)";
  config_.package_path = root_ / "absent.zip";
  config_.checksum = kPackageDigest;
  run();
  EXPECT_EQ(progress_->state.stages[0].status, StageStatus::failed(missing));

  config_.package_path = root_ / "patch.tar.gz";
  config_.checksum.clear();
  config_.db_url = "postgres://u:p@h:5432/d";
  staged_files_ = {{"update.sql", "select '\xff';"}};
  run();
  EXPECT_EQ(progress_->state.stages[5].status,
            StageStatus::failed((config_.staging_dir / "20260101_000000/update.sql").string() +
                                ": stream did not contain valid UTF-8"));
}

TEST_F(EngineTest, WorkingDirectoriesAreCreatedAndRootDirsListed) {
  fs::remove_all(prod_);
  fs::create_directories(prod_ / "QVXAgent");
  fs::create_directories(prod_ / "ZPHServer");
  write_file(prod_ / "readme.txt", "x");
  fs::create_directory_symlink(prod_ / "ZPHServer", prod_ / "linked");
  fail_at_ = 1;
  run();
  EXPECT_TRUE(fs::is_directory(config_.staging_dir));
  EXPECT_TRUE(fs::is_directory(config_.backup_dir));
  // "patch" holds the default working directories and is a root directory too.
  EXPECT_EQ(roots_seen_, (RootDirs{"QVXAgent", "ZPHServer", "patch"}));
}

TEST_F(EngineTest, LeftoverTemporaryFilesGoBeforeTheBackup) {
  const fs::path leftover = prod_ / "QVXServer/cfg/.server.properties.tmp.4242.0";
  for (bool dry_run : {false, true}) {
    SCOPED_TRACE(dry_run ? "dry run" : "run");
    write_file(leftover, "half written");
    config_.dry_run = dry_run;
    std::optional<bool> there_at_backup;
    bodies_.backup = [&](const UpdaterConfig&, const RootDirs&, OperationalDirs&) -> Status {
      there_at_backup = fs::exists(leftover);
      return std::unexpected("disk full");
    };
    cap_->clear();
    EXPECT_EQ(run(), PatchResult::PreFlight);
    EXPECT_EQ(there_at_backup, dry_run);
    auto e = cap_->find(dry_run ? "[dry-run] removing leftover temporary file" : "removing leftover temporary file");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text("path"), leftover.string());
  }
}

TEST_F(EngineTest, WorkingDirectoryFailureMarksNoStageAndWritesNoReport) {
  write_file(root_ / "plainfile", "x");
  config_.backup_dir = root_ / "plainfile/backup";
  EXPECT_EQ(run(), PatchResult::PreFlight);
  auto e = cap_->find("failed to open operational directory handles");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text("error"), "Not a directory (os error 20)");
  EXPECT_EQ(kinds(), (std::array<K, 6>{K::Done, K::Pending, K::Pending, K::Pending, K::Pending, K::Pending}));
  EXPECT_FALSE(report_);
}

// Every stage failure: its result, the stage statuses, the report's inputs
// and what the run removed or rolled back.
TEST_F(EngineTest, FailurePaths) {
  struct Case {
    int stage;
    bool rollback_fails;
    PatchResult result;
    std::uint8_t overall;
    const char *checksum, *orphaned, *rollback, *reason, *verification;
    std::uint32_t restored;
    const char* gap;
    std::size_t manifest;  // records in the report's manifest
    bool staging_removed;
  };
  const char* none = "NONE (Deployment successful).";
  const char* r4 = "File replacement failed; initiating disaster recovery.";
  const char* r5 = "Database migration failed; initiating disaster recovery.";
  const Case cases[] = {
      // Nothing was placed in production before these: nothing verified.
      {1, false, PatchResult::PreFlight, 2, "PASSED", "PASSED", "SKIPPED", none, "SKIPPED", 0, "SEC-02 (System Backup)", 0, false},
      {2, false, PatchResult::PreFlight, 2, "FAILED", "SKIPPED", "SKIPPED", none, "SKIPPED", 0, "SEC-03 (Package Decompression)", 0, true},
      {3, false, PatchResult::PreFlight, 2, "PASSED", "SKIPPED", "SKIPPED", none, "SKIPPED", 0, "SEC-04 (Config Merge)", 0, true},
      {4, false, PatchResult::Destructive, 1, "PASSED", "PASSED", "SUCCESSFUL", r4, "PASSED", 2, "SEC-05 (File Replacement)", 5, false},
      {4, true, PatchResult::Destructive, 2, "PASSED", "PASSED", "FAILED", r4, "FAILED", 0, "SEC-05 (File Replacement)", 3, false},
      {5, false, PatchResult::Migration, 1, "PASSED", "PASSED", "SUCCESSFUL", r5, "PASSED", 2, "SEC-06 (Database Migration)", 5, false},
      {5, true, PatchResult::Migration, 2, "PASSED", "PASSED", "FAILED", r5, "FAILED", 0, "SEC-06 (Database Migration)", 3, false},
  };
  const char* event_stage[] = {"", "System Backup", "Package Decompression", "Config Diff & Merge",
                               "File Replacement", "Database Migration"};
  config_.db_url = "postgres://u:p@h:5432/d";
  config_.migration_sql = "select 1;";
  config_.checksum = *sha256_file(config_.package_path);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << (c.rollback_fails ? " rollback fails" : ""));
    fail_at_ = c.stage;
    rollback_fails_ = c.rollback_fails;
    report_.reset();
    cleaned_up_ = false;
    cap_->clear();
    fs::create_directories(config_.staging_dir / "older_run");
    EXPECT_EQ(run(), c.result);

    for (int i = 0; i < 6; ++i) {
      K expected = i < c.stage ? K::Done : i == c.stage ? K::Failed : K::Skipped;
      EXPECT_EQ(progress_->state.stages[i].status.kind, expected) << "stage " << i;
    }
    EXPECT_EQ(progress_->state.activity, 0);
    EXPECT_EQ(cap_->count("step failed"), 1u);
    auto step = cap_->find("step failed");
    EXPECT_EQ(step->text("step"), std::to_string(c.stage));
    EXPECT_EQ(step->text("stage"), event_stage[c.stage]);
    EXPECT_EQ(step->text("error"), progress_->state.stages[c.stage].status.error);

    ASSERT_TRUE(report_);
    EXPECT_EQ(report_->overall, c.overall);
    EXPECT_EQ(report_->checksum, c.checksum);
    EXPECT_EQ(report_->orphaned, c.orphaned);
    EXPECT_EQ(report_->rollback, c.rollback);
    EXPECT_EQ(report_->reason, c.reason);
    EXPECT_EQ(report_->verification, c.verification);
    EXPECT_EQ(report_->restored, c.restored);
    ASSERT_EQ(report_->gaps.size(), 1u);
    EXPECT_EQ(report_->gaps[0].control_id, c.gap);
    EXPECT_EQ(report_->manifest.size(), c.manifest);
    EXPECT_EQ(!fs::exists(config_.staging_dir), c.staging_removed);
    EXPECT_EQ(cap_->count("staging directory cleaned up"), c.staging_removed ? 1u : 0u);

    // Only a failed merge is undone, from exactly its own records.
    EXPECT_EQ(undone_.has_value(), c.stage == 3);
    if (c.stage == 3) {
      EXPECT_EQ(undone_->size(), 1u);
    }
    undone_.reset();
    if (c.stage >= 4) {
      // The rollback sees the merge's record and both of stage 4's records,
      // those made before the failure included.
      EXPECT_EQ(rollback_input_.size(), 3u);
      EXPECT_EQ(cleaned_up_, !c.rollback_fails);
      EXPECT_EQ(cap_->count("rollback failed"), c.rollback_fails ? 1u : 0u);
    }
  }
}

TEST_F(EngineTest, RollbackBarsCarryTheMessages) {
  struct Case {
    int stage;
    bool rollback_fails;
    const char* span;
    const char* finish;
  };
  const Case cases[] = {
      {4, false, "file_ops", "Rollback: 1 restored, 1 removed"},
      {4, true, "file_ops", "Rollback: FAILED"},
      {5, false, "rollback", "Rollback: 1 restored, 1 removed"},
      {5, true, "rollback", "Rollback: FAILED"},
  };
  config_.db_url = "postgres://u:p@h:5432/d";
  config_.migration_sql = "select 1;";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finish);
    fail_at_ = c.stage;
    rollback_fails_ = c.rollback_fails;
    cap_->clear();
    run(/*bars=*/true);
    std::optional<log::CapturedSpan> bar;
    for (const auto& s : cap_->spans()) {
      if (s.name == c.span) bar = s;
    }
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->closed);
    EXPECT_EQ(bar->bar.message, "Rollback: restoring files...");
    EXPECT_EQ(bar->bar.length, 3u);
    EXPECT_EQ(bar->bar.position, c.rollback_fails ? 0u : 3u);
    EXPECT_EQ(bar->bar.finish_message, c.finish);
  }
}

TEST_F(EngineTest, NoBarsWithoutProgressBars) {
  fail_at_ = 4;
  run(/*bars=*/false);
  EXPECT_TRUE(cap_->spans().empty());
}

TEST_F(EngineTest, SuccessWritesTheNoneGapAndLogsAfterTheReport) {
  EXPECT_EQ(run(), PatchResult::Success);
  EXPECT_EQ(kinds(), (std::array<K, 6>{K::Done, K::Done, K::Done, K::Done, K::Done, K::Done}));
  ASSERT_TRUE(report_);
  EXPECT_EQ(report_->overall, 0);
  EXPECT_EQ(report_->rollback, "SKIPPED");
  ASSERT_EQ(report_->gaps.size(), 1u);
  EXPECT_EQ(report_->gaps[0].control_id, "NONE");
  EXPECT_EQ(report_->gaps[0].finding, "No compliance gaps or deployment failures detected.");
  EXPECT_EQ(report_->manifest.size(), 3u);  // stage 3's record, then stage 4's two
  EXPECT_EQ(report_->manifest[0].path, prod_ / "a.conf");
  auto msgs = cap_->messages();
  ASSERT_EQ(cap_->count("all stages completed successfully"), 1u);
  EXPECT_EQ(msgs.back(), "all stages completed successfully");
  EXPECT_EQ(report_events_before_, msgs.size() - 1);
  EXPECT_EQ(cap_->count("no database migration configured, skipping"), 1u);
  EXPECT_FALSE(migrated_sql_);
}

// Stages 3 to 5 read the folder that stage 2 of this run made, whatever
// else the staging directory holds: an operator's folder, or one named as
// if made later (a clock set back).
// A checksum that was not compared, left out or in a dry run, is never
// reported as passed; and a dry run places nothing to verify.
TEST_F(EngineTest, AChecksumNotComparedIsSkipped) {
  struct Case {
    const char* what;
    bool give_checksum;
    bool dry_run;
    int fail_at;
    const char* checksum;
    const char* verification;
  };
  const Case cases[] = {
      {"compared, success", true, false, -1, "PASSED", "PASSED"},
      {"left out, success", false, false, -1, "SKIPPED", "PASSED"},
      {"left out, backup failed", false, false, 1, "SKIPPED", "SKIPPED"},
      {"left out, migration failed", false, false, 5, "SKIPPED", "PASSED"},
      {"dry run", true, true, -1, "SKIPPED", "SKIPPED"},
  };
  config_.db_url = "postgres://u:p@h:5432/d";
  config_.migration_sql = "select 1;";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config_.checksum = c.give_checksum ? *sha256_file(config_.package_path) : std::string();
    config_.dry_run = c.dry_run;
    fail_at_ = c.fail_at;
    report_.reset();
    run();
    ASSERT_TRUE(report_);
    EXPECT_EQ(report_->checksum, c.checksum);
    EXPECT_EQ(report_->verification, c.verification);
  }
}

TEST_F(EngineTest, LaterStagesReadOnlyTheRunsOwnStagingFolder) {
  for (const char* other : {"zzz", "99991231_235959"}) {
    write_file(config_.staging_dir / other / "a.sql", "select 'stale';");
  }
  staged_files_ = {{"update.sql", "select 1;"}};
  config_.db_url = "postgres://u:secret@h:5432/d";
  EXPECT_EQ(run(), PatchResult::Success);
  EXPECT_EQ(merge_source_.filename(), "20260101_000000");
  EXPECT_EQ(migrated_sql_, "select 1;");
}

TEST_F(EngineTest, MigrationTextSources) {
  struct Case {
    std::optional<std::string> configured;
    std::vector<std::pair<std::string, std::string>> staged;
    bool link_named_sql;
    std::optional<std::string> migrated;
    bool no_file_message;
  };
  const Case cases[] = {
      {"", {{"update.sql", "select 2;"}}, false, std::nullopt, false},
      {std::nullopt, {}, false, std::nullopt, true},
      {std::nullopt, {{"MIGRATE.SQL", "select 3;"}}, false, "select 3;", false},
      {std::nullopt, {}, true, std::nullopt, true},
      {"select 1;", {{"update.sql", "select 2;"}}, false, "select 1;", false},
  };
  config_.db_url = "postgres://u:secret@h:5432/d";
  for (const auto& c : cases) {
    config_.migration_sql = c.configured;
    staged_files_ = c.staged;
    migrated_sql_.reset();
    cap_->clear();
    fs::remove_all(config_.staging_dir);
    if (c.link_named_sql) {
      write_file(root_ / "real.sql", "select 4;");
      fs::create_directories(config_.staging_dir / "20260101_000000");
      fs::create_symlink(root_ / "real.sql", config_.staging_dir / "20260101_000000/link.sql");
    }
    EXPECT_EQ(run(), PatchResult::Success);
    EXPECT_EQ(migrated_sql_, c.migrated);
    EXPECT_EQ(cap_->count("no .sql file found in patch root, skipping migration"), c.no_file_message ? 1u : 0u);
    EXPECT_EQ(cap_->count("no migration SQL content, skipping"), c.migrated ? 0u : 1u);
    if (c.migrated) {
      EXPECT_EQ(cap_->find("database migration settings")->text("db_url"), "postgres://****:****@h:5432/d");
    }
  }
}

// The bodies of this build on a real package: when the migration cannot
// reach its database, the rollback puts back what the earlier stages changed.
TEST_F(EngineTest, DefaultBodiesRollBackWhenTheMigrationFails) {
  write_file(prod_ / "QVXServer/lib/a.jar", "old");
  write_file(prod_ / "QVXServer/cfg/x.properties", "k=1\n");
  const fs::path pkg = root_ / "pkgsrc";
  write_file(pkg / "QVXServer/lib/a.jar", "new");
  write_file(pkg / "QVXServer/lib/b.jar", "added");
  write_file(pkg / "QVXServer/cfg/x.properties", "k=2\n");
  make_tar_gz(config_.package_path, pkg, {"QVXServer"});
  config_.db_url = "postgres://u:p@127.0.0.1:1/d";  // nothing listens on port 1
  config_.migration_sql = "select 1;";

  EXPECT_EQ(run_update(config_, new_progress_state(), false), PatchResult::Migration);
  auto step = cap_->find("step failed");
  ASSERT_TRUE(step);
  EXPECT_EQ(step->text("step"), "5");
  EXPECT_TRUE(step->text("error").starts_with("database connection failed: ")) << step->text("error");
  EXPECT_EQ(cap_->count("rollback failed"), 0u);
  EXPECT_EQ(read_file(prod_ / "QVXServer/lib/a.jar"), "old");
  EXPECT_EQ(read_file(prod_ / "QVXServer/cfg/x.properties"), "k=1\n");
  EXPECT_FALSE(fs::exists(prod_ / "QVXServer/lib/b.jar"));
}

TEST(MaskDbUrl, HidesCredentials) {
  const std::pair<const char*, const char*> cases[] = {
      {"postgres://vexmont:s3cret@127.0.0.1:5432/vexmont", "postgres://****:****@127.0.0.1:5432/vexmont"},
      {"postgres://user@db/x", "postgres://****@db/x"},
      {"postgres://db:5432/x", "postgres://db:5432/x"},
      {"postgres://u:p%40@ss@db/x?sslmode=require", "postgres://****:****@db/x?sslmode=require"},
      {"postgres://u:a/b:c@db/x", "postgres://****:****@db/x"},
      {"not a url", "<unparseable url>"},
      {"user@host", "<unparseable url>"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(mask_db_url(in), out) << in;
}

}  // namespace
}  // namespace qvx
