#include "core/path_safety.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/io_error.h"
#include "core/test_privileges.h"
#include "core/test_support.h"
#include "log/capture.h"
#include "log/utf8.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

// A fresh directory tree below /tmp, removed with everything in it.
class PathSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every expectation of success assumes the tree itself is no system
    // directory (it would be where /tmp links into /var).
    if (!check_not_system_dir(root_)) GTEST_SKIP() << "temporary tree lies in a system directory";
  }

  fs::path make_dir(const fs::path& rel) {
    fs::create_directories(root_ / rel);
    return root_ / rel;
  }
  fs::path make_file(const fs::path& rel) {
    testing_support::write_file(root_ / rel, "");
    return root_ / rel;
  }
  fs::path make_link(const fs::path& target, const fs::path& rel) {
    fs::create_symlink(target, root_ / rel);
    return root_ / rel;
  }
  // Takes every permission from a directory; TempDir restores them before
  // removal.
  void lock(const fs::path& dir) { ASSERT_EQ(::chmod(dir.c_str(), 0), 0); }

  testing_support::TempDir tmp_{"qvx_path_safety"};
  const fs::path root_ = tmp_.path();
};

// Changes the working directory for one test.
class CwdGuard {
 public:
  explicit CwdGuard(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  ~CwdGuard() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

bool is_symlink_to(const char* link, std::string_view target) {
  struct stat st {};
  if (::lstat(link, &st) != 0 || !S_ISLNK(st.st_mode)) return false;
  std::error_code ec;
  const fs::path to = fs::read_symlink(link, ec);
  return !ec && fs::path(link).parent_path() / to == fs::path(target);
}

bool is_real_dir(const char* path) {
  struct stat st {};
  return ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string missing_text() { return io_error_text(ENOENT); }

// --- resolve_path -----------------------------------------------------------

TEST_F(PathSafetyTest, ResolveExistingFollowsLinksBeforeDotDot) {
  make_dir("a/b");
  make_file("a/c");
  make_link("a/b", "l");
  // The link leads to a/b, so ".." is a, not the tree root.
  EXPECT_EQ(resolve_path(root_ / "l/../c"), root_ / "a/c");
  EXPECT_EQ(resolve_path("/"), fs::path("/"));
}

TEST_F(PathSafetyTest, ResolveMissingJoinsRemovedComponentsAsGiven) {
  make_dir("a/b");
  make_file("a/file");
  make_link("a/b", "l");
  make_link("loop2", "loop1");
  make_link("loop1", "loop2");

  struct Case {
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {"new/deep/dir", "new/deep/dir"},
      {"l/new/deep", "a/b/new/deep"},          // the existing part is canonical
      {"missing/../x", "missing/../x"},        // the removed part stays unresolved
      {"l/missing/../x", "a/b/missing/../x"},
      {"a/file/more", "a/file/more"},          // not a directory
      {"loop1/x", "loop1/x"},                  // a loop of links
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolve_path(root_ / c.given), root_ / c.expected) << c.given;
  }
}

TEST_F(PathSafetyTest, ResolveRelativeNeedsAnExistingLeadingPart) {
  make_dir("a/b");
  make_link("a/b", "l");
  CwdGuard cwd(root_);

  EXPECT_EQ(resolve_path("newdir"),
            std::unexpected(std::string("no existing ancestor for path: newdir")));
  EXPECT_EQ(resolve_path("newdir/deeper"),
            std::unexpected(std::string("no existing ancestor for path: newdir/deeper")));
  EXPECT_EQ(resolve_path("./newdir"), root_ / "newdir");
  EXPECT_EQ(resolve_path("l/newdir"), root_ / "a/b/newdir");
  EXPECT_EQ(resolve_path("l"), root_ / "a/b");
}

TEST_F(PathSafetyTest, ResolveFallsBackPastDeniedSearch) {
  make_dir("locked/inner");
  testing_support::open_to_case_account(root_);
  lock(root_ / "locked");
  testing_support::run_as_case_account([&] {
    // The tree is searched up to the locked directory and no further.
    ASSERT_EQ(::access(root_.c_str(), X_OK), 0) << std::strerror(errno);
    ASSERT_NE(::access((root_ / "locked/inner").c_str(), F_OK), 0);
    EXPECT_EQ(resolve_path(root_ / "locked/inner/x"), root_ / "locked/inner/x");
  });
}

// --- check_not_system_dir ---------------------------------------------------

TEST_F(PathSafetyTest, SystemDirsMatchWholeComponentsInTableOrder) {
  struct Case {
    const char* path;
    const char* dir;  // nullptr: accepted
  };
  const Case cases[] = {
      {"/", "/"},
      {"/etc", "/etc"},
      {"/etc/", "/etc"},
      {"/var/log/app", "/var"},
      {"/dev/null", "/dev"},
      {"/proc/self/fd", "/proc"},  // a link, resolved inside /proc
      {"/boot/nonexistent/x", "/boot"},
      {"/varnish/x", nullptr},
      {"/etcetera", nullptr},
      {"/usrlocal/app", nullptr},
  };
  for (const Case& c : cases) {
    const auto result = check_not_system_dir(c.path);
    if (c.dir == nullptr) {
      EXPECT_TRUE(result.has_value()) << c.path << ": " << result.error();
    } else {
      EXPECT_EQ(result, std::unexpected(fmt::format("{}: resolves inside system directory {}",
                                                    c.path, c.dir)));
    }
  }
}

TEST_F(PathSafetyTest, OrdinaryDirectoriesPass) {
  EXPECT_TRUE(check_not_system_dir(root_).has_value());
  EXPECT_TRUE(check_not_system_dir(root_ / "new/dir").has_value());
  struct stat st {};
  if (::lstat("/opt", &st) != 0 || S_ISDIR(st.st_mode)) {
    EXPECT_TRUE(check_not_system_dir("/opt/app").has_value());
  }
}

TEST_F(PathSafetyTest, LinkOrDotDotIntoEtcIsRefusedShowingPathAsGiven) {
  const fs::path link = make_link("/etc", "etc_link");
  EXPECT_EQ(check_not_system_dir(link),
            std::unexpected(fmt::format("{}: resolves inside system directory /etc", link.native())));
  EXPECT_EQ(check_not_system_dir(link / "app"),
            std::unexpected(
                fmt::format("{}/app: resolves inside system directory /etc", link.native())));

  fs::path up = root_;
  const fs::path below_root = root_.relative_path();
  for (auto it = below_root.begin(); it != below_root.end(); ++it) up /= "..";
  up /= "etc";
  EXPECT_EQ(check_not_system_dir(up),
            std::unexpected(fmt::format("{}: resolves inside system directory /etc", up.native())));
}

TEST_F(PathSafetyTest, BinThroughUsrBinNamesUsr) {
  if (!is_symlink_to("/bin", "/usr/bin")) GTEST_SKIP() << "/bin is no link to /usr/bin here";
  EXPECT_EQ(check_not_system_dir("/bin/tool"),
            std::unexpected(std::string("/bin/tool: resolves inside system directory /usr")));
}

TEST_F(PathSafetyTest, Lib64IsNotTakenForLib) {
  if (!is_real_dir("/lib64")) GTEST_SKIP() << "/lib64 is no real directory here";
  EXPECT_EQ(check_not_system_dir("/lib64/x"),
            std::unexpected(std::string("/lib64/x: resolves inside system directory /lib64")));
}

TEST_F(PathSafetyTest, SystemDirCheckPassesResolveFailureOn) {
  CwdGuard cwd(root_);
  EXPECT_EQ(check_not_system_dir("newdir"),
            std::unexpected(std::string("no existing ancestor for path: newdir")));
}

// --- check_dir_overlap and is_at_or_below ---------------------------------

TEST_F(PathSafetyTest, DirOverlap) {
  make_dir("app");
  make_link("app", "app_link");
  const std::string staging_prod = "staging_dir - path overlaps with production_dir";
  const std::string backup_prod = "backup_dir - path overlaps with production_dir";
  const std::string staging_backup = "staging_dir - path overlaps with backup_dir";

  struct Case {
    const char* production;
    const char* staging;
    const char* backup;
    std::string expected;  // empty: accepted
  };
  const Case cases[] = {
      {"app", "app/patch/staging", "app/patch/backup", ""},
      {"app", "app_link/patch/staging", "app_link/patch/backup", ""},
      {"app", "application", "app2", ""},
      {"application", "app", "app2", ""},
      {"app/current", "app", "bk", staging_prod},
      {"app/current", "app_link", "bk", staging_prod},  // through a link
      {"app", "app", "bk", staging_prod},
      {"app", "app", "app", staging_prod},
      {"app/current", "st", "app", backup_prod},
      {"app", "st", "st", staging_backup},
      {"app", "st", "st/inner", staging_backup},
      {"app", "st/inner", "st", staging_backup},
  };
  for (const Case& c : cases) {
    const auto result = check_dir_overlap(root_ / c.production, root_ / c.staging, root_ / c.backup);
    const std::string label = fmt::format("{} {} {}", c.production, c.staging, c.backup);
    if (c.expected.empty()) {
      EXPECT_TRUE(result.has_value()) << label << ": " << result.error();
    } else {
      EXPECT_EQ(result, std::unexpected(c.expected)) << label;
    }
  }
}

TEST_F(PathSafetyTest, DirOverlapReportsFirstResolveFailure) {
  CwdGuard cwd(root_);
  EXPECT_EQ(check_dir_overlap("p", "s", "b"),
            std::unexpected(std::string("no existing ancestor for path: p")));
  EXPECT_EQ(check_dir_overlap("./p", "s", "b"),
            std::unexpected(std::string("no existing ancestor for path: s")));
  EXPECT_EQ(check_dir_overlap("./p", "./s", "b"),
            std::unexpected(std::string("no existing ancestor for path: b")));
}

TEST(IsAtOrBelow, ComparesWholeComponents) {
  struct Case {
    const char* path;
    const char* dir;
    bool expected;
  };
  const Case cases[] = {
      {"/srv/app", "/srv/app", true},
      {"/srv/app/patch", "/srv/app", true},
      {"/srv/app/", "/srv/app", true},
      {"/srv/app", "/srv/app/", true},
      {"/srv/application", "/srv/app", false},
      {"/srv", "/srv/app", false},
      {"/srv", "/", true},
      {"/", "/", true},
      {"srv/app", "/srv", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_at_or_below(c.path, c.dir), c.expected) << c.path << " below " << c.dir;
  }
}

TEST(RelativeBelow, EmptyForTheRootItselfAndNothingOutsideIt) {
  EXPECT_EQ(relative_below("/srv/app/lib/a.jar", "/srv/app"), fs::path("lib/a.jar"));
  EXPECT_EQ(relative_below("/srv/app", "/srv/app"), fs::path());
  EXPECT_EQ(relative_below("/srv/app/", "/srv/app"), fs::path());
  EXPECT_EQ(relative_below("/srv/application/a", "/srv/app"), std::nullopt);
  EXPECT_EQ(relative_below("/srv", "/srv/app"), std::nullopt);
}

// --- check_regular_file ------------------------------------------------------

TEST_F(PathSafetyTest, RegularFile) {
  make_file("file");
  make_dir("dir");
  make_link("file", "link_file");
  make_link("link_file", "link_link");
  make_link("dir", "link_dir");
  make_link("nowhere", "dangling");
  make_link("loop2", "loop1");
  make_link("loop1", "loop2");
  make_link("/dev/null", "link_dev");
  ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0600), 0);
  const auto p = [&](const char* rel) { return (root_ / rel).native(); };

  struct Case {
    std::string path;
    std::string expected;  // empty: accepted
  };
  const Case cases[] = {
      {p("file"), ""},
      {p("link_file"), ""},
      {p("link_link"), ""},
      {p("dir"), p("dir") + ": not a regular file"},
      {p("fifo"), p("fifo") + ": not a regular file"},
      {"/dev/null", "/dev/null: not a regular file"},
      {p("link_dir"), p("link_dir") + ": symlink does not resolve to a regular file"},
      {p("link_dev"), p("link_dev") + ": symlink does not resolve to a regular file"},
      {p("dangling"), missing_text()},  // the system's text alone
      {p("loop1"), io_error_text(ELOOP)},
      {p("missing"), p("missing") + ": " + missing_text()},
      {p("file") + "/", p("file") + "/: " + io_error_text(ENOTDIR)},
  };
  for (const Case& c : cases) {
    const auto result = check_regular_file(c.path);
    if (c.expected.empty()) {
      EXPECT_TRUE(result.has_value()) << c.path << ": " << result.error();
    } else {
      EXPECT_EQ(result, std::unexpected(c.expected)) << c.path;
    }
  }
}

TEST_F(PathSafetyTest, RegularFileInDeniedDirectory) {
  const fs::path file = make_file("locked/file");
  testing_support::open_to_case_account(root_);
  lock(root_ / "locked");
  testing_support::run_as_case_account([&] {
    ASSERT_EQ(::access(root_.c_str(), X_OK), 0) << std::strerror(errno);
    EXPECT_EQ(check_regular_file(file),
              std::unexpected(fmt::format("{}: {}", file.native(), io_error_text(EACCES))));
  });
}

// --- check_migration_file ----------------------------------------------------

TEST_F(PathSafetyTest, MigrationFile) {
  for (const char* name : {"MIGRATE.SQL", "v2.Sql", "a.b.sql", "update.sql.txt", "update", ".sql",
                           "trailing.", "bad\xff.txt", "x.\xffsql"}) {
    make_file(name);
  }
  make_dir("dir.sql");
  make_link("/etc/passwd", "etc.sql");
  const auto p = [&](const char* rel) { return (root_ / rel).native(); };
  const auto ext_msg = [&](std::string shown) {
    return fmt::format("{}/{}: migration file must have .sql extension", root_.native(), shown);
  };

  struct Case {
    std::string path;
    std::string expected;  // empty: accepted
  };
  std::vector<Case> cases = {
      {p("MIGRATE.SQL"), ""},
      {p("v2.Sql"), ""},
      {p("a.b.sql"), ""},
      {p("update.sql.txt"), ext_msg("update.sql.txt")},
      {p("update"), ext_msg("update")},
      {p(".sql"), ext_msg(".sql")},
      {p("trailing."), ext_msg("trailing.")},
      {p("bad\xff.txt"), ext_msg("bad\uFFFD.txt")},
      {p("x.\xffsql"), ext_msg("x.\uFFFDsql")},
      {p("dir.sql"), p("dir.sql") + ": not a regular file"},
      {p("gone.sql"), p("gone.sql") + ": " + missing_text()},
  };
  struct stat st {};
  if (::stat("/etc/passwd", &st) == 0 && S_ISREG(st.st_mode)) {
    cases.push_back({p("etc.sql"), p("etc.sql") + ": resolves inside system directory /etc"});
  }
  for (const Case& c : cases) {
    const auto result = check_migration_file(c.path);
    if (c.expected.empty()) {
      EXPECT_TRUE(result.has_value()) << c.path << ": " << result.error();
    } else {
      EXPECT_EQ(result, std::unexpected(c.expected)) << c.path;
    }
  }
}

// --- keep_staging_entry ------------------------------------------------------

TEST_F(PathSafetyTest, KeepStagingEntrySkipsLinksWithWarning) {
  make_file("file");
  make_dir("dir");
  make_link("file", "link");
  make_link("nowhere", "dangling");
  make_link("dir", "dir_link");
  make_link("file", "odd\xfe");

  struct Case {
    const char* name;
    bool keep;
    const char* shown;  // the path field's text below the tree, for skipped entries
  };
  const Case cases[] = {
      {"file", true, nullptr},         {"dir", true, nullptr},
      {"gone", true, nullptr},         {"link", false, "link"},
      {"dangling", false, "dangling"}, {"dir_link", false, "dir_link"},
      {"odd\xfe", false, "odd\uFFFD"},
  };
  for (const Case& c : cases) {
    log::Capture cap;
    EXPECT_EQ(keep_staging_entry(root_ / c.name), c.keep) << c.name;
    const auto events = cap->events();
    if (c.keep) {
      EXPECT_TRUE(events.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(events.size(), 1u) << c.name;
    const log::CapturedEvent& ev = events.front();
    EXPECT_EQ(ev.level, log::Level::Warn);
    EXPECT_EQ(ev.target, "path_safety");
    EXPECT_EQ(ev.message, "skipping symlink in staging directory");
    ASSERT_EQ(ev.fields.size(), 1u);
    EXPECT_EQ(ev.fields[0].first, "path");
    EXPECT_EQ(ev.fields[0].second.kind(), log::ValueKind::Display);
    EXPECT_EQ(ev.fields[0].second.text(), fmt::format("{}/{}", root_.native(), c.shown));
  }
}

}  // namespace
}  // namespace qvx
