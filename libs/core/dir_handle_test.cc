#include "core/dir_handle.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/io_error.h"
#include "core/test_privileges.h"
#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::mode_of;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::tree_listing;

std::string random_bytes(std::size_t n) {
  std::mt19937 gen(12345);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen());
  return s;
}

class UmaskGuard {
 public:
  explicit UmaskGuard(mode_t m) : old_(::umask(m)) {}
  ~UmaskGuard() { ::umask(old_); }

 private:
  mode_t old_;
};

// A temporary tree: root/inside is the directory under test, root/outside
// is what nothing may touch. Links planted inside:
//   dirlink -> <root>/outside      uplink -> ../outside
//   abs_file -> <root>/outside/secret   up_file -> ../outside/secret
//   a/deeplink -> ../../outside
class DirTest : public ::testing::Test {
 protected:
  void SetUp() override { build(); }

  void build() {
    std::error_code ec;
    fs::remove_all(inside(), ec);
    fs::remove_all(outside(), ec);
    fs::create_directories(inside() / "a");
    fs::create_directories(outside() / "sub");
    put_file(outside() / "secret", "secret\n", 0644);
    put_file(outside() / "sub" / "deep", "deep\n", 0600);
    put_file(inside() / "plain", "plain content\n", 0644);
    fs::create_directory_symlink(outside(), inside() / "dirlink");
    fs::create_directory_symlink("../outside", inside() / "uplink");
    fs::create_symlink(outside() / "secret", inside() / "abs_file");
    fs::create_symlink("../outside/secret", inside() / "up_file");
    fs::create_directory_symlink("../../outside", inside() / "a" / "deeplink");
    auto d = Dir::open(inside());
    ASSERT_TRUE(d) << d.error();
    dir_ = std::move(*d);
  }

  fs::path inside() const { return root_ / "inside"; }
  fs::path outside() const { return root_ / "outside"; }
  // Everything that is not the directory under test.
  std::map<std::string, std::string> around() const { return tree_listing(root_, {.skip = inside()}); }

  testing_support::TempDir tmp_{"dir_handle_test"};
  const fs::path root_ = tmp_.path();
  Dir dir_;
};

std::string escape(std::string_view rel) {
  return fmt::format("{}: path leads outside its directory", rel);
}

using Result = std::expected<void, std::string>;
using Op = std::function<Result(const Dir&, const std::string&)>;

// The error text, or "" on success (so that a success shows in the diff).
std::string err_of(const Result& r) { return r ? std::string() : r.error(); }

template <class T>
Result drop(const std::expected<T, std::string>& r) {
  if (!r) return std::unexpected(r.error());
  return {};
}

// Each operation with `rel` in the position under test; the other path,
// where there is one, is the harmless "plain".
const std::vector<std::pair<std::string, Op>>& all_ops() {
  static const std::vector<std::pair<std::string, Op>> ops = {
      {"open_file read", [](auto& d, auto& r) { return drop(d.open_file(r, O_RDONLY)); }},
      {"open_file create",
       [](auto& d, auto& r) { return drop(d.open_file(r, O_WRONLY | O_CREAT | O_TRUNC)); }},
      {"open_file trunc", [](auto& d, auto& r) { return drop(d.open_file(r, O_WRONLY | O_TRUNC)); }},
      {"open_dir", [](auto& d, auto& r) { return drop(d.open_dir(r)); }},
      {"stat follow", [](auto& d, auto& r) { return drop(d.stat(r, true)); }},
      {"stat", [](auto& d, auto& r) { return drop(d.stat(r, false)); }},
      {"exists", [](auto& d, auto& r) { return drop(d.exists(r)); }},
      {"create_dirs", [](auto& d, auto& r) { return d.create_dirs(r); }},
      {"list", [](auto& d, auto& r) { return drop(d.list(r)); }},
      {"copy from", [](auto& d, auto& r) { return d.copy_file(r, d, "copied"); }},
      {"copy to", [](auto& d, auto& r) { return d.copy_file("plain", d, r); }},
      {"rename from", [](auto& d, auto& r) { return d.rename(r, d, "moved"); }},
      {"rename to", [](auto& d, auto& r) { return d.rename("plain", d, r); }},
      {"remove_file", [](auto& d, auto& r) { return d.remove_file(r); }},
      {"remove_dir", [](auto& d, auto& r) { return d.remove_dir(r); }},
      {"remove_all", [](auto& d, auto& r) { return d.remove_all(r); }},
      {"write_file_atomic", [](auto& d, auto& r) { return d.write_file_atomic(r, "pwned\n"); }},
      {"read_file", [](auto& d, auto& r) { return drop(d.read_file(r)); }},
  };
  return ops;
}

TEST_F(DirTest, EveryOperationRefusesPathsLeadingOutside) {
  const std::vector<std::string> paths = {
      "../x",
      "../outside/secret",
      "a/../../outside/secret",
      (outside() / "secret").string(),  // absolute
      "dirlink/secret",                 // intermediate link, absolute target
      "uplink/secret",                  // intermediate link, relative target
      "a/deeplink/sub/deep",
      "dirlink/new/deeper",
  };
  const auto before = around();
  for (const auto& [name, op] : all_ops()) {
    for (const auto& rel : paths) {
      SCOPED_TRACE(name + " " + rel);
      Result r = op(dir_, rel);
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), escape(rel));
      EXPECT_EQ(around(), before);
    }
  }
  // Read-only ones on a system file, for good measure.
  EXPECT_EQ(dir_.read_file("/etc/passwd").error(), escape("/etc/passwd"));
  EXPECT_EQ(dir_.stat("/etc/passwd").error(), escape("/etc/passwd"));
}

// A link to the outside as the last component: operations that follow it
// refuse; those whose object is the name act on the link itself.
TEST_F(DirTest, FinalLinksToOutsideAreRefusedOrActedOnAsLinks) {
  enum Kind { Escape, Ok, Errno };
  struct Case {
    std::string op;
    std::string rel;
    Kind kind;
    int err = 0;
  };
  const std::vector<Case> cases = {
      {"open_file read", "abs_file", Escape},
      {"open_file read", "up_file", Escape},
      {"open_file create", "abs_file", Errno, ELOOP},
      {"open_file create", "up_file", Errno, ELOOP},
      {"open_file trunc", "up_file", Escape},
      {"open_dir", "dirlink", Escape},
      {"open_dir", "uplink", Escape},
      {"stat follow", "abs_file", Escape},
      {"stat", "abs_file", Ok},
      {"exists", "up_file", Ok},
      {"create_dirs", "dirlink", Escape},
      {"create_dirs", "uplink", Escape},
      {"list", "dirlink", Escape},
      {"list", "a/deeplink", Escape},
      {"copy from", "abs_file", Errno, ELOOP},
      {"copy to", "abs_file", Ok},
      {"copy to", "up_file", Ok},
      {"rename from", "up_file", Ok},
      {"rename to", "abs_file", Ok},
      {"remove_file", "abs_file", Ok},
      {"remove_file", "dirlink", Ok},
      {"remove_dir", "dirlink", Errno, ENOTDIR},
      {"remove_all", "dirlink", Ok},
      {"remove_all", "uplink", Ok},
      {"write_file_atomic", "abs_file", Ok},
      {"write_file_atomic", "up_file", Ok},
      {"read_file", "abs_file", Escape},
      {"read_file", "up_file", Escape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + " " + c.rel);
    build();
    const auto before = around();
    auto op = std::find_if(all_ops().begin(), all_ops().end(),
                           [&](auto& o) { return o.first == c.op; });
    ASSERT_NE(op, all_ops().end());
    Result r = op->second(dir_, c.rel);
    switch (c.kind) {
      case Escape: EXPECT_EQ(err_of(r), escape(c.rel)); break;
      case Errno: EXPECT_EQ(err_of(r), io_error_text(c.err)); break;
      case Ok: EXPECT_TRUE(r) << r.error(); break;
    }
    EXPECT_EQ(around(), before);
  }
}

TEST_F(DirTest, LinksThatStayInsideAreFollowed) {
  fs::create_directory(inside() / "a" / "b");
  put_file(inside() / "a" / "b" / "file", "hello");
  fs::create_symlink("a/b/file", inside() / "l1");
  fs::create_symlink("../plain", inside() / "a" / "l2");
  fs::create_directory_symlink("a/b", inside() / "dl");
  fs::create_symlink("../b/../../plain", inside() / "a" / "b" / "twisty");

  EXPECT_EQ(dir_.read_file("l1").value_or("?"), "hello");
  EXPECT_EQ(dir_.read_file("a/l2").value_or("?"), "plain content\n");
  EXPECT_EQ(dir_.read_file("dl/file").value_or("?"), "hello");
  EXPECT_EQ(dir_.read_file("a/b/twisty").value_or("?"), "plain content\n");
  EXPECT_EQ(dir_.read_file("a/../plain").value_or("?"), "plain content\n");
  auto fd = dir_.open_file("dl/file", O_RDONLY);
  ASSERT_TRUE(fd) << fd.error();
  char buf[8] = {};
  EXPECT_EQ(::read(fd->get(), buf, sizeof buf), 5);

  auto entries = dir_.list("dl");
  ASSERT_TRUE(entries) << entries.error();
  ASSERT_EQ(entries->size(), 2u);
  auto sub = dir_.open_dir("dl");
  ASSERT_TRUE(sub) << sub.error();
  EXPECT_EQ(sub->read_file("file").value_or("?"), "hello");
  // Unless told not to follow a final link.
  EXPECT_EQ(dir_.open_dir("dl", /*follow=*/false).error(), io_error_text(ENOTDIR));
  EXPECT_TRUE(dir_.open_dir("a/b", /*follow=*/false));
  // The subdirectory handle is its own boundary: "twisty" climbs above it.
  EXPECT_EQ(sub->read_file("twisty").error(), escape("twisty"));

  EXPECT_TRUE(S_ISREG(dir_.stat("l1", true)->st_mode));
  EXPECT_TRUE(S_ISLNK(dir_.stat("l1", false)->st_mode));

  // An absolute target cannot be known to stay inside, even when it does.
  fs::create_symlink(inside() / "plain", inside() / "abs_in");
  EXPECT_EQ(dir_.read_file("abs_in").error(), escape("abs_in"));
}

TEST_F(DirTest, CopyKeepsContentAndExactPermissionBits) {
  UmaskGuard mask(077);  // must not shape the copy
  // Targets on the same file system (copy_file_range) and, where /dev/shm
  // is another one, across file systems (the read/write fallback).
  std::vector<fs::path> targets = {root_ / "dst"};
  std::string shm_tmpl = "/dev/shm/dir_handle_test.XXXXXX";
  struct Cleanup {
    fs::path p;
    ~Cleanup() {
      std::error_code ec;
      if (!p.empty()) fs::remove_all(p, ec);
    }
  } shm_cleanup;
  struct stat shm_st, tmp_st;
  if (::mkdtemp(shm_tmpl.data()) != nullptr) {
    shm_cleanup.p = shm_tmpl;
    if (::stat(shm_tmpl.c_str(), &shm_st) == 0 && ::stat(root_.c_str(), &tmp_st) == 0 &&
        shm_st.st_dev != tmp_st.st_dev) {
      targets.emplace_back(shm_tmpl);
    }
  }
  fs::create_directory(root_ / "dst");
  const std::string big = random_bytes((3u << 20) + 17);
  struct Src {
    const char* name;
    mode_t mode;
    std::string content;
  };
  const std::vector<Src> sources = {
      {"f0750", 0750, "#!/bin/sh\n"}, {"f0604", 0604, ""}, {"f4711", 04711, "x"}, {"big", 0640, big}};
  for (const auto& s : sources) put_file(inside() / s.name, s.content, s.mode);

  for (const auto& target : targets) {
    auto dst = Dir::open(target);
    ASSERT_TRUE(dst) << dst.error();
    ASSERT_TRUE(dst->create_dirs("sub"));
    for (const auto& s : sources) {
      SCOPED_TRACE(target.string() + " " + s.name);
      auto r = dir_.copy_file(s.name, *dst, fmt::format("sub/{}", s.name));
      ASSERT_TRUE(r) << r.error();
      fs::path out = target / "sub" / s.name;
      EXPECT_EQ(mode_of(out), s.mode);
      EXPECT_TRUE(read_file(out) == s.content) << "content differs, size " << fs::file_size(out);
    }
  }
}

TEST_F(DirTest, CopyReplacesWhatIsAtTheTarget) {
  put_file(inside() / "long", std::string(10000, 'L'));
  fs::create_symlink("nowhere", inside() / "dangling");
  const auto before = around();

  for (const char* dst : {"long", "abs_file", "up_file", "dangling"}) {
    SCOPED_TRACE(dst);
    auto r = dir_.copy_file("plain", dir_, dst);
    ASSERT_TRUE(r) << r.error();
    EXPECT_FALSE(fs::is_symlink(inside() / dst));
    EXPECT_EQ(read_file(inside() / dst), "plain content\n");
  }
  EXPECT_FALSE(fs::exists(inside() / "nowhere"));
  EXPECT_EQ(around(), before);

  // Onto itself, through another name: nothing is lost.
  ASSERT_TRUE(dir_.copy_file("plain", dir_, "a/../plain"));
  EXPECT_EQ(read_file(inside() / "plain"), "plain content\n");
}

TEST_F(DirTest, CopyRefusesWhatIsNotARegularFile) {
  fs::create_symlink("plain", inside() / "link_in");
  ASSERT_EQ(::mkfifo((inside() / "fifo").c_str(), 0644), 0);
  EXPECT_EQ(dir_.copy_file("link_in", dir_, "out").error(), io_error_text(ELOOP));
  EXPECT_EQ(dir_.copy_file("a", dir_, "out").error(), io_error_text(EISDIR));
  EXPECT_EQ(dir_.copy_file("fifo", dir_, "out").error(), io_error_text(EINVAL));
  EXPECT_EQ(dir_.copy_file("missing", dir_, "out").error(), io_error_text(ENOENT));
  EXPECT_EQ(dir_.copy_file("plain", dir_, "a").error(), io_error_text(EISDIR));
  EXPECT_EQ(dir_.copy_file("plain", dir_, "nodir/out").error(), io_error_text(ENOENT));
  EXPECT_FALSE(fs::exists(inside() / "out"));
}

TEST_F(DirTest, RenameMovesBetweenHandles) {
  fs::create_directories(root_ / "other" / "sub");
  put_file(root_ / "other" / "sub" / "old", "old");
  auto other = Dir::open(root_ / "other");
  ASSERT_TRUE(other) << other.error();

  ASSERT_TRUE(dir_.rename("plain", *other, "sub/old"));
  EXPECT_FALSE(fs::exists(inside() / "plain"));
  EXPECT_EQ(read_file(root_ / "other" / "sub" / "old"), "plain content\n");

  ASSERT_TRUE(other->rename("sub", dir_, "a/moved_dir"));
  EXPECT_EQ(read_file(inside() / "a" / "moved_dir" / "old"), "plain content\n");

  EXPECT_EQ(dir_.rename("missing", *other, "x").error(), io_error_text(ENOENT));
  EXPECT_EQ(dir_.rename("a/moved_dir/old", *other, "nodir/x").error(), io_error_text(ENOENT));
}

TEST_F(DirTest, RemoveAllNeverFollowsLinks) {
  const fs::path t = inside() / "tree";
  fs::create_directories(t / "d1" / "d2" / "d3");
  put_file(t / "f", "f");
  put_file(t / "d1" / "d2" / "d3" / "g", "g", 0);
  fs::create_directory_symlink(outside(), t / "d1" / "to_outside");
  fs::create_directory_symlink("../../../outside", t / "d1" / "d2" / "up_outside");
  fs::create_symlink(outside() / "secret", t / "d1" / "d2" / "d3" / "to_secret");
  fs::create_symlink("gone", t / "dangling");
  ASSERT_EQ(::mkfifo((t / "d1" / "fifo").c_str(), 0600), 0);
  const auto before = around();

  ASSERT_TRUE(dir_.remove_all("tree")) << dir_.remove_all("tree").error();
  EXPECT_FALSE(fs::exists(fs::symlink_status(t)));
  ASSERT_TRUE(dir_.remove_all("dirlink"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(inside() / "dirlink")));
  EXPECT_EQ(around(), before);

  for (const char* missing : {"tree", "nothing/below", "plain/below"}) {
    EXPECT_TRUE(dir_.remove_all(missing)) << missing;
  }

  // The empty path empties the directory itself and keeps it.
  ASSERT_TRUE(dir_.remove_all(""));
  EXPECT_TRUE(fs::is_directory(inside()));
  EXPECT_TRUE(fs::is_empty(inside()));
  EXPECT_EQ(around(), before);
  // And again, with the handle used before.
  put_file(inside() / "later", "later");
  ASSERT_TRUE(dir_.remove_all(""));
  EXPECT_TRUE(fs::is_empty(inside()));
}

TEST_F(DirTest, RemoveFileAndRemoveDirTakeOneEntry) {
  fs::create_directory(inside() / "empty");
  EXPECT_TRUE(dir_.remove_file("up_file"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(inside() / "up_file")));
  EXPECT_TRUE(dir_.remove_dir("empty"));
  EXPECT_FALSE(fs::exists(inside() / "empty"));

  EXPECT_EQ(dir_.remove_file("a").error(), io_error_text(EISDIR));
  EXPECT_EQ(dir_.remove_dir("a").error(), io_error_text(ENOTEMPTY));
  EXPECT_EQ(dir_.remove_dir("plain").error(), io_error_text(ENOTDIR));
  EXPECT_EQ(dir_.remove_file("missing").error(), io_error_text(ENOENT));
  // Names that denote no entry of their own.
  EXPECT_EQ(dir_.remove_dir("a/..").error(), escape("a/.."));
  EXPECT_EQ(dir_.remove_dir("a/.").error(), io_error_text(EINVAL));
  EXPECT_EQ(dir_.remove_file("").error(), io_error_text(EINVAL));
  EXPECT_TRUE(fs::is_directory(inside() / "a"));
}

TEST_F(DirTest, WriteFileAtomicReplacesInOneStep) {
  UmaskGuard mask(027);
  ASSERT_TRUE(dir_.write_file_atomic("plain", "new content"));
  EXPECT_EQ(read_file(inside() / "plain"), "new content");
  EXPECT_EQ(mode_of(inside() / "plain"), 0640u);
  ASSERT_TRUE(dir_.write_file_atomic("a/fresh", "", 0600));
  EXPECT_EQ(read_file(inside() / "a" / "fresh"), "");
  EXPECT_EQ(mode_of(inside() / "a" / "fresh"), 0600u);
  // A leaf long enough that a naive temporary name would be too long.
  const std::string long_name(250, 'n');
  ASSERT_TRUE(dir_.write_file_atomic(long_name, "long")) << dir_.write_file_atomic(long_name, "").error();

  auto names = [&](const fs::path& d) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(inside() / "a"), (std::vector<std::string>{"deeplink", "fresh"}));
  EXPECT_EQ(names(inside()).size(), 7u);  // plain, a, four links, long_name
}

TEST_F(DirTest, WriteFileAtomicLeavesTheOldFileWholeOnFailure) {
  fs::create_directory(inside() / "adir");
  put_file(inside() / "adir" / "keep", "keep");
  const auto inside_before = tree_listing(inside());

  EXPECT_EQ(dir_.write_file_atomic("nodir/x", "data").error(), io_error_text(ENOENT));
  EXPECT_EQ(dir_.write_file_atomic("adir", "data").error(), io_error_text(EISDIR));
  EXPECT_EQ(dir_.write_file_atomic("plain/x", "data").error(), io_error_text(ENOTDIR));

  // The write itself failing: a file size limit below the content's size.
  struct rlimit old_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  auto r = dir_.write_file_atomic("plain", std::string(1 << 20, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(err_of(r), io_error_text(EFBIG));

  EXPECT_EQ(tree_listing(inside()), inside_before);  // also: no temporary file left
}

TEST_F(DirTest, CreateDirsMakesMissingParentsOnly) {
  UmaskGuard mask(022);
  ASSERT_TRUE(dir_.create_dirs("n1/n2/n3", 0750));
  EXPECT_TRUE(fs::is_directory(inside() / "n1" / "n2" / "n3"));
  EXPECT_EQ(mode_of(inside() / "n1" / "n2" / "n3"), 0750u);
  EXPECT_EQ(mode_of(inside() / "n1"), 0750u);
  put_file(inside() / "n1" / "n2" / "n3" / "f", "f");
  for (const char* existing : {"n1/n2/n3", "n1", "a", "", "n1//n2/", "n1/n2/../n2"}) {
    EXPECT_TRUE(dir_.create_dirs(existing)) << existing;
  }
  EXPECT_EQ(read_file(inside() / "n1" / "n2" / "n3" / "f"), "f");

  fs::create_symlink("not_there", inside() / "dangling");
  EXPECT_EQ(dir_.create_dirs("plain").error(), io_error_text(ENOTDIR));
  EXPECT_EQ(dir_.create_dirs("plain/x").error(), io_error_text(ENOTDIR));
  EXPECT_EQ(dir_.create_dirs("dangling").error(), io_error_text(EEXIST));
  EXPECT_EQ(dir_.create_dirs("dangling/x").error(), io_error_text(EEXIST));
  EXPECT_FALSE(fs::exists(inside() / "not_there"));
}

TEST_F(DirTest, ListReportsEntryTypesWithoutFollowing) {
  fs::create_directory(inside() / "a" / "sub");
  put_file(inside() / "a" / "file", "");
  fs::create_symlink("file", inside() / "a" / "to_file");
  fs::create_directory_symlink("sub", inside() / "a" / "to_dir");
  fs::create_symlink("nothing", inside() / "a" / "dangling");
  ASSERT_EQ(::mkfifo((inside() / "a" / "fifo").c_str(), 0600), 0);

  auto sorted = [](std::vector<DirEntry> v) {
    std::vector<std::pair<std::string, EntryType>> out;
    for (auto& e : v) out.emplace_back(e.name, e.type);
    std::sort(out.begin(), out.end());
    return out;
  };
  auto entries = dir_.list("a");
  ASSERT_TRUE(entries) << entries.error();
  using E = EntryType;
  EXPECT_EQ(sorted(*entries), (std::vector<std::pair<std::string, EntryType>>{
                                  {"dangling", E::Symlink},
                                  {"deeplink", E::Symlink},
                                  {"fifo", E::Other},
                                  {"file", E::File},
                                  {"sub", E::Directory},
                                  {"to_dir", E::Symlink},
                                  {"to_file", E::Symlink},
                              }));
  // Listing the handle's own directory twice gives the same entries: the
  // listing does not use up the handle.
  auto first = dir_.list();
  auto second = dir_.list();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), 6u);
  EXPECT_EQ(sorted(*first), sorted(*second));
  EXPECT_EQ(dir_.list("plain").error(), io_error_text(ENOTDIR));
  EXPECT_EQ(dir_.list("missing").error(), io_error_text(ENOENT));
}

TEST_F(DirTest, ExistsAndStatSeeLinksAsThemselves) {
  fs::create_symlink("nothing", inside() / "dangling");
  struct Case {
    const char* rel;
    bool exists;
  };
  for (const Case& c : {Case{"plain", true}, Case{"dangling", true}, Case{"dirlink", true},
                        Case{"", true}, Case{"missing", false}, Case{"plain/below", false},
                        Case{"a/missing/below", false}}) {
    auto r = dir_.exists(c.rel);
    ASSERT_TRUE(r) << c.rel << ": " << r.error();
    EXPECT_EQ(*r, c.exists) << c.rel;
  }
  EXPECT_TRUE(S_ISLNK(dir_.stat("dangling")->st_mode));
  EXPECT_EQ(dir_.stat("dangling", true).error(), io_error_text(ENOENT));
  EXPECT_TRUE(S_ISDIR(dir_.stat("")->st_mode));
  EXPECT_EQ(dir_.stat("plain")->st_size, 14);
}

TEST_F(DirTest, OpenFileCreatesWithUmaskAndOpensDirectories) {
  UmaskGuard mask(022);
  auto fd = dir_.open_file("a/made", O_WRONLY | O_CREAT | O_EXCL, 0666);
  ASSERT_TRUE(fd) << fd.error();
  EXPECT_EQ(mode_of(inside() / "a" / "made"), 0644u);
  EXPECT_TRUE(::fcntl(fd->get(), F_GETFD) & FD_CLOEXEC);
  EXPECT_EQ(dir_.open_file("a/made", O_WRONLY | O_CREAT | O_EXCL).error(), io_error_text(EEXIST));
  EXPECT_EQ(dir_.open_file("missing", O_RDONLY).error(), io_error_text(ENOENT));

  EXPECT_EQ(Dir::open(root_ / "missing").error(), io_error_text(ENOENT));
  EXPECT_EQ(dir_.open_dir("plain").error(), io_error_text(ENOTDIR));
  auto self = dir_.open_dir("");
  ASSERT_TRUE(self) << self.error();
  EXPECT_EQ(self->read_file("plain").value_or("?"), "plain content\n");
  EXPECT_TRUE(self->sync());
}

TEST_F(DirTest, UnreadableDirectoryReportsPermissionDenied) {
  // The case account owns the directory: its mode alone refuses the access.
  // dir_ is reached through its descriptor, whoever may search the path to it.
  fs::create_directory(inside() / "locked");
  testing_support::open_to_case_account(inside());
  testing_support::give_to_case_account(inside() / "locked");
  ::chmod((inside() / "locked").c_str(), 0);
  testing_support::run_as_case_account([&] {
    EXPECT_EQ(dir_.list("locked").error(), io_error_text(EACCES));
    EXPECT_EQ(dir_.write_file_atomic("locked/x", "x").error(), io_error_text(EACCES));
  });
  ::chmod((inside() / "locked").c_str(), 0700);
}

}  // namespace
}  // namespace qvx
