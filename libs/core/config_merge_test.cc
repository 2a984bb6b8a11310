#include "core/config_merge.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::put_file;
using testing_support::read_file;
using testing_support::TempDir;

// Every entry below `root` with its mode, owner and content or link target:
// two equal listings are two byte-identical trees.
std::map<std::string, std::string> tree(const fs::path& root) {
  return testing_support::tree_listing(root, {.owners = true});
}

// The merge's own events (not the patcher's), sorted.
std::vector<std::string> merge_events(log::CaptureLayer& cap) {
  std::vector<std::string> out = testing_support::event_lines(cap, "config_merge");
  std::sort(out.begin(), out.end());
  return out;
}

// A staging subfolder, a production tree and a backup directory, opened as
// the run opens them.
class MergeTree : public ::testing::Test {
 protected:
  void SetUp() override {
    config_.staging_dir = tmp_.path() / "staging";
    config_.backup_dir = tmp_.path() / "backup";
    config_.production_dir = tmp_.path() / "prod";
    auto dirs = open_operational_dirs(config_);
    ASSERT_TRUE(dirs) << dirs.error();
    dirs_ = std::move(*dirs);
    sub_ = dirs_.staging_root / "20250101_000000";
    fs::create_directories(sub_);
    dirs_.staging_subdir = sub_.filename();
  }

  // The record the extraction would have made of what is in the staging
  // subfolder now: each folder before what it holds, names in byte order
  // (the extraction never makes links, so none is recorded).
  void record_staging(const fs::path& rel = {}) {
    if (rel.empty()) dirs_.staged_entries.clear();
    std::vector<fs::directory_entry> entries(fs::directory_iterator(sub_ / rel), {});
    std::ranges::sort(entries, {}, [](const fs::directory_entry& e) { return e.path().filename().native(); });
    for (const auto& e : entries) {
      const fs::path below = rel / e.path().filename();
      if (e.is_symlink()) continue;
      if (e.is_directory()) {
        dirs_.staged_entries.push_back(StagedEntry{below.native(), EntryType::Directory});
        record_staging(below);
      } else {
        dirs_.staged_entries.push_back(StagedEntry{below.native(), EntryType::File});
      }
    }
  }

  fs::path staged(std::string_view rel) const { return sub_ / rel; }
  fs::path prod(std::string_view rel) const { return config_.production_dir / rel; }
  fs::path backup() const { return config_.backup_dir; }

  // Merges the staging subfolder as recorded now (`keep_record`: as the
  // test recorded it).
  std::expected<void, std::string> merge(bool dry_run = false, bool keep_record = false) {
    if (!keep_record) record_staging();
    auto roots = production_root_dirs(dirs_.production);
    EXPECT_TRUE(roots);
    return merge_config_tree(sub_, sub_, config_.production_dir, dry_run, *roots, ops_, dirs_);
  }

  bool has_op(const fs::path& path, FileOpKind kind) const {
    std::optional<fs::path> original;
    if (kind == FileOpKind::Replaced) original = path;
    return std::ranges::any_of(ops_, [&](const FileOp& op) {
      return op.path == path && op.original == original && op.kind == kind;
    });
  }

  TempDir tmp_{"config_merge_test"};
  UpdaterConfig config_;
  OperationalDirs dirs_;
  fs::path sub_;
  FileOpList ops_;
};

TEST_F(MergeTree, MergesRootAndNestedFilesAndCopiesNewOnes) {
  put_file(staged("app.conf"), "a=2\n");
  put_file(staged("app.properties"), "new=1\n", 0640);
  put_file(staged("QVXServer/conf/server.properties"), "port=8080\n");
  put_file(prod("app.conf"), "a=1\n# kept\n");
  put_file(prod("QVXServer/conf/server.properties"), "port=80\nhost=x\n");

  log::Capture cap;
  auto r = merge();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(read_file(prod("app.conf")), "a=2\n# kept\n");
  EXPECT_EQ(read_file(prod("QVXServer/conf/server.properties")), "port=8080\nhost=x\n");
  EXPECT_EQ(read_file(prod("app.properties")), "new=1\n");
  struct stat st;
  ASSERT_EQ(::stat(prod("app.properties").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  EXPECT_EQ(ops_.size(), 3u);
  EXPECT_TRUE(has_op(prod("app.conf"), FileOpKind::Replaced));
  EXPECT_TRUE(has_op(prod("QVXServer/conf/server.properties"), FileOpKind::Replaced));
  EXPECT_TRUE(has_op(prod("app.properties"), FileOpKind::New));
  EXPECT_EQ(merge_events(*cap),
            std::vector<std::string>{"copied new config file to production path=" + prod("app.properties").string()});
}

TEST_F(MergeTree, OnlyKeyValueExtensionsAreMerged) {
  const char* merged[] = {"settings.CONF", "db.Properties", "x.tar.conf"};
  const char* untouched[] = {"app.xml", "c.JSON", "d.yaml", "e.yml", "f.toml", "g.Ini",
                             "notes.txt", "README", ".conf", "h.conf.bak", "i.\xff"};
  for (const char* name : merged) {
    put_file(staged(name), "k=new\n");
    put_file(prod(name), "k=old\n");
  }
  for (const char* name : untouched) {
    put_file(staged(name), "k=new\n");
    put_file(prod(name), "k=old\n");
  }

  log::Capture cap;
  ASSERT_TRUE(merge());
  for (const char* name : merged) EXPECT_EQ(read_file(prod(name)), "k=new\n") << name;
  for (const char* name : untouched) EXPECT_EQ(read_file(prod(name)), "k=old\n") << name;
  EXPECT_EQ(ops_.size(), 3u);
  const std::string skipped = "config merge skipped (not key=value format) path=";
  EXPECT_EQ(merge_events(*cap), (std::vector<std::string>{
                                    skipped + staged("app.xml").string() + " ext=xml",
                                    skipped + staged("c.JSON").string() + " ext=json",
                                    skipped + staged("d.yaml").string() + " ext=yaml",
                                    skipped + staged("e.yml").string() + " ext=yml",
                                    skipped + staged("f.toml").string() + " ext=toml",
                                    skipped + staged("g.Ini").string() + " ext=ini",
                                }));
}

TEST_F(MergeTree, FoldersProductionLacks) {
  // A top-level folder production lacks is not entered at all: the invalid
  // source below it would fail the walk.
  put_file(staged("NewProduct/conf/a.conf"), "a=\xff\n");
  // A deeper one is walked; its files have nowhere to go yet (a versioned
  // env folder is made by the file replacement later).
  put_file(staged("QVXServer/env/2.0/app.conf"), "a=1\n");
  put_file(staged("QVXServer/lib/x.jar"), "jar");
  fs::create_directories(prod("QVXServer/lib"));
  fs::create_directories(prod("Other"));

  log::Capture cap;
  auto r = merge();
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(ops_.empty());
  EXPECT_FALSE(fs::exists(prod("NewProduct")));
  EXPECT_FALSE(fs::exists(prod("QVXServer/env")));
  EXPECT_EQ(merge_events(*cap),
            (std::vector<std::string>{
                "skipping config merge for absent production root dir dir=NewProduct",
                "skipping new config file: production dir absent path=" + prod("QVXServer/env/2.0/app.conf").string(),
            }));
  // The directory field is written quoted, like a path.
  auto ev = cap->find("skipping config merge for absent production root dir");
  ASSERT_TRUE(ev);
  EXPECT_EQ(ev->field("dir")->kind(), log::ValueKind::Path);
}

// A file the extraction made that is a link by the time of the merge is
// passed over, and said so: staging was changed behind the run's back.
TEST_F(MergeTree, AStagedFileSwappedForALinkIsSkippedWithAWarning) {
  put_file(tmp_.path() / "elsewhere.conf", "a=2\n");
  put_file(staged("app.conf"), "a=2\n");
  put_file(prod("app.conf"), "a=1\n");
  record_staging();
  fs::remove(staged("app.conf"));
  fs::create_symlink(tmp_.path() / "elsewhere.conf", staged("app.conf"));

  log::Capture cap;
  ASSERT_TRUE(merge(/*dry_run=*/false, /*keep_record=*/true));
  EXPECT_EQ(read_file(prod("app.conf")), "a=1\n");
  EXPECT_TRUE(ops_.empty());
  auto ev = cap->find("skipping symlink in staging directory");
  ASSERT_TRUE(ev);
  EXPECT_EQ(ev->level, log::Level::Warn);
}

TEST_F(MergeTree, LinksInStagingAreSkippedSilently) {
  put_file(tmp_.path() / "elsewhere.conf", "a=2\n");
  fs::create_symlink(tmp_.path() / "elsewhere.conf", staged("app.conf"));
  fs::create_directories(staged("real"));
  fs::create_directory_symlink(staged("real"), staged("QVXServer"));
  put_file(staged("real/b.conf"), "b=2\n");
  put_file(prod("app.conf"), "a=1\n");
  put_file(prod("QVXServer/b.conf"), "b=1\n");

  log::Capture cap;
  ASSERT_TRUE(merge());
  EXPECT_EQ(read_file(prod("app.conf")), "a=1\n");
  EXPECT_EQ(read_file(prod("QVXServer/b.conf")), "b=1\n");
  EXPECT_TRUE(ops_.empty());
  // "real" is a top-level folder production lacks; nothing else is said.
  EXPECT_EQ(merge_events(*cap),
            std::vector<std::string>{"skipping config merge for absent production root dir dir=real"});
}

TEST_F(MergeTree, DryRunChangesNothingAndSaysWhatItWouldDo) {
  put_file(staged("app.conf"), "a=2\nb=1\n");
  put_file(staged("new.conf"), "n=1\n");
  put_file(staged("app.xml"), "<x/>");
  put_file(staged("NewProduct/a.conf"), "a=1\n");
  put_file(staged("QVXServer/env/9/a.conf"), "a=1\n");
  put_file(prod("app.conf"), "a=1\na=3\n");
  fs::create_directories(prod("QVXServer"));
  const auto prod_before = tree(prod(""));

  log::Capture cap;
  auto r = merge(/*dry_run=*/true);
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(ops_.empty());
  EXPECT_EQ(tree(prod("")), prod_before);
  EXPECT_TRUE(fs::is_empty(backup()));
  EXPECT_FALSE(dirs_.snapshot);
  EXPECT_EQ(merge_events(*cap),
            (std::vector<std::string>{
                "[dry-run] would copy new config file path=" + prod("new.conf").string(),
                "config merge skipped (not key=value format) path=" + staged("app.xml").string() + " ext=xml",
                "skipping config merge for absent production root dir dir=NewProduct",
                "skipping new config file: production dir absent path=" + prod("QVXServer/env/9/a.conf").string(),
            }));
  EXPECT_TRUE(cap->find("[dry-run] a: \"1\" -> \"2\""));
  EXPECT_TRUE(cap->find("removing duplicate key"));
  EXPECT_TRUE(cap->find("[dry-run] APPEND b=1"));
}

TEST_F(MergeTree, RewriteKeepsModeAndOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  put_file(staged("QVXServer/conf/app.conf"), "a=2\n");
  put_file(prod("QVXServer/conf/app.conf"), "a=1\n", 0604);
  ASSERT_EQ(::chown(prod("QVXServer/conf/app.conf").c_str(), 4321, 8765), 0);
  ASSERT_TRUE(merge());
  struct stat st;
  ASSERT_EQ(::stat(prod("QVXServer/conf/app.conf").c_str(), &st), 0);
  EXPECT_EQ(read_file(prod("QVXServer/conf/app.conf")), "a=2\n");
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
}

TEST_F(MergeTree, SnapshotHoldsThePreMergeCopyOfEveryRewrittenFile) {
  put_file(staged("app.conf"), "a=2\n");
  put_file(staged("QVXServer/env/1.0/qvx.properties"), "v=2\n");
  put_file(staged("QVXServer/same.conf"), "s=1\n");
  put_file(staged("QVXServer/comments.conf"), "# nothing to set\n");
  put_file(prod("app.conf"), "a=1\n", 0600);
  put_file(prod("QVXServer/env/1.0/qvx.properties"), "v=1\n");
  put_file(prod("QVXServer/same.conf"), "s=1\n");
  put_file(prod("QVXServer/comments.conf"), "c=1\n");

  // No backup stage ran: the merge names the snapshot itself.
  ASSERT_FALSE(dirs_.snapshot);
  ASSERT_TRUE(merge());
  ASSERT_TRUE(dirs_.snapshot);
  const std::string& name = dirs_.snapshot->name();
  ASSERT_EQ(name.size(), 15u) << name;
  for (std::size_t i = 0; i < name.size(); ++i) {
    EXPECT_TRUE(i == 8 ? name[i] == '_' : std::isdigit(static_cast<unsigned char>(name[i]))) << name;
  }
  const fs::path snap = backup() / name;
  EXPECT_EQ(read_file(snap / "app.conf"), "a=1\n");
  struct stat st;
  ASSERT_EQ(::stat((snap / "app.conf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(read_file(snap / "QVXServer/env/1.0/qvx.properties"), "v=1\n");
  // Files the merge did not change need no copy, but are still recorded.
  EXPECT_FALSE(fs::exists(snap / "QVXServer/same.conf"));
  EXPECT_FALSE(fs::exists(snap / "QVXServer/comments.conf"));
  EXPECT_TRUE(has_op(prod("QVXServer/same.conf"), FileOpKind::Replaced));
  EXPECT_TRUE(has_op(prod("QVXServer/comments.conf"), FileOpKind::Replaced));
}

TEST_F(MergeTree, ACopyTheBackupStageMadeIsKept) {
  dirs_.snapshot.emplace("20240102_030405");
  ASSERT_TRUE(dirs_.snapshot->open(dirs_.backup));  // made by stage 1
  put_file(backup() / "20240102_030405/app.conf", "from stage 1\n");
  put_file(staged("app.conf"), "a=2\n");
  put_file(staged("b.conf"), "b=2\n");
  put_file(prod("app.conf"), "a=1\n");
  put_file(prod("b.conf"), "b=1\n");
  ASSERT_TRUE(merge());
  EXPECT_EQ(read_file(backup() / "20240102_030405/app.conf"), "from stage 1\n");
  EXPECT_EQ(read_file(backup() / "20240102_030405/b.conf"), "b=1\n");
}

TEST_F(MergeTree, AProductionLinkIsFollowedWithinProduction) {
  put_file(staged("app.conf"), "a=2\n");
  put_file(prod("shared/real.conf"), "a=1\n");
  fs::create_symlink("shared/real.conf", prod("app.conf"));
  ASSERT_TRUE(merge());
  EXPECT_TRUE(fs::is_symlink(prod("app.conf")));
  EXPECT_EQ(read_file(prod("shared/real.conf")), "a=2\n");
  // Recorded as the file that changed, kept where it lies: the link itself
  // is no change of the run.
  EXPECT_TRUE(has_op(prod("shared/real.conf"), FileOpKind::Replaced));
  EXPECT_FALSE(has_op(prod("app.conf"), FileOpKind::Replaced));
  EXPECT_TRUE(ops_.front().snapshot_copy);
  EXPECT_EQ(read_file(backup() / dirs_.snapshot->name() / "shared/real.conf"), "a=1\n");
}

TEST_F(MergeTree, TargetsOutsideProductionAreRefused) {
  put_file(tmp_.path() / "outside/app.conf", "a=1\n");
  put_file(tmp_.path() / "outside/conf/b.conf", "b=1\n");
  struct Case {
    const char* name;
    std::string staged_rel;
    std::string link_rel;
    fs::path link_to;
    std::string target_rel;
  };
  const Case cases[] = {
      {"a linked file", "app.conf", "app.conf", tmp_.path() / "outside/app.conf", "app.conf"},
      {"a file in a linked folder", "QVXServer/conf/b.conf", "QVXServer/conf", tmp_.path() / "outside/conf",
       "QVXServer/conf/b.conf"},
      // Inside production, yet out of the folder the file belongs to.
      {"a link to a sibling folder", "QVXServer/conf/c.conf", "QVXServer/conf/c.conf", "../lib/c.conf",
       "QVXServer/conf/c.conf"},
  };
  for (const Case& c : cases) {
    for (bool dry_run : {false, true}) {
      fs::remove_all(sub_);
      // Emptied, not removed: the production handle stays on this folder.
      for (const auto& e : fs::directory_iterator(prod(""))) fs::remove_all(e.path());
      put_file(staged(c.staged_rel), "a=2\n");
      fs::create_directories(prod(c.link_rel).parent_path());
      fs::create_symlink(c.link_to, prod(c.link_rel));
      put_file(prod("QVXServer/lib/c.conf"), "a=1\n");
      ops_.clear();
      auto r = merge(dry_run);
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error(), fmt::format("config target \"{}\" escapes production directory",
                                       prod(c.target_rel).string()))
          << c.name;
      EXPECT_TRUE(ops_.empty()) << c.name;
    }
  }
  EXPECT_EQ(read_file(tmp_.path() / "outside/app.conf"), "a=1\n");
  EXPECT_EQ(read_file(tmp_.path() / "outside/conf/b.conf"), "b=1\n");
  EXPECT_EQ(read_file(prod("QVXServer/lib/c.conf")), "a=1\n");
}

TEST_F(MergeTree, FailuresEndTheWalkWithTheirMessage) {
  struct Case {
    const char* name;
    std::string source;
    std::string target;  // empty: a directory named like the target
    std::string error;
  };
  // A message about one file names it first: the staged one or the target.
  const std::string source = staged("app.conf").string() + ": ";
  const std::string target = prod("app.conf").string() + ": ";
  const Case cases[] = {
      {"source not UTF-8", "a=\xfe\n", "a=1\n", source + "stream did not contain valid UTF-8"},
      {"target not UTF-8", "a=2\n", "a=\xfe\n", target + "stream did not contain valid UTF-8"},
      {"target is a folder", "a=2\n", "", target + "Is a directory (os error 21)"},
  };
  for (const Case& c : cases) {
    fs::remove_all(prod("app.conf"));
    put_file(staged("app.conf"), c.source);
    if (c.target.empty()) {
      fs::create_directory(prod("app.conf"));
    } else {
      put_file(prod("app.conf"), c.target);
    }
    ops_.clear();
    auto r = merge();
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), c.error) << c.name;
    // The record was made before the merge failed.
    ASSERT_EQ(ops_.size(), 1u) << c.name;
    EXPECT_EQ(ops_[0].path, prod("app.conf")) << c.name;
    EXPECT_EQ(ops_[0].kind, FileOpKind::Replaced) << c.name;
  }
}

TEST_F(MergeTree, UndoAfterAFailureHalfwayLeavesProductionAsItWas) {
  const std::vector<std::string> names = {"a.conf", "b.properties", "c.conf", "d.conf", "e.conf"};
  for (const auto& n : names) put_file(staged(n), "k=2\nextra=1\n");
  put_file(staged("QVXServer/conf/deep.conf"), "k=2\n");
  // Files are taken in the record's order (here the folder first, then the
  // names in byte order): the first key=value file of the top is new to
  // production, the last has a target that cannot be read as text, the
  // folder and the rest merge before it.
  const std::vector<std::string>& order = names;
  const std::string fresh = order.front();
  const std::string broken = order.back();
  for (std::size_t i = 1; i + 1 < order.size(); ++i) put_file(prod(order[i]), "k=1\n# note\nk=0\n", 0640);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(prod(order[1]).c_str(), 1111, 2222), 0);
  }
  put_file(prod(broken), "k=\xff\n", 0600);
  put_file(prod("QVXServer/conf/deep.conf"), "k=1\n", 0604);
  const auto before = tree(prod(""));

  log::Capture cap;
  auto r = merge();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().ends_with(": stream did not contain valid UTF-8")) << r.error();
  // Nothing is renamed into place before every file of the merge is
  // written: a failure on the way leaves production as it was already.
  EXPECT_EQ(tree(prod("")), before);
  EXPECT_FALSE(fs::exists(prod(fresh)));
  EXPECT_TRUE(has_op(prod(fresh), FileOpKind::New));
  EXPECT_TRUE(has_op(prod(broken), FileOpKind::Replaced));

  undo_config_merge(ops_, dirs_);
  EXPECT_EQ(tree(prod("")), before);
  auto reverted = cap->find("configuration merge reverted");
  ASSERT_TRUE(reverted);
  // The broken target was never changed, so it has no copy to put back;
  // the folder's file merged before it.
  EXPECT_EQ(reverted->text("restored"), std::to_string(order.size() - 2 + 1));
  EXPECT_EQ(reverted->text("removed"), "1");
  EXPECT_FALSE(cap->find("failed to restore config file"));
}

// Files are merged side by side, yet what the merge says and records
// follows the record's order (here the reverse of the names'), and the
// first file in that order that fails is the merge's error, however far the
// others got.
TEST_F(MergeTree, ResultsFollowTheRecordsOrderWhateverTheWorkersDo) {
  constexpr int kFiles = 60;
  auto rel = [](int i) { return fmt::format("QVXServer/d{:02}/f{:02}.conf", i, i); };
  struct Case {
    const char* name;
    std::vector<int> broken;  // targets that are no text
    int fails_at;             // -1: none
  };
  const Case cases[] = {{"all merge", {}, -1}, {"two broken", {10, 40}, 40}};
  for (const Case& c : cases) {
    fs::remove_all(sub_);
    for (const auto& e : fs::directory_iterator(prod(""))) fs::remove_all(e.path());
    // Each case keeps its copies in a snapshot of its own.
    dirs_.snapshot.reset();
    for (const auto& e : fs::directory_iterator(backup())) fs::remove_all(e.path());
    ops_.clear();
    dirs_.staged_entries = {{"QVXServer", EntryType::Directory}};
    for (int i = kFiles - 1; i >= 0; --i) {
      put_file(staged(rel(i)), fmt::format("k=2\nnew{:02}=1\n", i));
      dirs_.staged_entries.push_back({fs::path(rel(i)).parent_path().native(), EntryType::Directory});
      dirs_.staged_entries.push_back({rel(i), EntryType::File});
      // Every seventh file is new to production.
      if (i % 7 == 3) {
        fs::create_directories(prod(rel(i)).parent_path());
      } else {
        const bool broken = std::ranges::find(c.broken, i) != c.broken.end();
        put_file(prod(rel(i)), broken ? "k=\xff\n" : "k=1\n");
      }
    }
    const auto before = tree(prod(""));

    log::Capture cap;
    auto r = merge(/*dry_run=*/false, /*keep_record=*/true);
    std::vector<std::string> expected;
    for (int i = kFiles - 1; i > c.fails_at; --i) {
      expected.push_back(i % 7 == 3 ? "copied new config file to production path=" + prod(rel(i)).string()
                                    : fmt::format("appending missing property key=new{:02}", i));
    }
    std::vector<std::string> said;
    for (const auto& ev : cap->events()) {
      if (ev.message == "copied new config file to production") {
        said.push_back(ev.message + " path=" + ev.text("path"));
      } else if (ev.message == "appending missing property") {
        said.push_back(ev.message + " key=" + ev.text("key"));
      }
    }
    EXPECT_EQ(said, expected) << c.name;
    if (c.fails_at < 0) {
      ASSERT_TRUE(r) << r.error();
      // New or merged, each file ends up as the package has it.
      for (int i = 0; i < kFiles; ++i) EXPECT_EQ(read_file(prod(rel(i))), fmt::format("k=2\nnew{:02}=1\n", i)) << rel(i);
      EXPECT_EQ(ops_.size(), static_cast<std::size_t>(kFiles)) << c.name;
      // The records too are in the record's order.
      for (int i = 0; i < kFiles; ++i) EXPECT_EQ(ops_[i].path, prod(rel(kFiles - 1 - i))) << c.name;
      continue;
    }
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), prod(rel(c.fails_at)).string() + ": stream did not contain valid UTF-8");
    // The files before the failing one are on record in order; whatever a
    // worker did after it is on record too, and no temporary file is left.
    ASSERT_GE(ops_.size(), static_cast<std::size_t>(kFiles - c.fails_at)) << c.name;
    for (int i = 0; i < kFiles - c.fails_at; ++i) EXPECT_EQ(ops_[i].path, prod(rel(kFiles - 1 - i))) << c.name;
    EXPECT_EQ(tree(prod("")), before) << c.name;
    undo_config_merge(ops_, dirs_);
    EXPECT_EQ(tree(prod("")), before) << c.name;
    EXPECT_FALSE(cap->find("failed to restore config file")) << c.name;
    EXPECT_FALSE(cap->find("failed to remove new config file")) << c.name;
  }
}

TEST_F(MergeTree, UndoKeepsGoingPastAFileItCannotRestore) {
  put_file(staged("a.conf"), "k=2\n");
  put_file(staged("b.conf"), "k=2\n");
  put_file(prod("a.conf"), "k=1\n");
  put_file(prod("b.conf"), "k=1\n");
  ASSERT_TRUE(merge());
  // One copy cannot be put back: a folder stands where it would go.
  fs::remove(prod("a.conf"));
  fs::create_directories(prod("a.conf/inside"));

  log::Capture cap;
  undo_config_merge(ops_, dirs_);
  EXPECT_EQ(read_file(prod("b.conf")), "k=1\n");
  auto failed = cap->find("failed to restore config file");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text("path"), prod("a.conf").string());
  EXPECT_FALSE(failed->text("error").empty());
  auto reverted = cap->find("configuration merge reverted");
  ASSERT_TRUE(reverted);
  EXPECT_EQ(reverted->text("restored"), "1");
}

}  // namespace
}  // namespace qvx
