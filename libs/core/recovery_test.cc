// Whole runs of the engine with this build's stage bodies over an
// installation that others have touched too: folders of earlier runs and of
// the operator in staging and backup, links in production, "./" packages,
// two releases of one library. A run works only with what it made, and a
// failed run leaves production exactly as it was, and says so truthfully.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/checksum.h"
#include "core/dir_handle.h"
#include "core/durability.h"
#include "core/engine.h"
#include "core/report.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::run_shell;
using testing_support::TempDir;
using testing_support::write_file;

using Tree = std::map<std::string, std::string>;

// Production as the comparison sees it: names, types, modes, link targets
// and contents; the run's own report is no part of the installation.
Tree production(const fs::path& prod) {
  Tree out = testing_support::tree_listing(prod);
  std::erase_if(out, [](const auto& e) { return e.first.starts_with("compliance-report-"); });
  return out;
}

std::string differences(const Tree& want, const Tree& got) {
  std::string out;
  for (const auto& [path, desc] : want) {
    auto it = got.find(path);
    if (it == got.end()) {
      out += "  missing: " + path + "\n";
    } else if (it->second != desc) {
      out += fmt::format("  changed: {}: {:?} -> {:?}\n", path, desc, it->second);
    }
  }
  for (const auto& [path, desc] : got) {
    if (!want.contains(path)) out += "  extra: " + path + "\n";
  }
  return out;
}

// The report the run wrote into production.
std::string report_text(const fs::path& prod) {
  for (const auto& e : fs::directory_iterator(prod)) {
    if (e.path().filename().string().starts_with("compliance-report-")) return read_file(e.path());
  }
  return {};
}

std::string troubles(const log::CaptureLayer& cap) {
  std::string out;
  for (const auto& e : cap.events()) {
    if (e.level != log::Level::Error && e.level != log::Level::Warn) continue;
    out += fmt::format("  [{}] {}: {}\n", e.target, e.message, e.text("error"));
  }
  return out;
}

// A versioned server, a plain agent with a linked configuration file and a
// link out of production, and a package for both.
class RecoveryTest : public ::testing::Test {
 public:
  void SetUp() override {
    put_file(prod_ / "QVXServer/bin/run.sh", "server 5.1\n", 0755);
    put_file(prod_ / "QVXServer/lib/lib-1.2.jar", "jar 1.2");
    put_file(prod_ / "QVXServer/env/current.version", "current=5.1.0\n");
    put_file(prod_ / "QVXServer/env/5.1.0/bin/server", "server 5.1.0", 0755);
    put_file(prod_ / "QVXAgent/cfg/real.properties", "x=1\n");
    fs::create_symlink("real.properties", prod_ / "QVXAgent/cfg/alias.properties");
    fs::create_directories(prod_ / "QVXAgent/bin");
    fs::create_symlink(tmp_.path() / "opt/agent/run.sh", prod_ / "QVXAgent/bin/run.sh");
    put_file(tmp_.path() / "opt/agent/run.sh", "outside the installation\n", 0755);

    stage("QVXServer/bin/run.sh", "server 5.2\n");
    stage("QVXServer/lib/lib-1.3.jar", "jar 1.3");
    stage("QVXServer/env/5.2.0/bin/server", "server 5.2.0");
    stage("QVXAgent/cfg/alias.properties", "x=2\ny=3\n");
    stage("QVXAgent/bin/run.sh", "agent 2\n");

    config_.package_path = tmp_.path() / "patch.tar.gz";
    config_.production_dir = prod_;
    config_.staging_dir = tmp_.path() / "staging";
    config_.backup_dir = tmp_.path() / "backup";
  }

  void stage(const std::string& rel, std::string_view content) { put_file(pkg_ / rel, content, 0755); }

  // Packs the package: by its folder names, or as `tar -C pkg -czf p .`
  // writes it, every name beginning with "./".
  void pack(bool dot_names = false) {
    if (dot_names) {
      run_shell(fmt::format("tar -C '{}' -czf '{}' .", pkg_.string(), config_.package_path.string()));
    } else {
      testing_support::make_tar_gz(config_.package_path, pkg_, {"QVXServer", "QVXAgent"});
    }
  }

  // A migration that the real server refuses, so that the run rolls back
  // everything stages 3 and 4 did.
  void fail_migration() {
    const char* url = std::getenv("QVX_TEST_PG_URL");
    ASSERT_NE(url, nullptr) << "QVX_TEST_PG_URL names the test server (scripts/test starts it)";
    config_.db_url = url;
    config_.migration_sql = "select * from qvx_recovery_no_such_table;";
  }

  PatchResult run(const StageBodies& bodies = default_stage_bodies()) {
    return run_update(config_, new_progress_state(), false, bodies);
  }

  TempDir tmp_{"recovery_test"};
  fs::path prod_ = tmp_.path() / "prod";
  fs::path pkg_ = tmp_.path() / "pkg";
  UpdaterConfig config_;
  log::Capture cap_;
};

// Whatever else the staging and backup directories hold, a failed run puts
// production back as it was, from this run's own copies alone.
TEST_F(RecoveryTest, AFailedRunRestoresExactlyWhatItChanged) {
  struct Case {
    const char* what;
    std::function<void(RecoveryTest&)> before_run;
  };
  const Case cases[] = {
      {"plain package", [](RecoveryTest&) {}},
      {"names beginning with ./", [](RecoveryTest& t) { t.pack(/*dot_names=*/true); }},
      {"operator folders named to sort last",
       [](RecoveryTest& t) {
         // Stale copies and a stale record, as an operator's old backup
         // or a run under another clock would leave them.
         write_file(t.config_.backup_dir / "zzz-manual/QVXServer/bin/run.sh", "stale copy");
         write_file(t.config_.backup_dir / "99991231_235959/QVXServer/env/current.version", "current=4.0.0\n");
         write_file(t.config_.staging_dir / "99991231_235959/QVXServer/bin/run.sh", "stale staged file");
       }},
      {"a versioned product the package leaves alone",
       [](RecoveryTest& t) {
         put_file(t.prod_ / "QVXTools/env/current.version", "current=2.0\n");
         put_file(t.prod_ / "QVXTools/env/2.0/tool", "tool 2.0");
         write_file(t.config_.backup_dir / "zzz/QVXTools/env/current.version", "current=1.0\n");
       }},
      {"two releases of one library",
       [](RecoveryTest& t) {
         t.stage("QVXServer/lib/lib-1.4.jar", "jar 1.4");
         t.pack();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    fs::remove_all(tmp_.path());
    SetUp();
    pack();
    c.before_run(*this);
    fail_migration();
    const Tree before = production(prod_);
    cap_->clear();

    EXPECT_EQ(run(), PatchResult::Migration) << troubles(*cap_);
    EXPECT_EQ(cap_->count("rollback failed"), 0u) << troubles(*cap_);
    const std::string diff = differences(before, production(prod_));
    EXPECT_TRUE(diff.empty()) << "production differs:\n" << diff << troubles(*cap_);
    const std::string report = report_text(prod_);
    EXPECT_NE(report.find("* Rollback Restoration: [SUCCESSFUL]"), std::string::npos) << report;
  }
}

// A successful run applies its own package, through its own staging folder,
// and changes production's links only as data.
TEST_F(RecoveryTest, ASuccessfulRunAppliesItsOwnPackage) {
  stage("QVXServer/lib/lib-1.4.jar", "jar 1.4");
  pack(/*dot_names=*/true);
  // An earlier run's emptied folder under a name that sorts last.
  fs::create_directories(config_.staging_dir / "99991231_235959/QVXServer");

  ASSERT_EQ(run(), PatchResult::Success) << troubles(*cap_);
  EXPECT_EQ(read_file(prod_ / "QVXServer/bin/run.sh"), "server 5.2\n");
  EXPECT_EQ(read_file(prod_ / "QVXServer/env/current.version"), "current=5.2.0\n");
  // Both releases of the package are there; the one they supersede is gone.
  EXPECT_EQ(read_file(prod_ / "QVXServer/lib/lib-1.3.jar"), "jar 1.3");
  EXPECT_EQ(read_file(prod_ / "QVXServer/lib/lib-1.4.jar"), "jar 1.4");
  EXPECT_FALSE(fs::exists(prod_ / "QVXServer/lib/lib-1.2.jar"));
  // The merge went to the link's target; the link stays.
  ASSERT_TRUE(fs::is_symlink(prod_ / "QVXAgent/cfg/alias.properties"));
  EXPECT_EQ(read_file(prod_ / "QVXAgent/cfg/real.properties"), "x=2\ny=3\n");
  // The link out of production was replaced as the link: its target is
  // untouched.
  EXPECT_FALSE(fs::is_symlink(prod_ / "QVXAgent/bin/run.sh"));
  EXPECT_EQ(read_file(prod_ / "QVXAgent/bin/run.sh"), "agent 2\n");
  EXPECT_EQ(read_file(tmp_.path() / "opt/agent/run.sh"), "outside the installation\n");
}

// A copy the run kept that is gone when the rollback needs it: the file is
// not restored, and the result, the log and the report say so.
TEST_F(RecoveryTest, AMissingCopyMakesTheRollbackFail) {
  pack();
  fail_migration();
  StageBodies bodies = default_stage_bodies();
  auto replace = bodies.replace;
  bodies.replace = [replace](const UpdaterConfig& c, const SharedProgress& p, log::Span& bar, OperationalDirs& d,
                             const RootDirs& roots, FileOpList& ops) {
    auto r = replace(c, p, bar, d, roots, ops);
    // Lost from the run's snapshot between the replacement and the rollback.
    EXPECT_TRUE(d.snapshot->made()->remove_file("QVXServer/bin/run.sh"));
    return r;
  };

  EXPECT_EQ(run(bodies), PatchResult::Migration);
  auto err = cap_->find("rollback could not restore file");
  ASSERT_TRUE(err) << troubles(*cap_);
  EXPECT_EQ(err->text("path"), (prod_ / "QVXServer/bin/run.sh").string());
  auto failed = cap_->find("rollback failed");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text("error"), "rollback incomplete: 1 file(s) could not be restored");
  EXPECT_EQ(cap_->count("FATAL: deployment failure - system restored to baseline"), 0u);
  EXPECT_EQ(read_file(prod_ / "QVXServer/bin/run.sh"), "server 5.2\n") << "the deployed file stays";
  const std::string report = report_text(prod_);
  EXPECT_NE(report.find("* Rollback Restoration: [FAILED]"), std::string::npos) << report;
  EXPECT_NE(report.find("OVERALL STATUS: [ATTENTION_REQUIRED]"), std::string::npos) << report;
}

// After the replacement every placed file is read back and compared with
// what stage 2 wrote; a file changed in between is a failed verification.
TEST_F(RecoveryTest, PlacedFilesAreVerifiedAfterTheReplacement) {
  pack();
  config_.checksum = *sha256_file(config_.package_path);
  struct Case {
    const char* what;
    bool tamper;
    const char* status;
    const char* line;
  };
  for (const Case& c : {Case{"untouched", false, "PASSED", "  - Active file hashes verified against expected state."},
                        Case{"changed after placing", true, "FAILED", "  - File hash mismatch detected post-update."}}) {
    SCOPED_TRACE(c.what);
    StageBodies bodies = default_stage_bodies();
    auto replace = bodies.replace;
    const bool tamper = c.tamper;
    bodies.replace = [replace, tamper](const UpdaterConfig& cfg, const SharedProgress& p, log::Span& bar,
                                       OperationalDirs& d, const RootDirs& roots, FileOpList& ops) {
      auto r = replace(cfg, p, bar, d, roots, ops);
      if (tamper) write_file(cfg.production_dir / "QVXServer/lib/lib-1.3.jar", "jar 1.3, but changed");
      return r;
    };
    cap_->clear();
    EXPECT_EQ(run(bodies), PatchResult::Success) << troubles(*cap_);
    const std::string report = report_text(prod_);
    EXPECT_NE(report.find(fmt::format("* New Version Integrity Verification: [{}]\n{}\n", c.status, c.line)),
              std::string::npos)
        << report;
    // Five files in the package, all unpacked from the verified package.
    EXPECT_NE(report.find("  - All 5 extracted files match release manifest hashes."), std::string::npos) << report;
    EXPECT_EQ(cap_->count("placed file does not match the package"), c.tamper ? 1u : 0u);
    // The next round starts from the installation as it was.
    TearDown();
    fs::remove_all(tmp_.path());
    SetUp();
    pack();
    config_.checksum = *sha256_file(config_.package_path);
  }
}

// A durable run passes two barriers on one file system: before the first
// rename into production and after the last. No file is synced on its own.
// The early write-back's syncs are no barriers, and its thread is gone by
// the time the run returns.
TEST_F(RecoveryTest, ARunIsMadeDurableByTwoBarriers) {
  pack();
  const BarrierCounts before = barrier_counts();
  ASSERT_EQ(run(), PatchResult::Success) << troubles(*cap_);
  const BarrierCounts after = barrier_counts();
  EXPECT_EQ(after.syncfs_calls - before.syncfs_calls, 2u);
  EXPECT_EQ(after.fallback_fsyncs - before.fallback_fsyncs, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(barrier_counts().early_syncfs_calls, after.early_syncfs_calls);
}

// Nothing is written between the last barrier and the report: a backup
// entry that still shares its file with production (a configuration file
// the merge left as it was) gets its own copy before that barrier.
TEST_F(RecoveryTest, NothingIsWrittenBetweenTheLastBarrierAndTheReport) {
  put_file(prod_ / "QVXServer/conf/same.properties", "a=1\n");
  stage("QVXServer/conf/same.properties", "a=1\n");
  pack();
  StageBodies bodies = default_stage_bodies();
  std::uint64_t after_replacement = 0, at_report = 0;
  auto replace = bodies.replace;
  bodies.replace = [&](const UpdaterConfig& c, const SharedProgress& p, log::Span& bar, OperationalDirs& d,
                       const RootDirs& roots, FileOpList& ops) {
    auto r = replace(c, p, bar, d, roots, ops);
    after_replacement = fault_injection::changes_seen();
    return r;
  };
  auto write_report = bodies.write_report;
  bodies.write_report = [&](const ReportInputs& in) {
    at_report = fault_injection::changes_seen();
    write_report(in);
  };
  ASSERT_EQ(run(bodies), PatchResult::Success) << troubles(*cap_);
  EXPECT_EQ(at_report, after_replacement);
  fs::path snapshot;
  for (const auto& e : fs::directory_iterator(config_.backup_dir)) snapshot = e.path();
  ASSERT_TRUE(fs::exists(snapshot / "QVXServer/conf/same.properties"));
  EXPECT_EQ(fs::hard_link_count(prod_ / "QVXServer/conf/same.properties"), 1u);
}

// Two versioned products: both switch after one barrier for both new
// version folders, and when one of them cannot switch, neither does.
TEST_F(RecoveryTest, VersionedProductsSwitchTogetherOrNotAtAll) {
  struct Case {
    const char* what;
    const char* tools_version;  // of the package's QVXTools
    PatchResult result;
  };
  for (const Case& c : {Case{"both switch", "2.1", PatchResult::Success},
                        Case{"one is a downgrade", "1.9", PatchResult::Destructive}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    fs::remove_all(tmp_.path());
    SetUp();
    put_file(prod_ / "QVXTools/env/current.version", "current=2.0\n");
    put_file(prod_ / "QVXTools/env/2.0/tool", "tool 2.0");
    stage(fmt::format("QVXTools/env/{}/tool", c.tools_version), "tool new");
    testing_support::make_tar_gz(config_.package_path, pkg_, {"QVXServer", "QVXAgent", "QVXTools"});
    const Tree before = production(prod_);
    const BarrierCounts counts = barrier_counts();
    cap_->clear();

    ASSERT_EQ(run(), c.result) << troubles(*cap_);
    if (c.result == PatchResult::Success) {
      EXPECT_EQ(read_file(prod_ / "QVXServer/env/current.version"), "current=5.2.0\n");
      EXPECT_EQ(read_file(prod_ / "QVXTools/env/current.version"), "current=2.1\n");
      EXPECT_EQ(read_file(prod_ / "QVXTools/env/2.1/tool"), "tool new");
      // One before the first rename into production, one after the last.
      EXPECT_EQ(barrier_counts().syncfs_calls - counts.syncfs_calls, 2u);
    } else {
      const std::string diff = differences(before, production(prod_));
      EXPECT_TRUE(diff.empty()) << "production differs:\n" << diff << troubles(*cap_);
    }
  }
}

// A package that merges files in many more folders than the usual soft
// limit of open files allows at once still applies: the run raises its own
// limit as far as the hard limit lets it.
TEST_F(RecoveryTest, ManyMergedFoldersFitTheLimitOfOpenFiles) {
  constexpr int kFolders = 400;
  for (int i = 0; i < kFolders; ++i) {
    put_file(prod_ / fmt::format("QVXAgent/conf/m{}/app.properties", i), "a=1\n");
    stage(fmt::format("QVXAgent/conf/m{}/app.properties", i), "a=1\nb=2\n");
  }
  pack();
  const pid_t pid = ::fork();
  if (pid == 0) {
    struct rlimit limit;
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 256;
    if (limit.rlim_max < 2048 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(3);
    ::_exit(run() == PatchResult::Success ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: the hard limit of open files is too low for this test";
  for (int i = 0; i < kFolders; i += 97) {
    EXPECT_EQ(read_file(prod_ / fmt::format("QVXAgent/conf/m{}/app.properties", i)), "a=1\nb=2\n");
  }
}

// Backup entries that share their file with production (the replacement
// renames a new file over the name) get copies of their own when the run
// ends before it did: a later change in place never reaches the snapshot.
TEST_F(RecoveryTest, ABackupThatNoReplacementFollowedKeepsItsOwnCopy) {
  pack();
  StageBodies bodies = default_stage_bodies();
  bodies.extract = [](const UpdaterConfig&, OperationalDirs&) -> std::expected<fs::path, std::string> {
    return std::unexpected("Invalid checksum");
  };
  EXPECT_EQ(run(bodies), PatchResult::PreFlight);
  fs::path snapshot;
  for (const auto& e : fs::directory_iterator(config_.backup_dir)) snapshot = e.path();
  ASSERT_FALSE(snapshot.empty());
  ASSERT_TRUE(fs::exists(snapshot / "QVXServer/bin/run.sh"));
  EXPECT_EQ(fs::hard_link_count(prod_ / "QVXServer/bin/run.sh"), 1u);
  write_file(prod_ / "QVXServer/bin/run.sh", "changed in place later\n");
  EXPECT_EQ(read_file(snapshot / "QVXServer/bin/run.sh"), "server 5.1\n");
}

// The unpacking begins while the look for leftovers is still going, in
// working folders made inside production during the run: the sweep removes
// what an interrupted run left in production and nothing the unpacking
// wrote, even a packaged file whose name looks like a leftover.
TEST_F(RecoveryTest, TheSweepForLeftoversPassesOverTheUnpacking) {
  stage("QVXServer/lib/.lib.jar.tmp.77.0", "packaged");
  pack();
  config_.staging_dir = prod_ / "patch/staging";
  config_.backup_dir = prod_ / "patch/backup";
  const fs::path leftover = prod_ / "QVXServer/lib/.lib-1.2.jar.tmp.4242.0";
  put_file(leftover, "half written");

  ASSERT_EQ(run(), PatchResult::Success) << troubles(*cap_);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(cap_->count("removing leftover temporary file"), 1u);
  auto removed = cap_->find("removing leftover temporary file");
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(removed->text("path"), leftover.string());
  EXPECT_EQ(read_file(prod_ / "QVXServer/lib/.lib.jar.tmp.77.0"), "packaged");
}

// The package is unpacked while the backup runs, yet the log reads as if
// the stages ran in turn; a backup that fails takes the unpacked folder,
// and every event of it, with it.
TEST_F(RecoveryTest, TheUnpackingBesideTheBackupLogsAfterItAndGoesWithIt) {
  pack();
  const Tree before = production(prod_);
  {
    StageBodies bodies = default_stage_bodies();
    auto backup = bodies.backup;
    bodies.backup = [backup](const UpdaterConfig& c, const RootDirs& roots, OperationalDirs& d) -> Status {
      auto r = backup(c, roots, d);
      if (!r) return r;
      // Long enough for the unpacking to have finished beside it.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return std::unexpected("No space left on device (os error 28)");
    };
    EXPECT_EQ(run(bodies), PatchResult::PreFlight);
    auto failed = cap_->find("step failed");
    ASSERT_TRUE(failed.has_value()) << troubles(*cap_);
    EXPECT_EQ(failed->text("step"), "1");
    EXPECT_EQ(cap_->count("decompressing package"), 0u);
    EXPECT_TRUE(fs::is_empty(config_.staging_dir)) << "the unpacked folder is removed";
    EXPECT_EQ(differences(before, production(prod_)), "");
  }
  cap_->clear();
  {
    // A signal once the backup is done, before stage 2 begins: stage 2
    // fails with it, and nothing the unpacking made or logged is left.
    StageBodies bodies = default_stage_bodies();
    auto backup = bodies.backup;
    bodies.backup = [backup](const UpdaterConfig& c, const RootDirs& roots, OperationalDirs& d) -> Status {
      auto r = backup(c, roots, d);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::raise(SIGTERM);
      return r;
    };
    EXPECT_EQ(run(bodies), PatchResult::PreFlight);
    auto failed = cap_->find("step failed");
    ASSERT_TRUE(failed.has_value()) << troubles(*cap_);
    EXPECT_EQ(failed->text("step"), "2");
    EXPECT_NE(failed->text("error").find("interrupted by signal SIGTERM"), std::string::npos);
    EXPECT_EQ(cap_->count("decompressing package"), 0u);
    EXPECT_EQ(cap_->count("could not remove the unused staging subfolder"), 0u);
    EXPECT_FALSE(fs::exists(config_.staging_dir)) << "staging is removed after a failed stage 2";
    EXPECT_EQ(differences(before, production(prod_)), "");
  }
  cap_->clear();
  ASSERT_EQ(run(), PatchResult::Success) << troubles(*cap_);
  std::vector<std::string> order;
  for (const std::string& m : cap_->messages()) {
    if (m == "backup snapshot created" || m == "decompressing package" ||
        m == "tar.gz package decompressed into staging" || m == "running configuration diff & merge") {
      order.push_back(m);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"backup snapshot created", "decompressing package",
                                             "tar.gz package decompressed into staging",
                                             "running configuration diff & merge"}));
}

// A product folder that is a link in production stops the run before
// anything changes, with an error that names it.
TEST_F(RecoveryTest, ALinkedProductFolderStopsTheRun) {
  fs::rename(prod_ / "QVXAgent", tmp_.path() / "data-agent");
  fs::create_directory_symlink(tmp_.path() / "data-agent", prod_ / "QVXAgent");
  pack();
  const Tree before = production(prod_);
  const Tree linked_before = testing_support::tree_listing(tmp_.path() / "data-agent");

  for (bool dry_run : {false, true}) {
    SCOPED_TRACE(dry_run);
    config_.dry_run = dry_run;
    cap_->clear();
    EXPECT_EQ(run(), PatchResult::PreFlight);
    auto failed = cap_->find("step failed");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text("error"),
              fmt::format("{}: product folder is a symbolic link in production; not updated through it",
                          (prod_ / "QVXAgent").string()));
    EXPECT_TRUE(differences(before, production(prod_)).empty());
    EXPECT_EQ(testing_support::tree_listing(tmp_.path() / "data-agent"), linked_before);
  }
}

}  // namespace
}  // namespace qvx
