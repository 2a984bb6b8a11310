#include "core/prop_patcher.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

TEST(ParsePropertyEntries, Table) {
  struct Case {
    const char* name;
    std::string source;
    PropertyEntries expected;
  };
  const Case cases[] = {
      {"last value in place of first", "a=1\nb=2\na=3\n", {{"a", "3"}, {"b", "2"}}},
      {"repeated key once", "a=1\na=2", {{"a", "2"}}},
      {"no settings", "# a=1\n\n   \nplain words\n  # b=2\n", {}},
      {"trimmed and CRLF", "  k  =  v w  \r\nx=1\r\n", {{"k", "v w"}, {"x", "1"}}},
      {"unicode blanks trimmed", "\u00a0k\u3000=\u2003v\u2028\n", {{"k", "v"}}},
      {"split at first equals", "url = a=b==c", {{"url", "a=b==c"}}},
      {"empty key and empty value", "=v\nk=\n", {{"", "v"}, {"k", ""}}},
      {"last line without newline counts", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    auto got = parse_property_entries(c.source);
    ASSERT_TRUE(got) << c.name << ": " << got.error();
    EXPECT_EQ(*got, c.expected) << c.name;
  }
}

TEST(ParsePropertyEntries, InvalidUtf8IsRefused) {
  for (std::string source : {std::string("a=1\nb=\xff\n"), std::string("# \xc3\n")}) {
    auto got = parse_property_entries(source);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), "stream did not contain valid UTF-8");
  }
}

struct PatchCase {
  const char* name;
  std::string target;
  std::string source;
  bool dry_run;
  std::optional<std::string> expected;  // nullopt: the target stays as it is
  std::vector<std::string> events;
};

TEST(PatchPropertiesText, Table) {
  const PatchCase cases[] = {
      {"values, repetitions and appends",
       "a=1\n# note\nb = 2\n\na=3\nc",
       "a=5\nd=7",
       false,
       "a=5\n# note\nb = 2\n\nc\nd=7\n",
       {"removing duplicate key key=a line=5", "appending missing property key=d"}},
      {"the same as a dry run",
       "a=1\n# note\nb = 2\n\na=3\nc",
       "a=5\nd=7",
       true,
       std::nullopt,
       {"[dry-run] a: \"1\" -> \"5\"", "removing duplicate key key=a line=5", "[dry-run] APPEND d=7"}},
      {"equal values are no change", "a=1\nb = 2", "b=2\na=1", false, std::nullopt, {}},
      {"an equal value with a repetition",
       "a=1\nx=9\na=1\n",
       "a=1",
       false,
       "a=1\nx=9\n",
       {"removing duplicate key key=a line=3"}},
      {"every repetition goes, in line order",
       "k=1\nk=2\nj=0\nk=3\n",
       "k=1",
       false,
       "k=1\nj=0\n",
       {"removing duplicate key key=k line=2", "removing duplicate key key=k line=4"}},
      {"repetitions of other keys stay", "a=1\nb=1\nb=2\n", "a=2", false, "a=2\nb=1\nb=2\n", {}},
      {"spacing is lost on rewrite", "x=0\n   port = 80\n", "port=8080", false, "x=0\nport=8080\n", {}},
      {"the value is all text after equals", "port=8080 # default\n", "port=8080", false,
       "port=8080\n", {}},
      {"keys are case-sensitive", "port=1\n", "Port=2", false, "port=1\nPort=2\n",
       {"appending missing property key=Port"}},
      {"CRLF endings become LF", "a=1\r\nb=2\r\n", "b=3\r\n", false, "a=1\nb=3\n", {}},
      {"an unchanged CRLF file keeps its bytes", "a=1\r\nb=2\r\n", "b=2", false, std::nullopt, {}},
      {"a missing final line end is added", "a=1\nb=2", "b=3", false, "a=1\nb=3\n", {}},
      {"appended after an unterminated line", "a=1", "z=0", false, "a=1\nz=0\n",
       {"appending missing property key=z"}},
      {"empty target", "", "a=1\nb=2", false, "a=1\nb=2\n",
       {"appending missing property key=a", "appending missing property key=b"}},
      {"the empty key matches", "=old\nk=v\n", "=new", false, "=new\nk=v\n", {}},
      {"the empty key is appended", "k=v\n", " = x", false, "k=v\n=x\n",
       {"appending missing property key="}},
      {"comments, blanks and plain lines stay",
       "# c=1\n\nplain line\n  # k = 0\nk=1\n",
       "k=2",
       false,
       "# c=1\n\nplain line\n  # k = 0\nk=2\n",
       {}},
      {"unicode blanks around key and value", "\u00a0key\u3000=\u2003v\u00a0\n", "key=v", false,
       std::nullopt, {}},
      {"only the first equals splits", "url=a=b\n", "url=a=c", false, "url=a=c\n", {}},
      {"missing entries keep source order", "m=1\n", "z=1\nm=2\na=1", false, "m=2\nz=1\na=1\n",
       {"appending missing property key=z", "appending missing property key=a"}},
      {"dry run with only a value change", "a=1\n", "a=2", true, std::nullopt,
       {"[dry-run] a: \"1\" -> \"2\""}},
  };
  for (const PatchCase& c : cases) {
    log::Capture cap;
    auto entries = parse_property_entries(c.source);
    ASSERT_TRUE(entries) << c.name;
    auto got = patch_properties_text(c.target, *entries, c.dry_run);
    ASSERT_TRUE(got) << c.name << ": " << got.error();
    EXPECT_EQ(*got, c.expected) << c.name;
    EXPECT_EQ(testing_support::event_lines(*cap, "prop_patcher"), c.events) << c.name;
  }
}

TEST(PatchPropertiesText, InvalidUtf8TargetIsRefused) {
  auto got = patch_properties_text("a=1\nb=\xe2\x82\n", {{"a", "2"}}, false);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error(), "stream did not contain valid UTF-8");
}

// Files on disk: the target below one handle, the source below another.
class PatchFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_.path() / "prod");
    fs::create_directories(tmp_.path() / "src");
    prod_ = *Dir::open(tmp_.path() / "prod");
    src_ = *Dir::open(tmp_.path() / "src");
  }

  fs::path prod(const char* rel) const { return tmp_.path() / "prod" / rel; }
  fs::path src(const char* rel) const { return tmp_.path() / "src" / rel; }

  std::expected<void, std::string> patch(bool dry_run = false, const BeforeRewrite& hook = {}) {
    return patch_properties(prod_, "app.conf", src_, "app.conf", dry_run, hook);
  }

  TempDir tmp_{"prop_patcher_test"};
  Dir prod_;
  Dir src_;
};

TEST_F(PatchFiles, RewriteKeepsModeAndOwnerAndCallsTheHookOnce) {
  write_file(prod("app.conf"), "a=1\n");
  ::chmod(prod("app.conf").c_str(), 0640);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(prod("app.conf").c_str(), 1234, 5678), 0);
  }
  write_file(src("app.conf"), "a=2\nb=3\n");

  int calls = 0;
  auto r = patch(false, [&]() -> std::expected<void, std::string> {
    ++calls;
    // The hook sees the old file: it runs before anything changes.
    EXPECT_EQ(read_file(prod("app.conf")), "a=1\n");
    return {};
  });
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(read_file(prod("app.conf")), "a=2\nb=3\n");
  struct stat st;
  ASSERT_EQ(::stat(prod("app.conf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
  }
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp_.path() / "prod"), fs::directory_iterator()), 1);
}

TEST_F(PatchFiles, AFailedHookLeavesTheTargetWhole) {
  write_file(prod("app.conf"), "a=1\n");
  write_file(src("app.conf"), "a=2\n");
  auto r = patch(false, [] { return std::expected<void, std::string>(std::unexpected("no copy")); });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "no copy");
  EXPECT_EQ(read_file(prod("app.conf")), "a=1\n");
}

TEST_F(PatchFiles, NothingToChangeLeavesBytesAndTimeAndSkipsTheHook) {
  struct Case {
    const char* name;
    std::string source;
    bool dry_run;
  };
  const Case cases[] = {
      {"equal values", "a=1\n", false},
      {"no settings in the source", "# only a comment\n\nno equals here\n", false},
      {"a dry run", "a=2\nb=1\n", true},
  };
  for (const Case& c : cases) {
    write_file(prod("app.conf"), "a = 1\r\n");
    struct timeval old[2] = {{1000000, 0}, {1000000, 0}};
    ASSERT_EQ(::utimes(prod("app.conf").c_str(), old), 0);
    write_file(src("app.conf"), c.source);
    bool called = false;
    auto r = patch(c.dry_run, [&] {
      called = true;
      return std::expected<void, std::string>();
    });
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    EXPECT_FALSE(called) << c.name;
    EXPECT_EQ(read_file(prod("app.conf")), "a = 1\r\n") << c.name;
    struct stat st;
    ASSERT_EQ(::stat(prod("app.conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000) << c.name;
  }
}

TEST_F(PatchFiles, ATargetThatIsNoFileIsReadOnlyWhenTheSourceHasSettings) {
  fs::create_directory(prod("app.conf"));
  write_file(src("app.conf"), "# nothing\n");
  EXPECT_TRUE(patch());

  write_file(src("app.conf"), "a=1\n");
  auto r = patch();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "app.conf: Is a directory (os error 21)");
}

TEST_F(PatchFiles, ReadingErrors) {
  write_file(prod("app.conf"), "a=1\n");
  auto missing = patch();
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "app.conf: No such file or directory (os error 2)");

  write_file(src("app.conf"), "a=\xc0\xaf\n");
  auto bad = patch();
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "app.conf: stream did not contain valid UTF-8");
  EXPECT_EQ(read_file(prod("app.conf")), "a=1\n");
}

}  // namespace
}  // namespace qvx
