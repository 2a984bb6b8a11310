#include "core/versioned_env.h"

#include <unistd.h>

#include <cerrno>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/io_error.h"
#include "core/test_support.h"
#include "core/version_record.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::mode_of;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::tree_listing;

// The paths of the non-directories below `root`, in order.
std::vector<std::string> files(const fs::path& root) {
  std::map<std::string, std::string> all = tree_listing(root);
  std::vector<std::string> out;
  for (const auto& [rel, desc] : all) {
    if (!fs::is_directory(fs::symlink_status(root / rel))) out.push_back(rel);
  }
  return out;
}

// A run's trees: production configured through a link (so that reports
// must show the configured form, not the canonical one), a staging
// subfolder, and a snapshot folder in backup. The product is "QVXAgent".
class VersionedEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_.path() / "prod-real");
    fs::create_directory_symlink("prod-real", tmp_.path() / "prod");
    config_.staging_dir = tmp_.path() / "staging";
    config_.backup_dir = tmp_.path() / "backup";
    config_.production_dir = tmp_.path() / "prod";
    auto dirs = open_operational_dirs(config_);
    ASSERT_TRUE(dirs) << dirs.error();
    dirs_ = std::move(*dirs);
    sub_ = dirs_.staging_root / "20250101_000000";
    snapshot_ = config_.backup_dir / "20250101_000000";
    fs::create_directories(sub_);
  }

  fs::path env() const { return config_.production_dir / "QVXAgent" / "env"; }
  fs::path record() const { return env() / "current.version"; }
  fs::path patch_env() const { return sub_ / "QVXAgent" / "env"; }
  fs::path snapshot_record() const { return snapshot_ / "QVXAgent" / "env" / "current.version"; }

  // Installs `version` as the active one, its record copied into the
  // snapshot as the backup stage would.
  void install(const std::string& version) {
    fs::create_directories(env() / version);
    put_file(record(), "current=" + version + "\n");
    put_file(snapshot_record(), "current=" + version + "\n");
  }

  std::expected<void, std::string> update(const std::string& current) { return update(current, snapshot_); }
  std::expected<void, std::string> update(const std::string& current, const std::optional<fs::path>& snapshot) {
    return update_versioned_env("QVXAgent", config_.production_dir / "QVXAgent", current, sub_, snapshot, ops_,
                                dirs_);
  }

  // The entries of env whose names start with the record's temporary name.
  std::vector<std::string> temp_records() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(env())) {
      std::string name = e.path().filename().string();
      if (name.starts_with("current.version.")) out.push_back(name);
    }
    return out;
  }

  TempDir tmp_{"versioned_env_test"};
  UpdaterConfig config_;
  OperationalDirs dirs_;
  fs::path sub_;
  fs::path snapshot_;
  FileOpList ops_;
};

TEST_F(VersionedEnv, BuildsTheNewVersionBesideTheCurrentOneAndSwitchesTheRecord) {
  struct Case {
    std::string current;
    std::string next;
  };
  // 1.10 > 1.9 only as numbers; 2.0-rc1 > 2.0 only as text.
  for (const Case& c : {Case{"1.9", "1.10"}, Case{"2.0", "2.0-rc1"}}) {
    SCOPED_TRACE(c.next);
    fs::remove_all(config_.production_dir / "QVXAgent");
    fs::remove_all(sub_ / "QVXAgent");
    ops_.clear();
    install(c.current);
    const fs::path cur = env() / c.current;
    put_file(cur / "bin" / "run.sh", "old run\n", 0755);
    put_file(cur / "conf" / "app.conf", "a=1\n", 0640);
    put_file(cur / "lib" / "a.jar", "A");
    fs::create_directory_symlink("bin", cur / "latest");
    const auto current_before = tree_listing(cur);

    put_file(patch_env() / c.next / "bin" / "run.sh", "new run\n", 0750);
    put_file(patch_env() / c.next / "lib" / "b.jar", "B");
    put_file(patch_env() / "README", "loose files beside the version are ignored");

    log::Capture cap;
    auto r = update(c.current);
    ASSERT_TRUE(r) << r.error();

    const fs::path next = env() / c.next;
    EXPECT_EQ(read_file(record()), "current=" + c.next + "\n");
    EXPECT_EQ(read_current_version(dirs_.production, "QVXAgent"), c.next);
    EXPECT_TRUE(temp_records().empty());
    EXPECT_FALSE(fs::exists(env() / "README"));
    EXPECT_EQ(tree_listing(cur), current_before);

    EXPECT_EQ(read_file(next / "bin" / "run.sh"), "new run\n");
    EXPECT_EQ(mode_of(next / "bin" / "run.sh"), 0750u);
    EXPECT_EQ(read_file(next / "conf" / "app.conf"), "a=1\n");
    EXPECT_EQ(mode_of(next / "conf" / "app.conf"), 0640u);
    EXPECT_EQ(read_file(next / "lib" / "b.jar"), "B");
    // A link of the version is part of it, copied as the link.
    ASSERT_TRUE(fs::is_symlink(next / "latest"));
    EXPECT_EQ(fs::read_symlink(next / "latest"), "bin");
    // Moved, not copied: staging and production share a file system here,
    // and each staged file is placed once.
    EXPECT_FALSE(fs::exists(patch_env() / c.next / "lib" / "b.jar"));

    const FileOpList want = {
        {next / "bin" / "run.sh", std::nullopt, FileOpKind::New},
        {next / "conf" / "app.conf", std::nullopt, FileOpKind::New},
        {next / "latest", std::nullopt, FileOpKind::New},
        {next / "lib" / "a.jar", std::nullopt, FileOpKind::New},
        {next / "bin" / "run.sh", cur / "bin" / "run.sh", FileOpKind::Replaced},
        {next / "lib" / "b.jar", std::nullopt, FileOpKind::New},
    };
    EXPECT_EQ(ops_, want);

    auto done = cap->find("versioned-env update complete");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->target, "versioned_env");
    EXPECT_EQ(done->text("subdir"), "QVXAgent");
    EXPECT_EQ(done->text("current_version"), c.current);
    EXPECT_EQ(done->text("new_version"), c.next);
  }
}

TEST_F(VersionedEnv, RefusesAnOlderPackageAndSkipsAnEqualOne) {
  struct Case {
    std::string current;
    std::string next;
    bool equal;
  };
  const Case cases[] = {
      {"1.0.0", "1.0", false},  // the shorter list is less
      {"1.10", "1.9", false},
      {"5.0.9-rc", "5.0.10", false},  // compared as text
      {"1.2", "1.2", true},
      {"1.2", "01.+2", true},  // the same numbers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    fs::remove_all(config_.production_dir / "QVXAgent");
    fs::remove_all(sub_ / "QVXAgent");
    ops_.clear();
    install(c.current);
    put_file(env() / c.current / "lib" / "a.jar", "A");
    put_file(patch_env() / c.next / "lib" / "a.jar", "changed");
    const auto before = tree_listing(env());

    log::Capture cap;
    auto r = update(c.current);
    if (c.equal) {
      EXPECT_TRUE(r) << r.error();
      auto skip = cap->find("versioned-env: patch version equals current version, skipping env update");
      ASSERT_TRUE(skip);
      EXPECT_EQ(skip->text("subdir"), "QVXAgent");
      EXPECT_EQ(skip->text("version"), c.current);
    } else {
      EXPECT_EQ(r.error(), fmt::format("versioned-env: patch version {} is older than current version {}; "
                                       "downgrade not supported",
                                       c.next, c.current));
    }
    EXPECT_EQ(tree_listing(env()), before);
    EXPECT_TRUE(ops_.empty());
  }
}

TEST_F(VersionedEnv, ThePackageEnvMustHoldExactlyOneVersionDirectory) {
  struct Case {
    const char* name;
    void (*stage)(const fs::path& patch_env);
    std::string error;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "versioned-env: patch env dir does not exist: {}"},
      {"files and a link only",
       [](const fs::path& p) {
         put_file(p / "2.0", "a file named like a version");
         fs::create_directories(p.parent_path() / "elsewhere");
         fs::create_directory_symlink("../elsewhere", p / "3.0");
       },
       "versioned-env: no version directory found under {}"},
      {"two versions",
       [](const fs::path& p) {
         fs::create_directories(p / "2.0");
         fs::create_directories(p / "2.1");
       },
       "versioned-env: multiple version directories found under {}"},
  };
  install("1.0");
  const auto before = tree_listing(env());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(sub_ / "QVXAgent");
    fs::create_directories(sub_ / "QVXAgent");
    c.stage(patch_env());
    if (std::string_view(c.name) != "missing") fs::create_directories(patch_env());
    auto r = update("1.0");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), fmt::format(fmt::runtime(c.error), patch_env().string()));
    EXPECT_EQ(tree_listing(env()), before);
  }
}

TEST_F(VersionedEnv, AnExistingTargetVersionIsLeftAloneAndRefused) {
  install("1.0");
  fs::create_directories(patch_env() / "1.1");
  for (bool dangling_link : {false, true}) {
    SCOPED_TRACE(dangling_link);
    fs::remove_all(env() / "1.1");
    if (dangling_link) {
      fs::create_directory_symlink("gone", env() / "1.1");
    } else {
      put_file(env() / "1.1" / "keep.txt", "from an earlier attempt");
    }
    const auto before = tree_listing(env());
    auto r = update("1.0");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "versioned-env: target version directory already exists: " + (env() / "1.1").string());
    EXPECT_EQ(tree_listing(env()), before);
  }
}

TEST_F(VersionedEnv, AStagedReleaseSupersedesTheOtherReleaseOfItsName) {
  install("1.0");
  put_file(env() / "1.0" / "lib" / "lib-2.0.jar", "two-oh");
  put_file(patch_env() / "1.1" / "lib" / "lib-2.1.jar", "two-one");

  auto r = update("1.0");
  ASSERT_TRUE(r) << r.error();

  const fs::path next_lib = env() / "1.1" / "lib";
  EXPECT_FALSE(fs::exists(next_lib / "lib-2.0.jar"));
  EXPECT_EQ(read_file(next_lib / "lib-2.1.jar"), "two-one");
  EXPECT_EQ(read_file(env() / "1.0" / "lib" / "lib-2.0.jar"), "two-oh");
  const FileOpList want = {
      {next_lib / "lib-2.0.jar", std::nullopt, FileOpKind::New},
      {next_lib / "lib-2.1.jar", env() / "1.0" / "lib" / "lib-2.0.jar", FileOpKind::Replaced},
  };
  EXPECT_EQ(ops_, want);
}

TEST_F(VersionedEnv, AFailedOverlayRemovesTheNewVersionAndRestoresTheRecord) {
  enum class Snap { Given, NotGiven, WithoutRecord };
  for (Snap snap : {Snap::Given, Snap::NotGiven, Snap::WithoutRecord}) {
    SCOPED_TRACE(static_cast<int>(snap));
    fs::remove_all(config_.production_dir / "QVXAgent");
    fs::remove_all(snapshot_);
    ops_.clear();
    install("1.0");
    // Distinct from production's, so that a restore is visible.
    put_file(snapshot_record(), "current=1.0\n# snapshot\n");
    if (snap == Snap::WithoutRecord) fs::remove(snapshot_record());
    put_file(env() / "1.0" / "bin" / "a.sh", "a");
    fs::create_directories(env() / "1.0" / "bin" / "tool");  // in the way of the staged file
    put_file(patch_env() / "1.1" / "bin" / "tool", "tool");

    log::Capture cap;
    auto r = update("1.0", snap == Snap::NotGiven ? std::optional<fs::path>() : std::optional(snapshot_));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(),
              "versioned-env overlay: non-regular-file at target " + (env() / "1.1" / "bin" / "tool").string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(env() / "1.1")));
    EXPECT_TRUE(fs::is_directory(env() / "1.0" / "bin" / "tool"));
    EXPECT_EQ(read_file(record()), snap == Snap::Given ? "current=1.0\n# snapshot\n" : "current=1.0\n");
    EXPECT_EQ(cap->count("backup current.version not found, cannot restore"),
              snap == Snap::WithoutRecord ? 1u : 0u);
    if (snap == Snap::WithoutRecord) {
      EXPECT_EQ(cap->find("backup current.version not found, cannot restore")->text("path"),
                snapshot_record().string());
    }
  }
}

TEST_F(VersionedEnv, AFailedRecordSwitchCleansUpAndKeepsTheOldRecord) {
  const std::string tmp_name = fmt::format("current.version.{}", ::getpid());
  struct Case {
    const char* name;
    bool block_temp;  // else block the record itself
    std::string error;
  };
  const Case cases[] = {
      {"temp name taken", true, "failed to write temp current.version: " + io_error_text(EISDIR)},
      {"record is a directory", false, "failed to rename current.version: " + io_error_text(EISDIR)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(config_.production_dir / "QVXAgent");
    install("1.0");
    put_file(env() / "1.0" / "a.txt", "a");
    put_file(patch_env() / "1.1" / "b.txt", "b");
    if (c.block_temp) {
      put_file(env() / tmp_name / "x", "in the way");
    } else {
      fs::remove(record());
      put_file(record() / "x", "in the way");
    }

    log::Capture cap;
    auto r = update("1.0");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.error);
    EXPECT_FALSE(fs::exists(env() / "1.1"));
    if (c.block_temp) {
      EXPECT_EQ(read_file(record()), "current=1.0\n");
    } else {
      EXPECT_TRUE(temp_records().empty());
      EXPECT_EQ(read_file(record() / "x"), "in the way");
      EXPECT_TRUE(cap->find("failed to restore current.version from backup"));
    }
  }
}

TEST_F(VersionedEnv, AMissingCurrentVersionDirectoryGivesOnlyThePackageFiles) {
  put_file(record(), "current=1.0\n");
  put_file(patch_env() / "1.1" / "lib" / "x.jar", "x");

  auto r = update("1.0");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(files(env() / "1.1"), std::vector<std::string>{"lib/x.jar"});
  EXPECT_EQ(read_file(record()), "current=1.1\n");
}

TEST_F(VersionedEnv, AVersionNameWithABlankIsRecordedAndNoLongerCounts) {
  install("1.0");
  put_file(patch_env() / "2.0 beta" / "a.txt", "a");

  auto r = update("1.0");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(read_file(record()), "current=2.0 beta\n");
  EXPECT_EQ(read_file(env() / "2.0 beta" / "a.txt"), "a");
  EXPECT_EQ(read_current_version(dirs_.production, "QVXAgent"), std::nullopt);
}

TEST_F(VersionedEnv, NeverFollowsAPathOutOfItsRoot) {
  const fs::path outside = tmp_.path() / "outside";
  put_file(outside / "lib" / "keep.jar", "outside");
  put_file(outside / "env" / "current.version", "current=1.0\n");
  fs::create_directories(outside / "env" / "1.0");

  // A link in the current version is copied as the link; a staged file
  // below it is never written through it, and the update stops undone.
  install("1.0");
  fs::create_directory_symlink(outside / "lib", env() / "1.0" / "lib");
  put_file(patch_env() / "1.1" / "lib" / "keep.jar", "staged");
  const auto outside_before = tree_listing(outside);
  const auto env_before = tree_listing(env());
  auto r = update("1.0");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), fmt::format("versioned-env overlay: {} is a symbolic link; not written through",
                                   (env() / "1.1" / "lib").string()));
  EXPECT_EQ(tree_listing(env()), env_before);
  EXPECT_EQ(tree_listing(outside), outside_before);

  // An env folder that is a link out of production.
  fs::remove_all(config_.production_dir / "QVXAgent");
  fs::create_directories(config_.production_dir / "QVXAgent");
  fs::create_directory_symlink(outside / "env", env());
  r = update("1.0");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "QVXAgent/env/1.1: path leads outside its directory");
  EXPECT_EQ(tree_listing(outside), outside_before);

  // A product directory, or a staging folder, that lies elsewhere.
  r = update_versioned_env("QVXAgent", outside, "1.0", sub_, snapshot_, ops_, dirs_);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "prefix not found");
  EXPECT_EQ(tree_listing(outside), outside_before);
  const fs::path foreign = tmp_.path() / "foreign";
  fs::create_directories(foreign / "QVXAgent" / "env" / "1.1");
  r = update_versioned_env("QVXAgent", config_.production_dir / "QVXAgent", "1.0", foreign, snapshot_, ops_,
                           dirs_);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), foreign.string() + ": path leads outside its directory");
  EXPECT_EQ(tree_listing(outside), outside_before);
}

}  // namespace
}  // namespace qvx
