#include "core/leftovers.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::event_lines;
using testing_support::read_file;
using testing_support::tree_listing;
using testing_support::write_file;

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A production tree below a temporary folder, with a folder beside it that
// links from production point into.
class LeftoversTest : public ::testing::Test {
 protected:
  // `ahead`: through a walk begun before, as the run begins it.
  void sweep(bool dry_run, bool ahead = false) {
    auto dir = Dir::open(prod_);
    ASSERT_TRUE(dir) << dir.error();
    if (ahead) {
      LeftoverScan scan(prod_, {});
      scan.finish(*dir, prod_, dry_run, {});
    } else {
      remove_leftover_temp_files(*dir, prod_, dry_run);
    }
  }

  // The engine's events, sorted: the walk's order is the listing's.
  std::vector<std::string> events() { return sorted(event_lines(*cap_, "engine")); }

  log::Capture cap_;
  testing_support::TempDir tmp_{"leftovers_test"};
  const fs::path prod_ = tmp_.path() / "prod";
  const fs::path outside_ = tmp_.path() / "outside";
};

TEST_F(LeftoversTest, RemovesOnlyRegularFilesOfTheTemporaryNameAnywhereInTheTree) {
  struct Name {
    std::string rel;
    bool leftover;
  };
  const Name names[] = {
      {temp_file_name("qvxserver.conf"), true},
      {"QVXServer/cfg/" + temp_file_name("server.properties"), true},
      {"QVXServer/cfg/.server.properties.tmp.4242.0", true},
      {"QVXServer/lib/a/b/..hidden.conf.tmp.7.123", true},  // the leaf is ".hidden.conf"
      {"QVXServer/lib/.x.tmp.1.tmp.2.3", true},
      {"QVXServer/cfg/" + temp_file_name(std::string(300, 'n')), true},  // the leaf cut to fit
      {"QVXServer/cfg/server.properties.tmp.4242.0", false},  // no leading dot
      {"QVXServer/cfg/.tmp.4242.0", false},                   // no leaf
      {"QVXServer/cfg/.a.tmp.4242", false},                   // no counter
      {"QVXServer/cfg/.a.tmp.4242.0.bak", false},             // not at the end
      {"QVXServer/cfg/.a.tmp.42x.0", false},
      {"QVXServer/cfg/.a.tmp..0", false},
      {"QVXServer/cfg/.a.tmp.0042.0", false},  // no process id is written so
      {"QVXServer/cfg/.a.TMP.4242.0", false},
  };
  for (auto [dry_run, ahead] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::string(dry_run ? "dry run" : "run") + (ahead ? ", walked ahead" : ""));
    fs::remove_all(prod_);
    fs::remove_all(outside_);
    for (const auto& n : names) write_file(prod_ / n.rel, "content of " + n.rel);
    // Named like leftovers but no regular files: a link to a file, a folder,
    // a FIFO. A link to a folder outside must not be walked, nor a link to a
    // folder inside walked a second time.
    write_file(outside_ / "target.txt", "precious");
    write_file(outside_ / "sub" / ".y.tmp.1.0", "outside");
    fs::create_symlink(outside_ / "target.txt", prod_ / "QVXServer/cfg/.link.tmp.1.0");
    write_file(prod_ / "QVXServer/.dir.tmp.1.0/keep.txt", "kept");
    ASSERT_EQ(::mkfifo((prod_ / "QVXServer/.fifo.tmp.1.0").c_str(), 0600), 0);
    fs::create_directory_symlink(outside_ / "sub", prod_ / "QVXServer/outlink");
    fs::create_directory_symlink("cfg", prod_ / "QVXServer/inlink");

    auto expected = tree_listing(prod_);
    std::vector<std::string> expected_events;
    for (const auto& n : names) {
      if (!n.leftover) continue;
      if (!dry_run) expected.erase(n.rel);
      expected_events.push_back(std::string(dry_run ? "[dry-run] " : "") +
                                "removing leftover temporary file path=" + (prod_ / n.rel).string());
    }
    const auto outside_before = tree_listing(outside_);
    cap_->clear();

    sweep(dry_run, ahead);
    EXPECT_EQ(tree_listing(prod_), expected);
    EXPECT_EQ(tree_listing(outside_), outside_before);
    EXPECT_EQ(events(), sorted(expected_events));
    for (const auto& e : cap_->events()) EXPECT_EQ(e.level, log::Level::Warn) << e.message;
  }
}

// The staging and backup directories may lie inside production (their
// default place): what a snapshot kept stays kept, whatever its name.
TEST_F(LeftoversTest, TheStagingAndBackupFoldersAreNotEntered) {
  const std::string leftover = temp_file_name("app.conf");
  write_file(prod_ / leftover, "left over");
  write_file(prod_ / "patch/backup/20250101_000000" / leftover, "a copy the snapshot keeps");
  write_file(prod_ / "patch/staging/20250101_000000" / leftover, "staged");
  auto dir = Dir::open(prod_);
  auto backup = Dir::open(prod_ / "patch/backup");
  auto staging = Dir::open(prod_ / "patch/staging");
  ASSERT_TRUE(dir && backup && staging);
  remove_leftover_temp_files(*dir, prod_, false, {&*staging, &*backup});
  EXPECT_FALSE(fs::exists(prod_ / leftover));
  EXPECT_EQ(read_file(prod_ / "patch/backup/20250101_000000" / leftover), "a copy the snapshot keeps");
  EXPECT_EQ(read_file(prod_ / "patch/staging/20250101_000000" / leftover), "staged");
}

// A walk begun before the run opened its folders: they may be there from the
// start, or made while the walk goes on (it may then have gone into them,
// and the folder it walked may even have been replaced): what they hold
// stays either way, and the leftovers elsewhere go.
TEST_F(LeftoversTest, AWalkBegunEarlyPassesOverTheFoldersOfTheRun) {
  const std::string leftover = temp_file_name("app.conf");
  for (const char* when : {"before the walk", "during the walk", "production replaced"}) {
    SCOPED_TRACE(when);
    fs::remove_all(tmp_.path());
    for (int i = 0; i < 200; ++i) write_file(prod_ / fmt::format("m{}/sub/{}", i, leftover), "left over");
    const fs::path backup = prod_ / "patch/backup", staging = prod_ / "patch/staging";
    auto fill = [&] {
      write_file(backup / "20250101_000000" / leftover, "a copy the snapshot keeps");
      write_file(staging / "20250101_000000" / leftover, "staged");
    };
    if (std::string_view(when) == "before the walk") fill();
    LeftoverScan scan(prod_, {staging, backup});
    if (std::string_view(when) != "before the walk") fill();
    if (std::string_view(when) == "production replaced") {
      fs::rename(prod_, tmp_.path() / "old-prod");
      fs::create_directories(prod_);
      fs::rename(tmp_.path() / "old-prod/patch", prod_ / "patch");
      write_file(prod_ / "m0" / leftover, "left over in the new one");
    }
    auto dir = Dir::open(prod_);
    auto b = Dir::open(backup);
    auto st = Dir::open(staging);
    ASSERT_TRUE(dir && b && st);
    scan.finish(*dir, prod_, false, {&*st, &*b});
    EXPECT_EQ(read_file(backup / "20250101_000000" / leftover), "a copy the snapshot keeps");
    EXPECT_EQ(read_file(staging / "20250101_000000" / leftover), "staged");
    for (const auto& [path, what] : tree_listing(prod_)) {
      EXPECT_FALSE(path.ends_with(leftover) && !path.starts_with("patch/")) << path << " is left";
    }
  }
}

TEST_F(LeftoversTest, AFileThatCannotBeRemovedIsLoggedAndTheOthersStillGo) {
  for (const char* folder : {"a", "b", "c"}) write_file(prod_ / folder / ".x.conf.tmp.99.0", "x");
  fault_injection::fail_nth_change(1, EACCES);  // the first removal, whichever folder it is in
  sweep(false);
  fault_injection::disarm();
  std::vector<log::CapturedEvent> errors;
  for (const auto& e : cap_->events()) {
    if (e.level == log::Level::Error) errors.push_back(e);
  }
  ASSERT_EQ(errors.size(), 1u);
  const auto& error = errors[0];
  EXPECT_EQ(error.message, "failed to remove leftover temporary file");
  EXPECT_EQ(error.text("error"), "Permission denied (os error 13)");
  std::size_t left = 0;
  for (const char* folder : {"a", "b", "c"}) left += fs::exists(prod_ / folder / ".x.conf.tmp.99.0");
  EXPECT_EQ(left, 1u);
  EXPECT_TRUE(fs::exists(fs::path(error.text("path"))));
}

// Runs `check` in a forked child; its exit status, 0 meaning true.
int in_child(const std::function<bool()>& check) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(check() ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(LeftoversTest, AFolderThatCannotBeListedIsLoggedAndTheWalkGoesOn) {
  const std::vector<std::string> open_folders = {"f1", "f2", "f3", "f4"};
  for (const auto& f : open_folders) write_file(prod_ / f / ".x.conf.tmp.99.0", "x");
  write_file(prod_ / "locked" / ".x.conf.tmp.99.0", "x");
  // Everyone may walk and remove, except in "locked". Root reads every
  // folder, so the walk runs as nobody in a child process then.
  for (const auto& f : open_folders) fs::permissions(prod_ / f, fs::perms::all);
  fs::permissions(prod_, fs::perms::all);
  fs::permissions(prod_ / "locked", fs::perms::none);
  auto dir = Dir::open(prod_);
  ASSERT_TRUE(dir) << dir.error();

  EXPECT_EQ(in_child([&] {
              if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                std::perror("dropping to nobody");
                return false;
              }
              remove_leftover_temp_files(*dir, prod_, false);
              std::vector<std::string> expected = {"failed to list folder for leftover temporary files path=" +
                                                   (prod_ / "locked").string() +
                                                   " error=Permission denied (os error 13)"};
              for (const auto& f : open_folders) {
                expected.push_back("removing leftover temporary file path=" + (prod_ / f / ".x.conf.tmp.99.0").string());
              }
              const auto seen = events();
              if (seen == sorted(expected)) return true;
              for (const auto& line : seen) std::fprintf(stderr, "event: %s\n", line.c_str());
              return false;
            }),
            0);
  fs::permissions(prod_ / "locked", fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(prod_ / "locked" / ".x.conf.tmp.99.0"));
  for (const auto& f : open_folders) EXPECT_FALSE(fs::exists(prod_ / f / ".x.conf.tmp.99.0")) << f;
}

// A folder of many more subfolders than the process may hold open at once
// is walked all the same: the walk holds handles by depth, not by width.
TEST_F(LeftoversTest, AWideFolderIsWalkedUnderALowLimitOfOpenFiles) {
  constexpr int kFolders = 300;
  for (int i = 0; i < kFolders; ++i) write_file(prod_ / "wide" / std::to_string(i) / "deep" / ".x.conf.tmp.9.0", "x");
  auto dir = Dir::open(prod_);
  ASSERT_TRUE(dir) << dir.error();
  EXPECT_EQ(in_child([&] {
              const struct rlimit low = {64, 64};
              if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return false;
              remove_leftover_temp_files(*dir, prod_, false);
              return cap_->count("failed to list folder for leftover temporary files") == 0 &&
                     cap_->count("removing leftover temporary file") == kFolders;
            }),
            0);
  for (int i = 0; i < kFolders; ++i) EXPECT_FALSE(fs::exists(prod_ / "wide" / std::to_string(i) / "deep" / ".x.conf.tmp.9.0"));
}

}  // namespace
}  // namespace qvx
