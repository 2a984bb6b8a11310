#include "launcher/patch_info.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::write_file;

// Packs files (path relative to the archive, content) with Info-ZIP's zip.
class PatchInfoTest : public ::testing::Test {
 protected:
  fs::path pack(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path src = tmp_.path() / fmt::format("src{}", n_);
    const fs::path zip = tmp_.path() / fmt::format("Patch-{}.zip", n_++);
    std::string members;
    for (const auto& [name, content] : files) {
      write_file(src / name, content);
      members += fmt::format(" '{}'", name);
    }
    testing_support::run_shell(fmt::format("cd '{}' && zip -q -X '{}'{}", src.string(), zip.string(), members));
    return zip;
  }

  TempDir tmp_{"qvx_patch_info"};
  int n_ = 0;
};

TEST_F(PatchInfoTest, VersionAndNoteFromTheRoot) {
  const PatchInfo info = readPatchInfo(pack({{"release.md", "# 5.1.2\n- fixes <b>\n"},
                                             {"version.txt", "# build\n\n! x\nversion = 1\nVERSION= \"5.1.2\" \n"
                                                             "version=9.9.9\n"},
                                             {"lib/a.jar", "x"}}));
  EXPECT_EQ(info.version, "5.1.2");
  EXPECT_EQ(info.releaseNote, "# 5.1.2\n- fixes <b>\n");
}

TEST_F(PatchInfoTest, EntriesBelowTheRootDoNotCount) {
  const PatchInfo info = readPatchInfo(pack({{"docs/release.md", "note"}, {"docs/version.txt", "version=1.0"}}));
  EXPECT_EQ(info.version, "");
  EXPECT_EQ(info.releaseNote, "");
}

TEST_F(PatchInfoTest, TheReleaseNoteIsCutAt2MiB) {
  const std::string big(3 * 1024 * 1024, 'n');
  const PatchInfo info = readPatchInfo(pack({{"RELEASE.MD", big}}));
  EXPECT_EQ(info.releaseNote.size(), kReleaseNoteCap);
}

TEST_F(PatchInfoTest, ALongLineBeforeTheVersionEndsTheEntry) {
  EXPECT_EQ(readPatchInfo(pack({{"version.txt", std::string(70000, 'x') + "\nversion=5.1.0\n"}})).version, "");
  // A long line after it changes nothing, nor does a last line without a
  // line feed.
  EXPECT_EQ(readPatchInfo(pack({{"version.txt", "version=5.1.0\n" + std::string(70000, 'x')}})).version, "5.1.0");
  EXPECT_EQ(readPatchInfo(pack({{"version.txt", "\r\nversion='5.1.1'"}})).version, "5.1.1");
}

TEST_F(PatchInfoTest, NotAZipOrMissingGivesEmptyFields) {
  write_file(tmp_.path() / "Patch-bad.zip", "not a zip archive at all");
  for (const fs::path& p : {tmp_.path() / "Patch-bad.zip", tmp_.path() / "missing.zip", tmp_.path()}) {
    const PatchInfo info = readPatchInfo(p);
    EXPECT_EQ(info.version, "") << p;
    EXPECT_EQ(info.releaseNote, "") << p;
  }
}

}  // namespace
}  // namespace qvx::launcher
