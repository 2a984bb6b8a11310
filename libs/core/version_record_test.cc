#include "core/version_record.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::TempDir;
using testing_support::write_file;
using Numbers = std::vector<std::uint64_t>;

TEST(ParseVersionTest, AcceptsDottedDecimalNumbersOnly) {
  const std::vector<std::pair<std::string, std::optional<Numbers>>> cases = {
      {"1.2", Numbers{1, 2}},
      {"5", Numbers{5}},
      {"007.0", Numbers{7, 0}},
      {"+1.2", Numbers{1, 2}},
      {"1.+2", Numbers{1, 2}},
      {"18446744073709551615", Numbers{std::numeric_limits<std::uint64_t>::max()}},
      {"18446744073709551616", std::nullopt},
      {"1.99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {".1", std::nullopt},
      {"1.", std::nullopt},
      {"1..2", std::nullopt},
      {"-1", std::nullopt},
      {"1.-2", std::nullopt},
      {"+", std::nullopt},
      {"++1", std::nullopt},
      {"1.2a", std::nullopt},
      {"5.0.9-rc", std::nullopt},
      {" 1", std::nullopt},
      {"\u0661.2", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_version(text), expected) << text;
}

TEST(CompareVersionsTest, NumbersWhenBothParseElseBytes) {
  using std::strong_ordering;
  const std::vector<std::tuple<std::string, std::string, strong_ordering>> cases = {
      {"1.2", "1.2.0", strong_ordering::less},
      {"1.10", "1.9", strong_ordering::greater},
      {"1.2", "1.10", strong_ordering::less},
      {"01.2", "1.2", strong_ordering::equal},
      {"+1.2", "1.2", strong_ordering::equal},
      {"2.0", "2.0", strong_ordering::equal},
      // One side does not parse: plain text order, a prefix first.
      {"5.0.10", "5.0.9-rc", strong_ordering::less},
      {"2.0-rc", "2.0", strong_ordering::greater},
      {"18446744073709551616", "9", strong_ordering::less},
      {"b", "a", strong_ordering::greater},
      {"\xc3\xa9", "z", strong_ordering::greater},  // bytes compare unsigned
  };
  for (const auto& [a, b, expected] : cases) {
    EXPECT_TRUE(compare_versions(a, b) == expected) << a << " vs " << b;
  }
}

class CurrentVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(env_);
    auto dir = Dir::open(tmp_.path());
    ASSERT_TRUE(dir) << dir.error();
    root_ = std::move(*dir);
  }
  std::optional<std::string> read() { return read_current_version(root_, "QVXAgent"); }

  TempDir tmp_{"version_record_test"};
  fs::path env_ = tmp_.path() / "QVXAgent/env";
  Dir root_;
};

TEST_F(CurrentVersionTest, TheFirstCountingLineDecides) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"current=1.2\n", "1.2"},
      {"current=1.2", "1.2"},
      {"current=1.2\r\n", "1.2"},
      {"current=1.2\r\r\n", "1.2"},
      {" \t\fcurrent=1.2 \t\r\n", "1.2"},
      {"# agent\nversion=9\ncurrent=3.0\ncurrent=4.0\n", "3.0"},
      {"current=\ncurrent=2.0\n", "2.0"},
      {"current=1 2\ncurrent=3\n", "3"},
      // Vertical tab is neither trimmed nor refused.
      {"current=a\vb\n", "a\vb"},
      {"\vcurrent=1.2\n", std::nullopt},
      {"Current=1.2\n", std::nullopt},
      {"current = 1.2\n", std::nullopt},
      {"", std::nullopt},
      {"\n\n", std::nullopt},
      {"current=1.2\n\xff\n", std::nullopt},  // not UTF-8 as a whole
  };
  for (const auto& [content, expected] : cases) {
    write_file(env_ / "current.version", content);
    EXPECT_EQ(read(), expected) << content;
  }
}

TEST_F(CurrentVersionTest, TheNamedVersionMustBeADirectoryOrAbsent) {
  write_file(env_ / "current.version", "current=1.0\n");
  EXPECT_EQ(read(), "1.0");  // not installed yet
  fs::create_directories(env_ / "1.0");
  EXPECT_EQ(read(), "1.0");
  fs::remove(env_ / "1.0");
  write_file(env_ / "1.0", "");
  EXPECT_EQ(read(), std::nullopt);
  fs::remove(env_ / "1.0");
  fs::create_directories(env_ / "real");
  fs::create_directory_symlink("real", env_ / "1.0");
  EXPECT_EQ(read(), std::nullopt);
}

TEST_F(CurrentVersionTest, OnlyARegularRecordCounts) {
  EXPECT_EQ(read(), std::nullopt);  // none there
  write_file(tmp_.path() / "elsewhere.version", "current=1.0\n");
  fs::create_symlink("../../elsewhere.version", env_ / "current.version");
  EXPECT_EQ(read(), std::nullopt);
  fs::remove(env_ / "current.version");
  fs::create_directories(env_ / "current.version");
  EXPECT_EQ(read(), std::nullopt);
}

}  // namespace
}  // namespace qvx
