#include "core/report.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/checksum.h"
#include "core/compliance_gap.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing_support::read_file;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::write_file;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

const std::string kRule(70, '=');
const std::string kDash(70, '-');

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// True when `block` appears in `text` as consecutive whole lines.
bool has_block(const std::string& text, const std::vector<std::string>& block) {
  auto lines = lines_of(text);
  return std::ranges::search(lines, block).begin() != lines.end();
}

bool has_line(const std::string& text, const std::string& l) { return has_block(text, {l}); }

// One run's inputs, owning what ReportInputs borrows.
struct RunInputs {
  UpdaterConfig config;
  std::uint8_t overall = 0;
  std::string checksum = "PASSED";
  std::string orphaned = "PASSED";
  std::string rollback = "SKIPPED";
  std::string reason = "NONE (Deployment successful).";
  std::string verification = "PASSED";
  std::uint32_t restored = 0;
  std::vector<ComplianceGap> gaps{no_gap()};
  FileOpList manifest;
  system_clock::time_point start = sys_days{2025y / January / 2} + 3h + 4min + 5s;

  ReportInputs inputs() const {
    return ReportInputs{config, start, overall, checksum, orphaned, rollback, reason, verification, restored,
                        gaps, manifest};
  }
};

GatheredValues fixed_values() {
  return GatheredValues{
      .target_application = "patch-5.1.2.tar",
      .updater_sha256 = std::string(64, 'a'),
      .local_log_path = "/var/log/qvx/qvx-updater.2025-01-02.log",
      .execution_timestamp = "2025-01-02T03:04:05Z",
      .initiated_by = "ops",
      .updater_version = "0.3.4",
      .backup_archive_path = "/srv/backup",
      .available_gb = 50,
      .required_gb = 2,
  };
}

// Sets the local time zone for its lifetime; tzset() on both ends, since
// localtime_r does not look at TZ again by itself.
class LocalZone {
 public:
  explicit LocalZone(const std::string& zone) : env_("TZ", zone) { ::tzset(); }

 private:
  struct Reset {
    ~Reset() { ::tzset(); }
  } reset_;  // destroyed after env_ has put the old TZ back
  ScopedEnv env_;
};

// Eight hours east of UTC; the POSIX form where the zone database is missing.
std::string shanghai() {
  return fs::exists("/usr/share/zoneinfo/Asia/Shanghai") ? "Asia/Shanghai" : "CST-8";
}

TEST(RenderComplianceReport, SuccessfulRunWithChangesIsLaidOutLineByLine) {
  RunInputs run;
  run.config.backup_dir = "/srv/backup";
  push_file_op(run.manifest, "/srv/app/bin/tool", fs::path("/srv/app/bin/tool"), FileOpKind::Replaced);
  push_file_op(run.manifest, "/srv/app/lib/new.so", std::nullopt, FileOpKind::New);

  const std::string expected = kRule + "\n" +
                               "APPLICATION PATCH & COMPLIANCE SUMMARY REPORT\n" + kRule + "\n" +
                               "Target Application: patch-5.1.2.tar\n"
                               "Execution Timestamp: 2025-01-02T03:04:05Z\n"
                               "Initiated By: ops\n"
                               "Updater Program: 0.3.4 (SHA-256: " + std::string(64, 'a') + ")\n"
                               "\n"
                               "OVERALL STATUS: [SUCCESSFUL]\n"
                               "Control Pass Rate: 5 / 5 (100.0%)\n"
                               "\n" + kDash + "\n1. Pre-Flight Environment Verification\n" + kDash + "\n" +
                               "* Disk Space Check: [PASSED]\n"
                               "  - Available: 50 GB (Required: 2 GB).\n"
                               "* File Lock Check: [PASSED]\n"
                               "  - No locked files detected in target directory.\n"
                               "\n" + kDash + "\n2. Package Integrity & Cleanup Controls\n" + kDash + "\n" +
                               "* Package Integrity (Checksum): [PASSED]\n"
                               "  - All 0 extracted files match release manifest hashes.\n"
                               "* Orphaned File Management: [PASSED]\n"
                               "  - Identified and removed 0 orphaned files.\n"
                               "\n" + kDash + "\n3. Automated Rollback & Post-Rollback Health Checks\n" + kDash + "\n" +
                               "* Backup Archive Path: /srv/backup\n"
                               "* Rollback Trigger Reason: NONE (Deployment successful).\n"
                               "* Rollback Restoration: [SKIPPED]\n"
                               "  - System is stable; no recovery action required.\n"
                               "* New Version Integrity Verification: [PASSED]\n"
                               "  - Active file hashes verified against expected state.\n"
                               "\n" + kDash + "\n4. Audit Trail & Tamper Protection\n" + kDash + "\n" +
                               "* Local Log Path: /var/log/qvx/qvx-updater.2025-01-02.log\n"
                               "\n" + kDash + "\n5. Gap Analysis & Remediation\n" + kDash + "\n" +
                               "Control ID: NONE\n"
                               "Risk Rating: [NONE]\n"
                               "Finding: No compliance gaps or deployment failures detected.\n"
                               "Remediation:\n"
                               "No action required. Target system is fully compliant.\n"
                               "\n" + kDash + "\n6. File Operation Manifest\n" + kDash + "\n" +
                               "  --- Stage 5: File Replacement ---\n"
                               "  [REPLACED] /srv/app/bin/tool -> /srv/app/bin/tool\n"
                               "  [NEW]      /srv/app/lib/new.so\n" +
                               kRule + "\n";
  EXPECT_EQ(render_compliance_report(run.inputs(), fixed_values()), expected);
}

// The run's outcomes as run_update passes them, with the lines each must
// show (as consecutive blocks) and the lines it must not.
struct OutcomeCase {
  const char* name;
  std::uint8_t overall;
  const char* checksum;
  const char* orphaned;
  const char* rollback;
  const char* reason;
  const char* verification;
  std::uint32_t restored;
  ComplianceGap gap;
  FileOpList manifest;
  std::vector<std::vector<std::string>> shown;
  std::vector<std::string> absent;
};

FileOpList rolled_back_manifest() {
  FileOpList m;
  push_file_op(m, "/p/a.txt", fs::path("/p/a.txt"), FileOpKind::Replaced);
  push_file_op(m, "/p/b.txt", std::nullopt, FileOpKind::New);
  push_file_op(m, "/p/b.txt", std::nullopt, FileOpKind::Removed);
  push_file_op(m, "/p/a.txt", fs::path("/p/a.txt"), FileOpKind::Restored);
  // Interleaved on purpose: each group keeps the manifest's order.
  push_file_op(m, "/p/c.txt", std::nullopt, FileOpKind::New);
  push_file_op(m, "/p/c.txt", std::nullopt, FileOpKind::Removed);
  return m;
}

TEST(RenderComplianceReport, OutcomesShowTheirStatusesRateAndSections) {
  const std::string kNoReason = "NONE (Deployment successful).";
  const std::string kReplaceReason = "File replacement failed; initiating disaster recovery.";
  const std::string kMigrationReason = "Database migration failed; initiating disaster recovery.";
  const std::vector<OutcomeCase> cases = {
      {"dry run: nothing changed, no section 6", 0, "PASSED", "PASSED", "SKIPPED", kNoReason.c_str(), "PASSED", 0,
       no_gap(), {},
       {{"OVERALL STATUS: [SUCCESSFUL]", "Control Pass Rate: 5 / 5 (100.0%)"},
        {"* New Version Integrity Verification: [PASSED]"},
        {"No action required. Target system is fully compliant.", kRule}},
       {"6. File Operation Manifest"}},
      {"failed checksum", 2, "FAILED", "SKIPPED", "SKIPPED", kNoReason.c_str(), "PASSED", 0,
       stage_failure_gap(0), {},
       {{"OVERALL STATUS: [ATTENTION_REQUIRED]", "Control Pass Rate: 3 / 5 (60.0%)"},
        {"* Package Integrity (Checksum): [FAILED]", "  - Extracted files do not match release manifest hashes.",
         "* Orphaned File Management: [SKIPPED]", "  - Execution skipped due to upstream failure."},
        {"* Rollback Restoration: [SKIPPED]", "  - System is stable; no recovery action required.",
         "* Post-Update Integrity Verification: [PASSED]"},
        {"Control ID: SEC-01 (Checksum Validation)", "Risk Rating: [HIGH]",
         "Finding: Package checksum validation failed.", "Remediation:",
         "1. Verify package integrity at source.", "2. Re-download and retry.", kRule}},
       {"6. File Operation Manifest"}},
      {"replacement failed, rolled back", 1, "PASSED", "PASSED", "SUCCESSFUL", kReplaceReason.c_str(), "PASSED", 4,
       stage_failure_gap(4), rolled_back_manifest(),
       {{"OVERALL STATUS: [ROLLED_BACK]", "Control Pass Rate: 5 / 5 (100.0%)"},
        {"* Rollback Trigger Reason: " + kReplaceReason, "* Rollback Restoration: [SUCCESSFUL]",
         "  - Restored 4 files from production backup archive.", "* Rollback Integrity Verification: [PASSED]",
         "  - Active file hashes verified against expected state."},
        {"3. Retry deployment.", "", kDash, "6. File Operation Manifest", kDash,
         "  --- Stage 5: File Replacement ---",
         "  [REPLACED] /p/a.txt -> /p/a.txt",
         "  [NEW]      /p/b.txt",
         "  [NEW]      /p/c.txt",
         "  --- Disaster Recovery: Rollback ---",
         "  [REMOVED]  /p/b.txt",
         "  [RESTORED] /p/a.txt",
         "  [REMOVED]  /p/c.txt", kRule}},
       {}},
      {"migration failed, rollback failed", 2, "PASSED", "PASSED", "FAILED", kMigrationReason.c_str(), "FAILED", 0,
       stage_failure_gap(5), rolled_back_manifest(),
       {{"OVERALL STATUS: [ATTENTION_REQUIRED]", "Control Pass Rate: 4 / 5 (80.0%)"},
        {"* Rollback Restoration: [FAILED]", "  - Rollback failed; manual intervention required.",
         "* Post-Update Integrity Verification: [FAILED]", "  - File hash mismatch detected post-update."},
        {"Control ID: SEC-06 (Database Migration)"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunInputs run;
    run.overall = c.overall;
    run.checksum = c.checksum;
    run.orphaned = c.orphaned;
    run.rollback = c.rollback;
    run.reason = c.reason;
    run.verification = c.verification;
    run.restored = c.restored;
    run.gaps = {c.gap};
    run.manifest = c.manifest;
    const std::string text = render_compliance_report(run.inputs(), fixed_values());
    for (const auto& block : c.shown) {
      EXPECT_TRUE(has_block(text, block)) << block.front() << "\n--- in ---\n" << text;
    }
    for (const auto& l : c.absent) EXPECT_FALSE(has_line(text, l)) << l;
    EXPECT_TRUE(text.ends_with("\n" + kRule + "\n"));
  }
}

TEST(RenderComplianceReport, OnlyRollbackRecordsGiveOnlyTheRecoveryGroup) {
  RunInputs run;
  push_file_op(run.manifest, "/p/x", std::nullopt, FileOpKind::Removed);
  push_file_op(run.manifest, "/p/y", std::nullopt, FileOpKind::Restored);  // no original: empty text
  const std::string text = render_compliance_report(run.inputs(), fixed_values());
  EXPECT_TRUE(has_block(text, {kDash, "  --- Disaster Recovery: Rollback ---", "  [REMOVED]  /p/x",
                               "  [RESTORED] ", kRule}))
      << text;
  EXPECT_FALSE(has_line(text, "  --- Stage 5: File Replacement ---"));
}

TEST(RenderComplianceReport, DiskCheckFailsWhenThePackageNeedsMoreThanIsAvailable) {
  struct Case {
    std::uint32_t available, required;
    const char* status;
    const char* rate;
  };
  const Case cases[] = {
      {3, 3, "PASSED", "Control Pass Rate: 5 / 5 (100.0%)"},
      {2, 3, "FAILED", "Control Pass Rate: 4 / 5 (80.0%)"},
      {0, 1, "FAILED", "Control Pass Rate: 4 / 5 (80.0%)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available << " of " << c.required);
    RunInputs run;
    GatheredValues g = fixed_values();
    g.available_gb = c.available;
    g.required_gb = c.required;
    const std::string text = render_compliance_report(run.inputs(), g);
    EXPECT_TRUE(has_block(text, {std::string("* Disk Space Check: [") + c.status + "]",
                                 fmt::format("  - Available: {} GB (Required: {} GB).", c.available, c.required)}));
    EXPECT_TRUE(has_line(text, c.rate));
  }
}

TEST(RenderComplianceReport, GapRecordsAreSeparatedByOneEmptyLine) {
  RunInputs run;
  run.gaps = {stage_failure_gap(3), stage_failure_gap(1)};
  const std::string text = render_compliance_report(run.inputs(), fixed_values());
  EXPECT_TRUE(has_block(text, {"2. Resolve merge conflicts manually.", "", "Control ID: SEC-02 (System Backup)",
                               "Risk Rating: [HIGH]"}))
      << text;
}

TEST(RenderComplianceReport, PathsWithInvalidUtf8AreShownLossily) {
  RunInputs run;
  push_file_op(run.manifest, fs::path("/p/bad\xff.txt"), std::nullopt, FileOpKind::New);
  const std::string text = render_compliance_report(run.inputs(), fixed_values());
  EXPECT_TRUE(has_line(text, "  [NEW]      /p/bad\xEF\xBF\xBD.txt")) << text;
}

// Names from the package, the settings or the environment cannot write a
// line of their own or a terminal escape into the report: each stays on its
// line, its control characters escaped as in the log.
TEST(RenderComplianceReport, OutsideTextCannotForgeALine) {
  const std::string forged = "a\nOVERALL STATUS: [SUCCESSFUL]\x1b[2J.sh";
  const std::string shown = "a\\nOVERALL STATUS: [SUCCESSFUL]\\u{1b}[2J.sh";
  RunInputs run;
  run.overall = 2;
  run.manifest = {{fs::path("/p/QVXServer/bin") / forged, std::nullopt, FileOpKind::New},
                  {fs::path("/p/x.conf"), fs::path("/p") / forged, FileOpKind::Replaced},
                  {fs::path("/p/y"), std::nullopt, FileOpKind::Removed},
                  {fs::path("/p/y"), fs::path("/p/y\tz"), FileOpKind::Restored}};
  GatheredValues g = fixed_values();
  g.target_application = forged;
  g.initiated_by = "root\r\nOVERALL STATUS: [SUCCESSFUL]";
  g.backup_archive_path = "/b\n* Rollback Restoration: [SUCCESSFUL]";
  g.local_log_path = "/l\x1b]0;title\x07";
  const std::string text = render_compliance_report(run.inputs(), g);

  EXPECT_EQ(std::ranges::count(text, '\x1b'), 0) << text;
  EXPECT_EQ(std::ranges::count(text, '\r'), 0) << text;
  int status_lines = 0;
  for (const auto& l : lines_of(text)) status_lines += l.starts_with("OVERALL STATUS:") ? 1 : 0;
  EXPECT_EQ(status_lines, 1) << text;
  EXPECT_TRUE(has_line(text, "OVERALL STATUS: [ATTENTION_REQUIRED]"));
  for (const std::string& want : {
           "Target Application: " + shown,
           std::string("Initiated By: root\\r\\nOVERALL STATUS: [SUCCESSFUL]"),
           std::string("* Backup Archive Path: /b\\n* Rollback Restoration: [SUCCESSFUL]"),
           std::string("* Local Log Path: /l\\u{1b}]0;title\\u{7}"),
           "  [NEW]      /p/QVXServer/bin/" + shown,
           "  [REPLACED] /p/" + shown + " -> /p/x.conf",
           std::string("  [RESTORED] /p/y\\tz"),
       }) {
    EXPECT_TRUE(has_line(text, want)) << want << "\n" << text;
  }
}

// A check that did not run says so, and does not count as passed.
TEST(RenderComplianceReport, ChecksThatDidNotRunAreSkippedNotPassed) {
  struct Case {
    const char* what;
    std::string checksum_setting;
    std::string checksum;
    std::string verification;
    std::vector<std::string> lines;
    std::string rate;
  };
  const Case cases[] = {
      {"no checksum given", "", "SKIPPED", "PASSED",
       {"* Package Integrity (Checksum): [SKIPPED]", "  - No checksum was given; the package was not verified."},
       "Control Pass Rate: 4 / 5 (80.0%)"},
      {"dry run", std::string(64, 'c'), "SKIPPED", "SKIPPED",
       {"* Package Integrity (Checksum): [SKIPPED]", "  - Dry run: the checksum was computed but not compared.",
        "* New Version Integrity Verification: [SKIPPED]", "  - Not run: no files were placed in production."},
       "Control Pass Rate: 3 / 5 (60.0%)"},
      {"verified", std::string(64, 'c'), "PASSED", "PASSED",
       {"* Package Integrity (Checksum): [PASSED]", "  - All 7 extracted files match release manifest hashes."},
       "Control Pass Rate: 5 / 5 (100.0%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunInputs run;
    run.config.checksum = c.checksum_setting;
    run.checksum = c.checksum;
    run.verification = c.verification;
    ReportInputs in = run.inputs();
    in.extracted_files = 7;
    const std::string text = render_compliance_report(in, fixed_values());
    for (const auto& l : c.lines) EXPECT_TRUE(has_line(text, l)) << l << "\n" << text;
    EXPECT_TRUE(has_line(text, c.rate)) << text;
  }
}

TEST(AvailableGbOn, LongestLeadingMountPointWinsComponentWise) {
  const std::vector<MountSpace> host = {{"/", 10 * kGiB}, {"/srv", 20 * kGiB + kGiB - 1}, {"/data", 30 * kGiB}};
  struct Case {
    std::vector<MountSpace> mounts;
    const char* target;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {host, "/srv/app/current", 20},  // fraction dropped
      {host, "/srv-data/app", 10},
      {host, "/srv", 20},
      {host, "/database", 10},
      {host, "/data/app", 30},
      {host, "/", 10},
      {{{"/srv", 1 * kGiB}, {"/", 9 * kGiB}}, "/srv/x", 1},  // longest, not last
      {{{"/", 1 * kGiB}, {"/srv", 2 * kGiB}, {"/srv", 5 * kGiB}}, "/srv/x", 5},  // tie: later wins
      {{{"/srv/", 4 * kGiB}, {"/", 1 * kGiB}}, "/srv/x", 4},
      {{{"/srv", 4 * kGiB}}, "/opt/x", 0},
      {{}, "/opt/x", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(available_gb_on(c.mounts, c.target), c.expected);
  }
}

// Gathering from a real temporary tree.
class GatherTest : public ::testing::Test {
 protected:
  GatherTest() {
    run_.config.production_dir = dir_.path() / "prod";
    run_.config.backup_dir = dir_.path() / "backup";
    fs::create_directories(run_.config.production_dir);
  }
  GatheredValues gather() { return gather_report_values(run_.inputs()); }

  TempDir dir_{"qvx-report"};
  RunInputs run_;
};

TEST_F(GatherTest, RequiredSpaceIsThePackageSizeInGibPlusOne) {
  const fs::path big = dir_.path() / "big.tar.gz";
  write_file(big, "");
  fs::resize_file(big, 3'000'000'000);  // sparse: no real space taken
  write_file(dir_.path() / "small.zip", std::string(1000, 'x'));
  fs::create_symlink(big, dir_.path() / "link.tar.gz");
  struct Case {
    const char* name;
    std::uint32_t expected;
  };
  const Case cases[] = {{"big.tar.gz", 3}, {"small.zip", 1}, {"link.tar.gz", 3}, {"missing.zip", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run_.config.package_path = dir_.path() / c.name;
    EXPECT_EQ(gather().required_gb, c.expected);
  }
}

TEST_F(GatherTest, AvailableSpaceIsMeasuredOnProductionOrItsNearestExistingAncestor) {
  struct statvfs st {};
  ASSERT_EQ(::statvfs(dir_.path().c_str(), &st), 0);
  const double expected = static_cast<double>(st.f_bavail) * static_cast<double>(st.f_frsize) / kGiB;
  for (const fs::path& prod : {dir_.path() / "prod", dir_.path() / "not" / "yet" / "made"}) {
    SCOPED_TRACE(prod.string());
    run_.config.production_dir = prod;
    // Other work on the machine may move the figure across a GiB boundary.
    EXPECT_NEAR(gather().available_gb, expected, 1.0);
  }
}

TEST_F(GatherTest, TargetApplicationFromNameElseStemElseUnknown) {
  struct Case {
    std::optional<std::string> name;
    fs::path package;
    const char* expected;
  };
  const Case cases[] = {
      {"Billing Suite", "/pkgs/patch-5.1.2.tar.gz", "Billing Suite"},
      {std::nullopt, "/pkgs/patch-5.1.2.tar.gz", "patch-5.1.2.tar"},
      {std::nullopt, "patch.zip", "patch"},
      {std::nullopt, "/pkgs/bad\xff.zip", "Unknown"},
      {std::nullopt, "", "Unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.package.string());
    run_.config.package_name = c.name;
    run_.config.package_path = c.package;
    EXPECT_EQ(gather().target_application, c.expected);
  }
}

TEST_F(GatherTest, OperatorFromUserElseUsernameElseUnknown) {
  struct Case {
    std::optional<std::string> user, username;
    const char* expected;
  };
  const Case cases[] = {
      {"alice", "bob", "alice"},
      {std::nullopt, "bob", "bob"},
      {"al\xff", "bob", "bob"},
      {"", "bob", ""},
      {std::nullopt, std::nullopt, "unknown"},
      {"al\xff", "b\xff", "unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv user("USER", c.user);
    ScopedEnv username("USERNAME", c.username);
    EXPECT_EQ(gather().initiated_by, c.expected);
  }
}

TEST_F(GatherTest, DigestVersionAndBackupPath) {
  GatheredValues g = gather();
  auto on_disk = sha256_file(fs::read_symlink("/proc/self/exe"));
  ASSERT_TRUE(on_disk) << on_disk.error();
  EXPECT_EQ(g.updater_sha256, *on_disk);
  EXPECT_EQ(g.updater_version, "0.3.4");
  EXPECT_EQ(g.backup_archive_path, (dir_.path() / "backup").string());

  run_.config.updater_sha256 = "given";
  run_.config.updater_version = "9.9.9";
  g = gather();
  EXPECT_EQ(g.updater_sha256, "given");
  EXPECT_EQ(g.updater_version, "9.9.9");
}

TEST_F(GatherTest, LogPathIsCanonicalWhenItCanBe) {
  fs::create_directories(dir_.path() / "real-logs");
  fs::create_directory_symlink(dir_.path() / "real-logs", dir_.path() / "logs-link");
  const std::string name = "qvx-updater.2025-01-02.log";

  run_.config.log_dir = (dir_.path() / "logs-link").string();
  EXPECT_EQ(gather().local_log_path, (dir_.path() / "real-logs" / name).string());
  run_.config.log_dir = "no/such/dir";
  EXPECT_EQ(gather().local_log_path, "no/such/dir/" + name);

  // Absent: "./logs" of the working directory, resolved once it exists.
  run_.config.log_dir.reset();
  const fs::path old_cwd = fs::current_path();
  fs::current_path(dir_.path());
  const std::string before = gather().local_log_path;
  fs::create_directory(dir_.path() / "logs");
  const std::string after = gather().local_log_path;
  fs::current_path(old_cwd);
  EXPECT_EQ(before, "./logs/" + name);
  EXPECT_EQ(after, (dir_.path() / "logs" / name).string());
}

TEST_F(GatherTest, EarlyMorningEastOfUtcIsThePreviousDayInUtc) {
  LocalZone zone(shanghai());
  // 07:30 on 6 March in Shanghai is 23:30 on 5 March in UTC.
  run_.start = sys_days{2025y / March / 5} + 23h + 30min;
  GatheredValues g = gather();
  EXPECT_EQ(g.execution_timestamp, "2025-03-05T23:30:00Z");
  EXPECT_TRUE(g.local_log_path.ends_with("/qvx-updater.2025-03-05.log")) << g.local_log_path;
  EXPECT_EQ(compliance_report_path(run_.config.production_dir, run_.start),
            run_.config.production_dir / "compliance-report-20250306073000.txt");
  EXPECT_EQ(compliance_report_path("rel/prod", run_.start), fs::path("rel/prod/compliance-report-20250306073000.txt"));
}

// Writing into a real production directory, with the events captured.
class WriteReportTest : public GatherTest {
 protected:
  WriteReportTest() {
    run_.config.package_name = "App";
    run_.config.updater_sha256 = "digest";
    run_.start = sys_days{2025y / January / 2} + 3h + 4min + 5s;
  }
  fs::path expected_path() const { return compliance_report_path(run_.config.production_dir, run_.start); }
  std::vector<std::string> engine_messages() {
    std::vector<std::string> out;
    for (const auto& e : cap_->events()) {
      if (e.target == "engine") out.push_back(e.message);
    }
    return out;
  }

  log::Capture cap_;
};

TEST_F(WriteReportTest, WritesTheFileNamedAfterTheLocalStartTimeAndLogsItsPath) {
  LocalZone zone("UTC0");
  const mode_t old_mask = ::umask(022);
  write_file(expected_path(), std::string(20000, 'o'));  // an earlier report of the same second
  cap_->clear();
  write_compliance_report(run_.inputs());
  ::umask(old_mask);

  const fs::path path = expected_path();
  EXPECT_EQ(path, run_.config.production_dir / "compliance-report-20250102030405.txt");
  const std::string text = read_file(path);
  EXPECT_TRUE(text.starts_with(kRule + "\nAPPLICATION PATCH & COMPLIANCE SUMMARY REPORT\n")) << text;
  EXPECT_TRUE(has_line(text, "Target Application: App"));
  EXPECT_TRUE(text.ends_with("\n" + kRule + "\n"));
  EXPECT_EQ(text.find('o' + std::string(100, 'o')), std::string::npos) << "old content left behind";
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  EXPECT_EQ(engine_messages(),
            (std::vector<std::string>{"compliance summary report generated", "compliance report written"}));
  auto written = cap_->find("compliance report written");
  ASSERT_TRUE(written);
  auto field = written->field("path");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->kind(), log::ValueKind::Text);
  EXPECT_EQ(field->text(), path.string());

  auto spans = cap_->spans();
  auto span = std::ranges::find(spans, std::string("compliance_report_path"), &log::CapturedSpan::name);
  ASSERT_NE(span, spans.end());
  EXPECT_EQ(span->target, "engine");
  EXPECT_EQ(span->info.level, log::Level::Info);
  EXPECT_TRUE(span->info.has_bar);
  EXPECT_TRUE(span->entered);
  EXPECT_TRUE(span->closed);
}

TEST_F(WriteReportTest, MissingProductionDirLogsOnlyTheError) {
  run_.config.production_dir = dir_.path() / "not-yet";
  run_.checksum = "FAILED";
  run_.orphaned = "SKIPPED";
  run_.gaps = {stage_failure_gap(0)};
  write_compliance_report(run_.inputs());

  EXPECT_EQ(engine_messages(),
            (std::vector<std::string>{"compliance summary report generated", "failed to write compliance report"}));
  auto failed = cap_->find("failed to write compliance report");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->level, log::Level::Error);
  EXPECT_EQ(failed->text("error"), "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(run_.config.production_dir)) << "no directory may be created";
}

TEST_F(WriteReportTest, LinkAtTheReportNameIsNotWrittenThrough) {
  const fs::path outside = dir_.path() / "outside.txt";
  write_file(outside, "keep");
  fs::create_symlink(outside, expected_path());
  write_compliance_report(run_.inputs());

  EXPECT_EQ(read_file(outside), "keep");
  EXPECT_EQ(cap_->count("compliance report written"), 0u);
  EXPECT_EQ(cap_->count("failed to write compliance report"), 1u);
}

}  // namespace
}  // namespace qvx
