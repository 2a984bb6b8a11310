#include "core/staging.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::write_file;

class StagingTest : public ::testing::Test {
 protected:
  void touch(const fs::path& rel) { write_file(root_ / rel, "x"); }
  testing_support::TempDir tmp_{"staging_test"};
  const fs::path root_ = tmp_.path();
};

TEST_F(StagingTest, LatestSubdirIsTheGreatestDirectoryName) {
  struct Case {
    std::vector<std::string> dirs, files, dir_links;
    const char* expected;  // nullptr: "no staging subdirectory found"
  };
  const Case cases[] = {
      {{"20260101_120000", "20261218_093000", "20250101_000000"}, {}, {}, "20261218_093000"},
      {{"20261218_093000", "zzz"}, {}, {}, "zzz"},
      {{"abc", "abcd"}, {}, {}, "abcd"},  // a prefix sorts first
      {{"20260101_120000"}, {"zzz_file"}, {"zzz_link"}, "20260101_120000"},
      {{}, {"only_a_file"}, {"only_a_link"}, nullptr},
  };
  for (const auto& c : cases) {
    fs::path dir = root_ / "case";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& d : c.dirs) fs::create_directories(dir / d);
    for (const auto& f : c.files) write_file(dir / f, "x");
    fs::create_directories(root_ / "elsewhere");
    for (const auto& l : c.dir_links) fs::create_directory_symlink(root_ / "elsewhere", dir / l);
    auto r = latest_staging_subdir(dir);
    if (c.expected) {
      ASSERT_TRUE(r) << r.error();
      EXPECT_EQ(*r, dir / c.expected);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), "no staging subdirectory found");
    }
  }
}

TEST_F(StagingTest, LatestSubdirOfMissingDirIsTheSystemError) {
  auto r = latest_staging_subdir(root_ / "absent");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
}

TEST_F(StagingTest, CleanStagingRemovesEverythingButNotThroughLinks) {
  touch("staging/20260101_000000/QVXServer/lib/a.jar");
  touch("staging/older/b.txt");
  touch("outside/keep.txt");
  fs::create_directory_symlink(root_ / "outside", root_ / "staging/20260101_000000/escape");
  log::Capture cap;
  clean_staging(root_ / "staging");
  EXPECT_FALSE(fs::exists(root_ / "staging"));
  EXPECT_TRUE(fs::exists(root_ / "outside/keep.txt"));
  EXPECT_EQ(cap->count("staging directory cleaned up"), 1u);

  cap->clear();
  clean_staging(root_ / "staging");  // absent: nothing to say
  EXPECT_EQ(cap->count("staging directory cleaned up"), 0u);
}

TEST_F(StagingTest, CollectFilesListsEveryNonDirectoryAtAnyDepth) {
  touch("tree/a.txt");
  touch("tree/QVXServer/lib/b.jar");
  touch("tree/QVXServer/env/1.2.0/c.conf");
  fs::create_directories(root_ / "tree/empty");
  fs::create_symlink("a.txt", root_ / "tree/link");
  fs::create_directory_symlink(root_ / "tree/QVXServer", root_ / "tree/dirlink");
  auto files = collect_files(root_ / "tree");
  std::vector<fs::path> rel;
  for (const auto& f : files) rel.push_back(f.lexically_relative(root_ / "tree"));
  std::ranges::sort(rel);
  EXPECT_EQ(rel, (std::vector<fs::path>{"QVXServer/env/1.2.0/c.conf", "QVXServer/lib/b.jar", "a.txt", "dirlink",
                                        "link"}));
  EXPECT_TRUE(collect_files(root_ / "absent").empty());
}

}  // namespace
}  // namespace qvx
