#include "core/rollback.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dir_handle.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::mode_of;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::TempDir;

constexpr const char* kSnap = "20250102_090000";

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::ranges::sort(out);
  return out;
}

// A production tree and a backup directory with the run's handles on them.
class RollbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prod_);
    fs::create_directories(backup_);
    dirs_.production_dir = prod_;
    dirs_.production_root = fs::canonical(prod_);
    dirs_.production = *Dir::open(prod_);
    dirs_.backup = *Dir::open(backup_);
    // The snapshot the run made; the copies below are put into it.
    dirs_.snapshot.emplace(kSnap);
    ASSERT_TRUE(dirs_.snapshot->open(dirs_.backup));
  }

  // Empties the run's snapshot, keeping the folder the run made.
  void empty_snapshot() {
    for (const auto& e : fs::directory_iterator(backup_ / kSnap)) fs::remove_all(e.path());
  }
  void TearDown() override { fault_injection::disarm(); }

  fs::path prod(const fs::path& rel) const { return prod_ / rel; }
  fs::path snap(const fs::path& rel, const char* name = kSnap) const { return backup_ / name / rel; }

  std::expected<FileOpList, std::string> rollback(const FileOpList& manifest) {
    return run_rollback(manifest, backup_, dirs_);
  }

  // `kept`: the run put the original's copy into its snapshot (as the file
  // replacement and a merge that rewrites a file do).
  static FileOp replaced(const fs::path& path, const fs::path& original, bool kept = false) {
    return FileOp{path, original, FileOpKind::Replaced, kept};
  }
  static FileOp added(const fs::path& path) { return FileOp{path, std::nullopt, FileOpKind::New}; }
  static FileOp restored(const fs::path& path, const fs::path& original) {
    return FileOp{path, original, FileOpKind::Restored};
  }
  static FileOp removed(const fs::path& path) { return FileOp{path, std::nullopt, FileOpKind::Removed}; }

  TempDir tmp_{"rollback"};
  fs::path prod_ = tmp_.path() / "prod";
  fs::path backup_ = tmp_.path() / "backup";
  OperationalDirs dirs_;
};

TEST_F(RollbackTest, PurgesNewFilesAndRestoresReplacedOnes) {
  put_file(prod("app.conf"), "merged\n");
  put_file(prod("QVXAgent/bin/tool.sh"), "new tool\n");
  put_file(snap("app.conf"), "before\n", 0600);
  log::Capture cap;

  auto result = rollback({replaced(prod("app.conf"), prod("app.conf")), added(prod("QVXAgent/bin/tool.sh"))});

  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, (FileOpList{restored(prod("app.conf"), prod("app.conf")),
                                 removed(prod("QVXAgent/bin/tool.sh"))}));
  EXPECT_EQ(read_file(prod("app.conf")), "before\n");
  EXPECT_EQ(mode_of(prod("app.conf")), 0600);
  EXPECT_FALSE(fs::exists(prod("QVXAgent/bin/tool.sh")));
  EXPECT_FALSE(fs::exists(snap("app.conf"))) << "the copy is moved back, not copied";

  EXPECT_EQ(cap->messages(), (std::vector<std::string>{"disaster recovery: halting forward progression",
                                                       "restored", "purging deployed file",
                                                       "FATAL: deployment failure - system restored to baseline"}));
  EXPECT_EQ(cap->find("restored")->text("path"), prod("app.conf").string());
  EXPECT_EQ(cap->find("purging deployed file")->text("path"), prod("QVXAgent/bin/tool.sh").string());
  EXPECT_EQ(cap->find("FATAL: deployment failure - system restored to baseline")->level, log::Level::Error);
  EXPECT_EQ(cap->find("restored")->target, "rollback");
}

TEST_F(RollbackTest, SupersededReleaseComesBackAndItsSuccessorGoes) {
  put_file(prod("QVXServer/lib/lib-1.3.jar"), "1.3");
  put_file(snap("QVXServer/lib/lib-1.2.jar"), "1.2", 0640);

  auto result = rollback({replaced(prod("QVXServer/lib/lib-1.3.jar"), prod("QVXServer/lib/lib-1.2.jar"))});

  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result,
            FileOpList{restored(prod("QVXServer/lib/lib-1.3.jar"), prod("QVXServer/lib/lib-1.2.jar"))});
  EXPECT_EQ(names_in(prod("QVXServer/lib")), std::vector<std::string>{"lib-1.2.jar"});
  EXPECT_EQ(read_file(prod("QVXServer/lib/lib-1.2.jar")), "1.2");
  EXPECT_EQ(mode_of(prod("QVXServer/lib/lib-1.2.jar")), 0640);
}

// Two products with a file of one name, both replaced: each gets its own
// copy back, whatever order the snapshot lists them in.
TEST_F(RollbackTest, SameNamedFilesComeBackFromTheirOwnPaths) {
  put_file(prod("QVXServer/bin/run.sh"), "server new", 0755);
  put_file(prod("QVXAgent/bin/run.sh"), "agent new", 0755);
  put_file(snap("QVXServer/bin/run.sh"), "server old", 0755);
  put_file(snap("QVXAgent/bin/run.sh"), "agent old", 0700);

  auto result = rollback({replaced(prod("QVXAgent/bin/run.sh"), prod("QVXAgent/bin/run.sh")),
                          replaced(prod("QVXServer/bin/run.sh"), prod("QVXServer/bin/run.sh"))});

  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(result->size(), 2u);
  EXPECT_EQ(read_file(prod("QVXServer/bin/run.sh")), "server old");
  EXPECT_EQ(read_file(prod("QVXAgent/bin/run.sh")), "agent old");
  EXPECT_EQ(mode_of(prod("QVXAgent/bin/run.sh")), 0700);
}

// A copy saved from another path is not the original's copy, even with its
// name. A release whose original cannot come back stays deployed, the
// rollback says it is incomplete, and the other entries are still undone.
TEST_F(RollbackTest, WhatCannotBeRestoredIsNotDeleted) {
  put_file(prod("QVXAgent/bin/run.sh"), "agent new");
  put_file(prod("QVXAgent/lib/lib-1.3.jar"), "1.3");
  put_file(prod("QVXAgent/bin/extra"), "extra");
  put_file(snap("QVXServer/bin/run.sh"), "server old");
  put_file(snap("QVXServer/lib/lib-1.2.jar"), "server 1.2");
  log::Capture cap;

  auto result = rollback({replaced(prod("QVXAgent/bin/run.sh"), prod("QVXAgent/bin/run.sh")),
                          replaced(prod("QVXAgent/lib/lib-1.3.jar"), prod("QVXAgent/lib/lib-1.2.jar")),
                          added(prod("QVXAgent/bin/extra"))});

  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "rollback incomplete: 1 file(s) could not be restored");
  EXPECT_EQ(read_file(prod("QVXAgent/bin/run.sh")), "agent new");
  EXPECT_EQ(read_file(prod("QVXAgent/lib/lib-1.3.jar")), "1.3");
  EXPECT_FALSE(fs::exists(prod("QVXAgent/lib/lib-1.2.jar")));
  EXPECT_FALSE(fs::exists(prod("QVXAgent/bin/extra")));
  EXPECT_EQ(read_file(snap("QVXServer/bin/run.sh")), "server old");
  EXPECT_EQ(read_file(snap("QVXServer/lib/lib-1.2.jar")), "server 1.2");

  EXPECT_EQ(cap->count("rollback could not restore file"), 1u);
  auto err = cap->find("rollback could not restore file");
  EXPECT_EQ(err->level, log::Level::Error);
  EXPECT_EQ(err->text("path"), prod("QVXAgent/lib/lib-1.2.jar").string());
  EXPECT_EQ(cap->count("backup file not found, skipping restore"), 2u);
  EXPECT_EQ(cap->count("FATAL: deployment failure - system restored to baseline"), 0u);
}

// The records of a versioned environment: copies into the new version
// directory (one already removed by the stage), and a release in it derived
// from one that stays in the current version directory.
TEST_F(RollbackTest, NewVersionFilesGoWhileTheCurrentVersionStays) {
  put_file(prod("QVXServer/env/5.1.0/lib/lib-2.0.jar"), "2.0");
  put_file(prod("QVXServer/env/5.2.0/bin/run.sh"), "copied");
  put_file(prod("QVXServer/env/5.2.0/lib/lib-2.1.jar"), "2.1");
  fs::create_directories(snap("QVXServer/env"));

  auto result = rollback({added(prod("QVXServer/env/5.2.0/bin/run.sh")),
                          added(prod("QVXServer/env/5.2.0/lib/lib-2.0.jar")),
                          replaced(prod("QVXServer/env/5.2.0/lib/lib-2.1.jar"),
                                   prod("QVXServer/env/5.1.0/lib/lib-2.0.jar"))});

  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, FileOpList{removed(prod("QVXServer/env/5.2.0/bin/run.sh"))});
  EXPECT_FALSE(fs::exists(prod("QVXServer/env/5.2.0/lib/lib-2.1.jar")));
  EXPECT_EQ(read_file(prod("QVXServer/env/5.1.0/lib/lib-2.0.jar")), "2.0");
}

// The merge keeps a copy only of a file it rewrites: one it left alone has
// none and stays as it is, without making the rollback fail.
TEST_F(RollbackTest, FileInPlaceWithoutCopyStays) {
  put_file(prod("app.conf"), "unchanged");
  auto result = rollback({replaced(prod("app.conf"), prod("app.conf"))});

  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(result->empty());
  EXPECT_EQ(read_file(prod("app.conf")), "unchanged");
}

// Copies come from the run's own snapshot alone: folders of other runs or
// of the operator, whatever their names, are never restored from.
TEST_F(RollbackTest, OnlyTheRunsOwnSnapshotIsRestoredFrom) {
  put_file(prod("app.conf"), "merged");
  put_file(prod("QVXServer/bin/run.sh"), "new run");
  put_file(snap("app.conf"), "own copy");
  put_file(snap("app.conf", "20991231_235959"), "stale copy of a later name");
  put_file(snap("QVXServer/bin/run.sh", "zzz-manual"), "operator's copy");

  auto result = rollback({replaced(prod("app.conf"), prod("app.conf"), true),
                          replaced(prod("QVXServer/bin/run.sh"), prod("QVXServer/bin/run.sh"), true)});

  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "rollback incomplete: 1 file(s) could not be restored");
  EXPECT_EQ(read_file(prod("app.conf")), "own copy");
  EXPECT_EQ(read_file(prod("QVXServer/bin/run.sh")), "new run");
  EXPECT_EQ(read_file(snap("app.conf", "20991231_235959")), "stale copy of a later name");
  EXPECT_EQ(read_file(snap("QVXServer/bin/run.sh", "zzz-manual")), "operator's copy");
}

// A record whose copy the run kept must be restored from it: a copy gone
// missing is a failed restore, never a silent skip, in every form.
TEST_F(RollbackTest, AMissingKeptCopyIsAFailedRestore) {
  struct Case {
    const char* what;
    FileOp op;
    std::vector<std::string> deployed;  // files that must stay as the run left them
  };
  const Case cases[] = {
      {"in place", replaced(prod("QVXServer/bin/run.sh"), prod("QVXServer/bin/run.sh"), true),
       {"QVXServer/bin/run.sh"}},
      {"superseded release", replaced(prod("QVXServer/lib/lib-1.3.jar"), prod("QVXServer/lib/lib-1.2.jar"), true),
       {"QVXServer/lib/lib-1.3.jar"}},
      {"merged configuration", replaced(prod("QVXServer/cfg/a.conf"), prod("QVXServer/cfg/a.conf"), true),
       {"QVXServer/cfg/a.conf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(prod_ / "QVXServer");
    empty_snapshot();
    for (const auto& rel : c.deployed) put_file(prod(rel), "deployed");
    log::Capture cap;

    auto result = rollback({c.op});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "rollback incomplete: 1 file(s) could not be restored");
    for (const auto& rel : c.deployed) EXPECT_EQ(read_file(prod(rel)), "deployed") << rel;
    auto err = cap->find("rollback could not restore file");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->level, log::Level::Error);
    EXPECT_EQ(err->text("path"), c.op.original->string());
    EXPECT_EQ(cap->count("FATAL: deployment failure - system restored to baseline"), 0u);
  }
}

// A link the run set aside comes back as the link, with its target as it
// was, also one that points out of production.
TEST_F(RollbackTest, ALinkComesBackAsALink) {
  put_file(prod("QVXServer/bin/run.sh"), "deployed");
  fs::create_directories(snap("QVXServer/bin"));
  fs::create_symlink("/opt/elsewhere/run.sh", snap("QVXServer/bin/run.sh"));

  auto result = rollback({replaced(prod("QVXServer/bin/run.sh"), prod("QVXServer/bin/run.sh"), true)});

  ASSERT_TRUE(result) << result.error();
  ASSERT_TRUE(fs::is_symlink(prod("QVXServer/bin/run.sh")));
  EXPECT_EQ(fs::read_symlink(prod("QVXServer/bin/run.sh")), "/opt/elsewhere/run.sh");
}

// A run that made no snapshot kept no copies: its new files still go, a file
// it did not rewrite stays, and one it should have kept a copy of fails.
TEST_F(RollbackTest, WithoutTheRunsSnapshotOnlyNewFilesArePurged) {
  dirs_.snapshot.emplace("20250103_000000");  // named, never made
  put_file(snap("app.conf"), "a folder of another run");
  struct Case {
    bool kept;
    bool succeeds;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.kept);
    put_file(prod("app.conf"), "merged");
    put_file(prod("QVXAgent/bin/tool.sh"), "new");

    auto result = rollback({replaced(prod("app.conf"), prod("app.conf"), c.kept), added(prod("QVXAgent/bin/tool.sh"))});

    EXPECT_EQ(result.has_value(), c.succeeds);
    if (!result) {
      EXPECT_EQ(result.error(), "rollback incomplete: 1 file(s) could not be restored");
    }
    EXPECT_EQ(read_file(prod("app.conf")), "merged");
    EXPECT_FALSE(fs::exists(prod("QVXAgent/bin/tool.sh")));
  }
}

// A link inside production, or a path outside it, never takes a deletion or
// a restore elsewhere.
TEST_F(RollbackTest, NeverActsOutsideProduction) {
  const fs::path outside = tmp_.path() / "outside";
  put_file(outside / "run.sh", "outside run");
  put_file(outside / "agent.conf", "outside conf");
  fs::create_directories(prod("QVXAgent"));
  fs::create_directory_symlink(outside, prod("QVXAgent/bin"));
  put_file(snap("QVXAgent/bin/agent.conf"), "saved conf");

  auto result = rollback({added(prod("QVXAgent/bin/run.sh")),
                          replaced(prod("QVXAgent/bin/agent.conf"), prod("QVXAgent/bin/agent.conf")),
                          added(outside / "run.sh")});

  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "rollback incomplete: 3 file(s) could not be restored");
  EXPECT_EQ(read_file(outside / "run.sh"), "outside run");
  EXPECT_EQ(read_file(outside / "agent.conf"), "outside conf");
  EXPECT_EQ(read_file(snap("QVXAgent/bin/agent.conf")), "saved conf");
}

// Whichever change of the undo fails, production keeps one of the two
// releases, and the failure is reported; with none failing, the old one is back.
TEST_F(RollbackTest, InjectedFailureNeverLeavesProductionWithoutTheFile) {
  for (std::uint64_t n = 1;; ++n) {
    SCOPED_TRACE(n);
    fs::remove_all(prod_ / "QVXServer");
    empty_snapshot();
    put_file(prod("QVXServer/lib/lib-1.3.jar"), "1.3");
    put_file(snap("QVXServer/lib/lib-1.2.jar"), "1.2");
    put_file(prod("QVXServer/bin/new.sh"), "new");

    fault_injection::fail_nth_change(n);
    auto result = rollback({replaced(prod("QVXServer/lib/lib-1.3.jar"), prod("QVXServer/lib/lib-1.2.jar"), true),
                            added(prod("QVXServer/bin/new.sh"))});
    fault_injection::disarm();

    const bool has_old = fs::exists(prod("QVXServer/lib/lib-1.2.jar"));
    const bool has_new = fs::exists(prod("QVXServer/lib/lib-1.3.jar"));
    EXPECT_TRUE(has_old || has_new);
    if (has_old) {
      EXPECT_EQ(read_file(prod("QVXServer/lib/lib-1.2.jar")), "1.2");
    }
    if (result) {
      EXPECT_TRUE(has_old && !has_new);
      EXPECT_FALSE(fs::exists(prod("QVXServer/bin/new.sh")));
      EXPECT_GT(n, 1u) << "the first change at least must have failed";
      break;
    }
    EXPECT_EQ(result.error(), "rollback incomplete: 1 file(s) could not be restored");
    ASSERT_LT(n, 20u) << "the undo never succeeded";
  }
}

class PostRollbackCleanupTest : public RollbackTest {};

TEST_F(PostRollbackCleanupTest, SwitchedVersionsGoBackAndOthersStay) {
  // Switched by the run from 1.0 to 1.1.
  put_file(prod("QVXServer/env/1.0/bin/run.sh"), "1.0");
  put_file(prod("QVXServer/env/1.1/bin/run.sh"), "1.1");
  put_file(prod("QVXServer/env/current.version"), "current=1.1\n");
  put_file(snap("QVXServer/env/current.version"), "current=1.0\n", 0640);
  // Not touched by the package: no snapshot record.
  put_file(prod("QVXAgent/env/2.0/agent.jar"), "agent");
  put_file(prod("QVXAgent/env/current.version"), "current=2.0\n");
  // Touched, but still at the snapshot's version.
  put_file(prod("QVXTools/env/3.0/tool"), "tool");
  put_file(prod("QVXTools/env/current.version"), "current=3.0\n");
  put_file(snap("QVXTools/env/current.version"), " current=3.0 \r\n");
  // A snapshot record that names no version proves nothing.
  put_file(prod("QVXWeb/env/4.0/web"), "web");
  put_file(prod("QVXWeb/env/4.1/web"), "web");
  put_file(prod("QVXWeb/env/current.version"), "current=4.1\n");
  put_file(snap("QVXWeb/env/current.version"), "current=\n");
  // Unversioned.
  put_file(prod("QVXPlain/bin/run.sh"), "plain");
  // A folder of the operator's with a later name and a stale record: not
  // this run's, so it is never read.
  put_file(snap("QVXAgent/env/current.version", "zzz-old"), "current=1.0\n");
  log::Capture cap;

  post_rollback_cleanup(prod_, backup_, dirs_);

  EXPECT_EQ(names_in(prod("QVXServer/env")), (std::vector<std::string>{"1.0", "current.version"}));
  EXPECT_EQ(read_file(prod("QVXServer/env/current.version")), "current=1.0\n");
  EXPECT_EQ(mode_of(prod("QVXServer/env/current.version")), 0640);
  EXPECT_EQ(read_file(prod("QVXServer/env/1.0/bin/run.sh")), "1.0");

  EXPECT_EQ(names_in(prod("QVXAgent/env")), (std::vector<std::string>{"2.0", "current.version"}));
  EXPECT_EQ(read_file(prod("QVXAgent/env/current.version")), "current=2.0\n");
  EXPECT_EQ(read_file(prod("QVXTools/env/current.version")), "current=3.0\n");
  EXPECT_EQ(names_in(prod("QVXWeb/env")), (std::vector<std::string>{"4.0", "4.1", "current.version"}));
  EXPECT_EQ(read_file(prod("QVXWeb/env/current.version")), "current=4.1\n");
  EXPECT_EQ(read_file(prod("QVXPlain/bin/run.sh")), "plain");

  auto events = cap->events();
  EXPECT_EQ(std::ranges::count(events, log::Level::Warn, &log::CapturedEvent::level), 2);
  auto missing = cap->find("backup current.version not found during post-rollback");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->target, "engine");
  EXPECT_EQ(missing->text("path"), snap("QVXAgent/env/current.version").string());
  auto unusable = cap->find("failed to restore current.version during post-rollback");
  ASSERT_TRUE(unusable);
  EXPECT_EQ(unusable->text("path"), prod("QVXWeb/env/current.version").string());
}

}  // namespace
}  // namespace qvx
