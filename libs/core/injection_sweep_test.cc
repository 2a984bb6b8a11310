// Failure at every step of stages 3 and 4: whichever tree change fails, the
// run leaves production as it found it; the same for a termination signal
// at every change of stages 1 to 4. Also the fault-injection switch that
// makes this possible, and the installation's run lock.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/dir_handle.h"
#include "core/engine.h"
#include "core/extraction.h"
#include "core/rollback.h"
#include "core/test_support.h"
#include "core/workdirs.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::make_tar_gz;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::TempDir;

// ---------------------------------------------------------------------------
// The switch itself.

class FaultInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = *Dir::open(tmp_.path()); }
  void TearDown() override { fault_injection::disarm(); }

  TempDir tmp_{"fault_injection"};
  Dir dir_;
};

TEST_F(FaultInjectionTest, CountsChangesButNotReads) {
  fault_injection::reset_count();
  ASSERT_TRUE(dir_.create_dirs("a"));                      // mkdir
  ASSERT_TRUE(dir_.write_file_atomic("a/f", "text"));      // create, write, sync, rename, sync
  ASSERT_TRUE(dir_.copy_file("a/f", dir_, "a/g"));         // create, copy (twice: data, end), chmod
  ASSERT_TRUE(dir_.rename("a/g", dir_, "a/h"));            // rename
  ASSERT_TRUE(dir_.remove_file("a/h"));                    // unlink
  const std::uint64_t changes = fault_injection::changes_seen();
  EXPECT_EQ(changes, 1u + 5u + 4u + 1u + 1u);

  ASSERT_TRUE(dir_.read_file("a/f"));
  ASSERT_TRUE(dir_.list("a"));
  ASSERT_TRUE(dir_.stat("a/f"));
  ASSERT_TRUE(dir_.exists("a/none"));
  ASSERT_TRUE(dir_.open_dir("a"));
  EXPECT_EQ(fault_injection::changes_seen(), changes);
}

TEST_F(FaultInjectionTest, OnlyTheArmedChangeFails) {
  fault_injection::fail_nth_change(2);
  EXPECT_TRUE(dir_.create_dirs("one"));
  auto second = dir_.create_dirs("two");
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), "Input/output error (os error 5)");
  EXPECT_FALSE(fs::exists(tmp_.path() / "two"));
  EXPECT_TRUE(dir_.create_dirs("two")) << "a failure happens once";

  // The chosen errno, counted from the moment of arming, across a reset.
  ASSERT_TRUE(dir_.write_file_atomic("f", "x"));
  fault_injection::fail_nth_change(2, ENOSPC);
  ASSERT_TRUE(dir_.create_dirs("three"));
  fault_injection::reset_count();
  EXPECT_EQ(fault_injection::changes_seen(), 0u);
  auto removed = dir_.remove_file("f");
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error(), "No space left on device (os error 28)");

  fault_injection::fail_nth_change(1);
  fault_injection::disarm();
  EXPECT_TRUE(dir_.remove_file("f"));
}

// ---------------------------------------------------------------------------
// The run lock.

// Runs `check` in a forked child; its exit status, 0 meaning true.
int in_child(const std::function<bool()>& check) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(check() ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(RunLockTest, SecondRunIsRefusedWhileTheFirstHoldsTheLock) {
  TempDir tmp("run_lock");
  const fs::path prod = tmp.path() / "prod";
  fs::create_directories(prod);

  auto first = lock_installation(prod);
  ASSERT_TRUE(first) << first.error();
  ASSERT_TRUE(first->valid());
  EXPECT_EQ(in_child([&] {
              auto second = lock_installation(prod);
              return !second && second.error() == "another update is running on " + prod.string();
            }),
            0);

  *first = UniqueFd();
  EXPECT_EQ(in_child([&] {
              auto second = lock_installation(prod);
              return second && second->valid();
            }),
            0);
}

TEST(RunLockTest, AMissingInstallationHasNothingToLock) {
  TempDir tmp("run_lock");
  auto lock = lock_installation(tmp.path() / "not yet");
  ASSERT_TRUE(lock) << lock.error();
  EXPECT_FALSE(lock->valid());
}

// ---------------------------------------------------------------------------
// The sweep.

// One entry of a tree as the comparison sees it: type, permission bits and
// content (a link's target for a link).
struct Node {
  char type;
  mode_t mode;
  std::string content;
  bool operator==(const Node&) const = default;
};
using Tree = std::map<std::string, Node>;

// The compliance report is the run's own output, not part of the installation.
bool is_report_file(const std::string& name) {
  std::string lower;
  for (unsigned char c : name) lower.push_back(static_cast<char>(std::tolower(c)));
  return lower.find("compliance") != std::string::npos || lower.find("report") != std::string::npos;
}

void scan(const fs::path& dir, const std::string& prefix, Tree& out) {
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (prefix.empty() && (name == "patch" || is_report_file(name))) continue;
    const std::string rel = prefix + name;
    struct stat st {};
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0) << e.path();
    Node node{'?', static_cast<mode_t>(st.st_mode & 07777), {}};
    if (S_ISDIR(st.st_mode)) {
      node.type = 'd';
      scan(e.path(), rel + "/", out);
    } else if (S_ISREG(st.st_mode)) {
      node.type = 'f';
      node.content = read_file(e.path());
    } else if (S_ISLNK(st.st_mode)) {
      node.type = 'l';
      node.content = fs::read_symlink(e.path()).string();
    }
    out.emplace(rel, std::move(node));
  }
}

Tree scan(const fs::path& dir) {
  Tree out;
  scan(dir, "", out);
  return out;
}

// What differs between two trees, one line per path.
std::string differences(const Tree& want, const Tree& got) {
  std::string out;
  for (const auto& [path, node] : want) {
    auto it = got.find(path);
    if (it == got.end()) {
      out += fmt::format("  missing: {}\n", path);
    } else if (it->second != node) {
      out += fmt::format("  changed: {} ({} {:o} -> {} {:o})\n", path, node.type, node.mode, it->second.type,
                         it->second.mode);
    }
  }
  for (const auto& [path, node] : got) {
    if (!want.contains(path)) out += fmt::format("  extra: {}\n", path);
  }
  return out;
}

// What an installation holds beyond its plain files, and how its package
// is packed.
enum class Variant {
  Plain,
  // A configuration file that is a link to another file of the product, a
  // product file that is a link out of production, a link in the current
  // version directory.
  Links,
  // The package packed as `tar -C dir -czf p.tar.gz .`: every name "./...".
  DotNames,
};

std::string variant_name(const ::testing::TestParamInfo<Variant>& info) {
  switch (info.param) {
    case Variant::Plain: return "Plain";
    case Variant::Links: return "Links";
    case Variant::DotNames: return "DotNames";
  }
  return "Unknown";
}

// An installation with a versioned server and a plain agent, and a package
// that touches every kind of file in it.
struct Installation {
  TempDir tmp{"injection_sweep"};
  fs::path prod = tmp.path() / "prod";
  UpdaterConfig config;

  explicit Installation(Variant variant = Variant::Plain) {
    put_file(prod / "app.conf", "port=8080\nname=prod\n");
    put_file(prod / "QVXServer/bin/run.sh", "#!/bin/sh\necho server 5.1\n", 0755);
    put_file(prod / "QVXServer/lib/lib-1.2.jar", "jar 1.2");
    put_file(prod / "QVXServer/lib/util.jar", "util", 0600);
    put_file(prod / "QVXServer/cfg/server.properties", "a=1\nb=2\n", 0640);
    put_file(prod / "QVXServer/env/current.version", "current=5.1.0\n");
    put_file(prod / "QVXServer/env/5.1.0/bin/server", "server 5.1.0", 0755);
    put_file(prod / "QVXServer/env/5.1.0/lib/core-2.0.jar", "core 2.0");
    put_file(prod / "QVXAgent/bin/run.sh", "#!/bin/sh\necho agent 1\n", 0750);
    put_file(prod / "QVXAgent/agent.properties", "x=1\n");
    fs::create_directories(prod / "QVXAgent/empty");

    const fs::path pkg = tmp.path() / "pkg";
    put_file(pkg / "app.conf", "port=9090\nextra=1\n");
    put_file(pkg / "QVXServer/bin/run.sh", "#!/bin/sh\necho server 5.2\n", 0755);
    put_file(pkg / "QVXServer/lib/lib-1.3.jar", "jar 1.3");
    put_file(pkg / "QVXServer/cfg/server.properties", "b=3\nc=4\n");
    put_file(pkg / "QVXServer/env/5.2.0/bin/server", "server 5.2.0", 0755);
    put_file(pkg / "QVXServer/env/5.2.0/lib/core-2.1.jar", "core 2.1");
    put_file(pkg / "QVXServer/env/5.2.0/plugins/audit.jar", "audit");
    put_file(pkg / "QVXAgent/bin/run.sh", "#!/bin/sh\necho agent 2\n", 0750);
    put_file(pkg / "QVXAgent/bin/helper.sh", "#!/bin/sh\necho helper\n", 0755);
    put_file(pkg / "QVXAgent/agent.properties", "x=2\ny=3\n");
    if (variant == Variant::Links) {
      put_file(prod / "QVXAgent/cfg/real.properties", "r=1\n");
      fs::create_symlink("real.properties", prod / "QVXAgent/cfg/alias.properties");
      // Relative, so that every installation has the same link.
      fs::create_symlink("../../../opt/tool.sh", prod / "QVXAgent/bin/tool.sh");
      put_file(tmp.path() / "opt/tool.sh", "outside\n", 0755);
      fs::create_symlink("server", prod / "QVXServer/env/5.1.0/bin/current");
      put_file(pkg / "QVXAgent/cfg/alias.properties", "r=2\ns=3\n");
      put_file(pkg / "QVXAgent/bin/tool.sh", "#!/bin/sh\necho tool 2\n", 0755);
    }
    const fs::path archive = tmp.path() / "patch-5.2.0.tar.gz";
    if (variant == Variant::DotNames) {
      testing_support::run_shell(fmt::format("tar -C '{}' -czf '{}' .", pkg.string(), archive.string()));
    } else {
      make_tar_gz(archive, pkg, {"app.conf", "QVXServer", "QVXAgent"});
    }

    config.package_path = archive;
    config.production_dir = prod;
    config.staging_dir = tmp.path() / "staging";
    config.backup_dir = tmp.path() / "backup";
  }
};

// The bodies of this build, with stage 3's start and stage 4's end marked:
// `at_merge` runs before the merge, `after_replace` after the replacement.
StageBodies sweep_bodies(std::function<void()> at_merge, std::function<void()> after_replace) {
  StageBodies b = default_stage_bodies();
  auto merge = b.merge;
  b.merge = [merge, at_merge](const fs::path& a, const fs::path& s, const fs::path& p, bool dry,
                              const RootDirs& roots, FileOpList& ops, OperationalDirs& d) {
    at_merge();
    return merge(a, s, p, dry, roots, ops, d);
  };
  auto replace = b.replace;
  b.replace = [replace, after_replace](const UpdaterConfig& c, const SharedProgress& pr, log::Span& bar,
                                       OperationalDirs& d, const RootDirs& roots, FileOpList& ops) {
    auto r = replace(c, pr, bar, d, roots, ops);
    after_replace();
    return r;
  };
  return b;
}

// The warnings and errors of a run, for a failure message.
std::string troubles(log::CaptureLayer& cap) {
  std::string out;
  for (const auto& e : cap.events()) {
    if (e.level != log::Level::Error && e.level != log::Level::Warn) continue;
    out += fmt::format("  [{}] {}: {}", e.target, e.message, e.text("error"));
    if (auto p = e.field("path")) out += " path=" + p->plain();
    out += "\n";
  }
  return out;
}

class InjectionSweepTest : public ::testing::TestWithParam<Variant> {};

INSTANTIATE_TEST_SUITE_P(Installations, InjectionSweepTest,
                         ::testing::Values(Variant::Plain, Variant::Links, Variant::DotNames), variant_name);

TEST_P(InjectionSweepTest, EveryFailedChangeLeavesProductionAsItWas) {
  // The normal run: how many changes stages 3 and 4 make, and where it ends.
  std::uint64_t changes = 0;
  Tree before, after;
  {
    Installation inst(GetParam());
    before = scan(inst.prod);
    log::Capture cap;
    StageBodies bodies = sweep_bodies([] { fault_injection::reset_count(); },
                                      [&] { changes = fault_injection::changes_seen(); });
    PatchResult result = run_update(inst.config, new_progress_state(), false, bodies);
    ASSERT_EQ(result, PatchResult::Success) << troubles(*cap);
    after = scan(inst.prod);

    EXPECT_EQ(read_file(inst.prod / "QVXServer/env/current.version"), "current=5.2.0\n");
    EXPECT_EQ(read_file(inst.prod / "QVXServer/env/5.2.0/bin/server"), "server 5.2.0");
    EXPECT_EQ(read_file(inst.prod / "QVXServer/env/5.2.0/lib/core-2.1.jar"), "core 2.1");
    EXPECT_FALSE(fs::exists(inst.prod / "QVXServer/env/5.2.0/lib/core-2.0.jar"));
    EXPECT_EQ(read_file(inst.prod / "QVXServer/env/5.2.0/plugins/audit.jar"), "audit");
    EXPECT_EQ(read_file(inst.prod / "QVXServer/env/5.1.0/lib/core-2.0.jar"), "core 2.0");
    EXPECT_EQ(read_file(inst.prod / "QVXServer/lib/lib-1.3.jar"), "jar 1.3");
    EXPECT_FALSE(fs::exists(inst.prod / "QVXServer/lib/lib-1.2.jar"));
    EXPECT_EQ(read_file(inst.prod / "QVXServer/bin/run.sh"), "#!/bin/sh\necho server 5.2\n");
    EXPECT_EQ(read_file(inst.prod / "QVXAgent/bin/run.sh"), "#!/bin/sh\necho agent 2\n");
    EXPECT_EQ(read_file(inst.prod / "QVXAgent/bin/helper.sh"), "#!/bin/sh\necho helper\n");
    EXPECT_NE(read_file(inst.prod / "app.conf"), before.at("app.conf").content);
    EXPECT_NE(read_file(inst.prod / "QVXServer/cfg/server.properties"),
              before.at("QVXServer/cfg/server.properties").content);
    if (GetParam() == Variant::Links) {
      EXPECT_EQ(after.at("QVXAgent/cfg/alias.properties").type, 'l');
      EXPECT_NE(after.at("QVXAgent/cfg/real.properties"), before.at("QVXAgent/cfg/real.properties"));
      EXPECT_EQ(after.at("QVXAgent/bin/tool.sh").type, 'f');
      EXPECT_EQ(read_file(inst.tmp.path() / "opt/tool.sh"), "outside\n");
      EXPECT_EQ(after.at("QVXServer/env/5.2.0/bin/current").type, 'l');
    }
  }
  std::printf("injection points: %llu\n", static_cast<unsigned long long>(changes));
  ASSERT_GT(changes, 0u);

  for (std::uint64_t n = 1; n <= changes; ++n) {
    SCOPED_TRACE(fmt::format("change {} of {}", n, changes));
    Installation inst(GetParam());
    ASSERT_EQ(scan(inst.prod), before);
    log::Capture cap;
    StageBodies bodies = sweep_bodies([n] { fault_injection::fail_nth_change(n); }, [] {});
    PatchResult result = run_update(inst.config, new_progress_state(), false, bodies);
    fault_injection::disarm();
    // A failure the run could absorb must still end where a normal run does.
    const Tree& want = result == PatchResult::Success ? after : before;
    const std::string diff = differences(want, scan(inst.prod));
    EXPECT_TRUE(diff.empty()) << "change " << n << " failing, result " << static_cast<int>(result)
                              << ", production differs:\n"
                              << diff << "events:\n"
                              << troubles(*cap);
  }
}

// A failed migration rolls back everything stages 3 and 4 did.
TEST_P(InjectionSweepTest, FailedMigrationLeavesProductionAsItWas) {
  Installation inst(GetParam());
  const Tree before = scan(inst.prod);
  inst.config.db_url = "postgres://qvx@127.0.0.1:1/none";
  inst.config.migration_sql = "select 1;";
  log::Capture cap;
  StageBodies bodies = sweep_bodies([] {}, [] {});
  bodies.migrate = [](const std::string&, const std::string&, bool) -> Status {
    return std::unexpected("migration SQL failed: ERROR:  relation \"t\" does not exist");
  };
  EXPECT_EQ(run_update(inst.config, new_progress_state(), false, bodies), PatchResult::Migration);
  EXPECT_EQ(cap->count("rollback failed"), 0u) << troubles(*cap);
  const std::string diff = differences(before, scan(inst.prod));
  EXPECT_TRUE(diff.empty()) << diff << troubles(*cap);
}

// ---------------------------------------------------------------------------
// A termination signal at every change.

// Where each stage's changes end, counted from the start of stage 1:
// ends[s] is the count after stage s (1 to 4).
using StageEnds = std::array<std::uint64_t, 5>;

// The bodies of this build, counting changes into `ends`; `at_backup` runs
// once the count has started. The unpacking runs beside the backup and
// starts its changes only once the count has. The rollback raises a second
// signal before it begins, as an impatient operator would send one.
StageBodies counting_bodies(StageEnds& ends, std::function<void()> at_backup) {
  StageBodies b = default_stage_bodies();
  auto counting = std::make_shared<std::latch>(1);
  auto backup = b.backup;
  b.backup = [backup, at_backup, counting, &ends](const UpdaterConfig& c, const RootDirs& roots, OperationalDirs& d) {
    fault_injection::reset_count();
    at_backup();
    counting->count_down();
    auto r = backup(c, roots, d);
    ends[1] = fault_injection::changes_seen();
    return r;
  };
  auto extract = b.extract;
  b.extract = [extract, counting, &ends](const UpdaterConfig& c, OperationalDirs& d) {
    counting->wait();
    auto r = extract(c, d);
    ends[2] = fault_injection::changes_seen();
    return r;
  };
  auto merge = b.merge;
  b.merge = [merge, &ends](const fs::path& a, const fs::path& s, const fs::path& p, bool dry, const RootDirs& roots,
                           FileOpList& ops, OperationalDirs& d) {
    auto r = merge(a, s, p, dry, roots, ops, d);
    ends[3] = fault_injection::changes_seen();
    return r;
  };
  auto replace = b.replace;
  b.replace = [replace, &ends](const UpdaterConfig& c, const SharedProgress& pr, log::Span& bar, OperationalDirs& d,
                               const RootDirs& roots, FileOpList& ops) {
    auto r = replace(c, pr, bar, d, roots, ops);
    ends[4] = fault_injection::changes_seen();
    return r;
  };
  auto rollback = b.rollback;
  b.rollback = [rollback](const FileOpList& manifest, const fs::path& backup_dir, OperationalDirs& d) {
    ::raise(SIGTERM);
    return rollback(manifest, backup_dir, d);
  };
  return b;
}

// The text of the one compliance report the run left in production.
std::string report_in(const fs::path& prod) {
  std::string out;
  int found = 0;
  for (const auto& e : fs::directory_iterator(prod)) {
    if (!e.path().filename().string().starts_with("compliance-report-")) continue;
    out = read_file(e.path());
    ++found;
  }
  EXPECT_EQ(found, 1) << "compliance reports in " << prod;
  return out;
}

TEST(InjectionSweepTest, EverySignalledChangeLeavesProductionAsItWas) {
  StageEnds ends{};
  Tree before;
  {
    Installation inst;
    before = scan(inst.prod);
    log::Capture cap;
    ASSERT_EQ(run_update(inst.config, new_progress_state(), false, counting_bodies(ends, [] {})),
              PatchResult::Success)
        << troubles(*cap);
  }
  // Stages 1 and 2 run side by side: a change of either may come first, and
  // a signal at one ends whichever of them sees it first.
  ASSERT_GT(ends[1], 0u) << "stage 1 makes no change";
  ASSERT_GT(ends[2], 0u) << "stage 2 makes no change";
  ends[2] = std::max(ends[1], ends[2]);
  for (std::size_t s = 3; s <= 4; ++s) ASSERT_GT(ends[s], ends[s - 1]) << "stage " << s << " makes no change";

  for (std::uint64_t n = 1; n <= ends[4]; ++n) {
    std::size_t stage = 2;
    while (n > ends[stage]) ++stage;
    SCOPED_TRACE(fmt::format("SIGTERM at change {} of {}, in stage {}", n, ends[4], stage == 2 ? "1 or 2" : std::to_string(stage)));
    Installation inst;
    log::Capture cap;
    StageEnds unused{};
    PatchResult result = run_update(inst.config, new_progress_state(), false,
                                    counting_bodies(unused, [n] { fault_injection::raise_at_nth_change(n, SIGTERM); }));
    fault_injection::disarm();

    EXPECT_EQ(result, stage == 4 ? PatchResult::Destructive : PatchResult::PreFlight) << troubles(*cap);
    auto failed = cap->find("step failed");
    ASSERT_TRUE(failed.has_value()) << troubles(*cap);
    if (stage == 2) {
      EXPECT_TRUE(failed->text("step") == "1" || failed->text("step") == "2") << failed->text("step");
    } else {
      EXPECT_EQ(failed->text("step"), std::to_string(stage));
    }
    EXPECT_NE(failed->text("error").find("interrupted by signal SIGTERM"), std::string::npos) << failed->text("error");
    EXPECT_EQ(cap->count("rollback failed"), 0u) << troubles(*cap);
    const std::string diff = differences(before, scan(inst.prod));
    EXPECT_TRUE(diff.empty()) << "production differs:\n" << diff << "events:\n" << troubles(*cap);
    if (failed->text("step") == "1") {
      EXPECT_TRUE(fs::is_empty(inst.config.staging_dir)) << "the unpacking's folder is removed after a failed stage 1";
    } else if (stage == 2 || stage == 3) {
      EXPECT_FALSE(fs::exists(inst.config.staging_dir)) << "staging is removed after a failed stage " << stage;
    }
    const std::string report = report_in(inst.prod);
    if (stage == 4) {
      EXPECT_NE(report.find("OVERALL STATUS: [ROLLED_BACK]"), std::string::npos) << report;
      EXPECT_NE(report.find("Rollback Restoration: [SUCCESSFUL]"), std::string::npos) << report;
    } else {
      EXPECT_NE(report.find("OVERALL STATUS: [ATTENTION_REQUIRED]"), std::string::npos) << report;
    }
  }

  // Stage 5 makes no change without a database: the signal that came after
  // stage 4 is seen as the stage begins, and stage 4 is undone.
  Installation inst;
  log::Capture cap;
  StageBodies bodies = sweep_bodies([] {}, [] { ::raise(SIGTERM); });
  EXPECT_EQ(run_update(inst.config, new_progress_state(), false, bodies), PatchResult::Migration);
  auto failed = cap->find("step failed");
  ASSERT_TRUE(failed.has_value()) << troubles(*cap);
  EXPECT_EQ(failed->text("step"), "5");
  EXPECT_EQ(failed->text("error"), "interrupted by signal SIGTERM");
  const std::string diff = differences(before, scan(inst.prod));
  EXPECT_TRUE(diff.empty()) << "production differs:\n" << diff << troubles(*cap);
  EXPECT_NE(report_in(inst.prod).find("Rollback Restoration: [SUCCESSFUL]"), std::string::npos);
}

}  // namespace
}  // namespace qvx
