#include "core/versioned_names.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::TempDir;
using testing_support::write_file;

const VersionedFileRegex& regex() {
  static const VersionedFileRegex compiled = [] {
    auto r = versioned_file_regex();
    if (!r) throw std::runtime_error(r.error());
    return std::move(*r);
  }();
  return compiled;
}

struct NameCase {
  std::string file_name;
  std::optional<VersionedName> parts;
};

TEST(VersionedNameTest, SplitsNamesLikeABacktrackingEngine) {
  const std::vector<NameCase> cases = {
      {"lib-1.2.3.jar", VersionedName{"lib", "1.2.3", ".jar"}},
      // Greedy version, shortest extension that still fits.
      {"app-core-2.0.tar.gz", VersionedName{"app-core", "2.0.tar", ".gz"}},
      {"lib-1.2.jar.bak", VersionedName{"lib", "1.2.jar", ".bak"}},
      {"lib-1.2-SNAPSHOT.jar", VersionedName{"lib", "1.2-SNAPSHOT", ".jar"}},
      {"commons_io-2.11.0.jar", VersionedName{"commons_io", "2.11.0", ".jar"}},
      // The name stops where a hyphen is followed by digit, dot, digit.
      {"a-b-1.2-3.4.jar", VersionedName{"a-b", "1.2-3.4", ".jar"}},
      {"x-1-2.3.jar", VersionedName{"x-1", "2.3", ".jar"}},
      {"LIB-1.0.JAR", VersionedName{"LIB", "1.0", ".JAR"}},
      // Unicode letters and decimal digits count as \w and \d.
      {"bibliothèque-1.0.jar", VersionedName{"bibliothèque", "1.0", ".jar"}},
      {"lib-\u0661.\u0662.jar", VersionedName{"lib", "\u0661.\u0662", ".jar"}},
      {"lib-1.2.\u0663.jar", VersionedName{"lib", "1.2.\u0663", ".jar"}},
      // ...but the extension class is ASCII only.
      {"lib-1.0.jär", std::nullopt},
      {"lib-1.2.\u0663", std::nullopt},
      {"tool.jar", std::nullopt},
      {"lib-1.jar", std::nullopt},
      {"lib-1.2", std::nullopt},
      {"-1.2.jar", std::nullopt},
      {"lib-.2.jar", std::nullopt},
      {"my lib-1.2.jar", std::nullopt},
      {"lib-1.2.jar ", std::nullopt},
      // "$" is the end of the name, not the place before a final newline.
      {"lib-1.2.jar\n", std::nullopt},
      {"lib-1.2\xff.jar", std::nullopt},
      {"lib\xc3-1.2.jar", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(match_versioned_name(regex(), c.file_name), c.parts) << c.file_name;
  }
}

TEST(VersionedNameTest, LongNamesThatAlmostMatchFailQuickly) {
  std::string name = "a";
  for (int i = 0; i < 60; ++i) name += "-1.1";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(match_versioned_name(regex(), name + "!"), std::nullopt);
  EXPECT_EQ(match_versioned_name(regex(), name + ".jar"), (VersionedName{"a", name.substr(2), ".jar"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(VersionedNameTest, AMovedFromPatternMatchesNothing) {
  auto a = versioned_file_regex();
  ASSERT_TRUE(a);
  VersionedFileRegex b = std::move(*a);
  EXPECT_FALSE(a->valid());
  EXPECT_EQ(match_versioned_name(*a, "lib-1.2.jar"), std::nullopt);
  EXPECT_TRUE(match_versioned_name(b, "lib-1.2.jar"));
}

// A production tree below a temporary directory and its handle.
class SupersededTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prod_);
    auto dir = Dir::open(prod_);
    ASSERT_TRUE(dir) << dir.error();
    root_ = std::move(*dir);
  }

  void file(const std::string& rel) { write_file(prod_ / rel, rel); }
  void link(const std::string& rel, const fs::path& target) {
    fs::create_directories((prod_ / rel).parent_path());
    fs::create_symlink(target, prod_ / rel);
  }
  std::expected<fs::path, std::string> find(const fs::path& dir, std::string_view name) {
    return find_superseded_versions(root_, dir, name, regex());
  }

  TempDir tmp_{"superseded_test"};
  fs::path prod_ = tmp_.path() / "production";
  Dir root_;
};

TEST_F(SupersededTest, FindsTheCounterpartOfAStagedFile) {
  struct Case {
    std::vector<std::string> files;  // below lib/
    std::string staged;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {{"lib-1.2.jar"}, "lib-1.3.jar", "lib/lib-1.2.jar"},
      {{"lib-2.0.jar"}, "lib-1.3.jar", "lib/lib-2.0.jar"},
      {{"lib-1.2.war"}, "lib-1.3.jar", "lib/lib-1.3.jar"},
      {{"libx-1.2.jar", "lib-1.2.jar.bak"}, "lib-1.3.jar", "lib/lib-1.3.jar"},
      {{"lib-1.3.jar", "lib-1.2.jar"}, "lib-1.3.jar", "lib/lib-1.3.jar"},
      {{"tool.jar"}, "tool.jar", "lib/tool.jar"},
      {{"tool-1.0.jar"}, "tool.jar", "lib/tool.jar"},
      {{"app-core-1.9.tar.gz"}, "app-core-2.0.tar.gz", "lib/app-core-1.9.tar.gz"},
      {{}, "lib-1.3.jar", "lib/lib-1.3.jar"},
  };
  for (const auto& c : cases) {
    fs::remove_all(prod_ / "lib");
    fs::create_directories(prod_ / "lib");
    for (const auto& f : c.files) file("lib/" + f);
    auto found = find("lib", c.staged);
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(*found, c.expected) << c.staged << " with " << c.files.size() << " files";
  }
}

TEST_F(SupersededTest, TakesTheFirstReleaseInListingOrderOnly) {
  file("lib/lib-1.0.jar");
  file("lib/lib-1.1.jar");
  auto entries = root_.list("lib");
  ASSERT_TRUE(entries);
  auto found = find("lib", "lib-1.3.jar");
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, fs::path("lib") / entries->front().name);
}

TEST_F(SupersededTest, OnlyRegularFilesAreCounterparts) {
  fs::create_directories(prod_ / "lib/lib-1.0.jar");
  write_file(tmp_.path() / "elsewhere.jar", "x");
  link("lib/lib-1.1.jar", "../../elsewhere.jar");
  file("lib/real.jar");
  link("lib/lib-1.2.jar", "real.jar");
  auto found = find("lib", "lib-1.3.jar");
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, fs::path("lib/lib-1.3.jar"));
}

// A link of the staged name is the entry it replaces, whether it resolves
// or not: the link is production's data, not what it points to.
TEST_F(SupersededTest, TheStagedNameItselfCountsAlsoAsALink) {
  file("lib/lib-1.2.jar");
  file("lib/target.jar");
  link("lib/lib-1.3.jar", "target.jar");
  auto found = find("lib", "lib-1.3.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("lib/lib-1.3.jar"));

  fs::remove(prod_ / "lib/target.jar");
  found = find("lib", "lib-1.3.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("lib/lib-1.3.jar"));
}

// A release the caller has placed itself is never one a later release of
// the same package supersedes.
TEST_F(SupersededTest, PlacedReleasesAreNotSuperseded) {
  file("lib/lib-1.3.jar");
  file("lib/lib-1.2.jar");
  const std::set<fs::path> placed = {"lib/lib-1.3.jar"};
  for (int round = 0; round < 2; ++round) {
    auto found = find_superseded_versions(root_, "lib", "lib-1.4.jar", regex(), &placed);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, round == 0 ? fs::path("lib/lib-1.2.jar") : fs::path("lib/lib-1.4.jar"));
    fs::remove(prod_ / "lib/lib-1.2.jar");
  }
}

TEST_F(SupersededTest, MissingDirectoriesAndWaysOutOfTheTreeGiveTheStagedName) {
  auto found = find("nowhere/lib", "lib-1.3.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("nowhere/lib/lib-1.3.jar"));

  write_file(tmp_.path() / "outside/lib-1.2.jar", "secret");
  link("out", tmp_.path() / "outside");
  found = find("out", "lib-1.3.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("out/lib-1.3.jar"));
  found = find("../outside", "lib-1.3.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("../outside/lib-1.3.jar"));
}

TEST_F(SupersededTest, AListingErrorIsTheSystemsText) {
  file("lib");
  auto found = find("lib", "lib-1.3.jar");
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error(), "Not a directory (os error 20)");
  // Without a versioned name there is nothing to list.
  found = find("lib", "tool.jar");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fs::path("lib/tool.jar"));
}

}  // namespace
}  // namespace qvx
