/*
 * Runs the replacement stage against real directories and checks what it leaves behind: the trees,
 * the FileOp records, the logged events, the bar and the progress numbers. A fixture makes
 * staging, production and backup below a temporary directory and opens them. A test then fills
 * staging and production and calls either the whole stage through run() or the walk of a single
 * folder through run_tree(). Records, progress and captured events live in the fixture and pile up
 * over several runs in one test, so a test that compares a later run's records clears ops_ first.
 * File contents are short distinct words, so that a comparison shows which copy ended up where.
 */
#include "core/replace.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/path_safety.h"
#include "core/test_support.h"
#include "log/capture.h"
#include "log/filter.h"
#include "log/registry.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// One name serves for both the staging subfolder and the snapshot folder, so staged() and
// snapshot() are built from the same constant.
constexpr const char* kStamp = "20250101_000000";

// Every entry below `root`, links not followed: kind and content or link
// target. Two equal maps are two identical trees.
std::map<std::string, std::string> tree(const fs::path& root) {
  std::map<std::string, std::string> out;
  // A missing root gives the same empty map as an empty folder, so an equality check alone can't
  // tell the two apart.
  if (!fs::exists(root)) return out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    std::string desc;
    // Links have to be tested first: is_regular_file() follows them, and a link to run.sh would
    // otherwise be described by the content of its target.
    if (it->is_symlink()) {
      desc = "-> " + fs::read_symlink(it->path()).string();
    } else if (it->is_regular_file()) {
      desc = "file " + read_file(it->path());
    } else {
      desc = "dir";
    }
    // Keys are relative to the root, so trees in different places compare equal: a file at
    // root/app/run.sh gets the key "app/run.sh".
    out[it->path().lexically_relative(root).string()] = desc;
  }
  return out;
}

// The capture layer that also keeps every message a bar showed, not only
// its last state.
class BarRecorder : public log::CaptureLayer {
 public:
  // Keeps a message when it is not empty and differs from the one kept before it, so a bar that
  // redraws with the same text adds nothing: A, A, B, A is stored as A, B, A. The last state is
  // taken over even when its message is empty. The base layer is called before the lock is taken,
  // so it runs without mu_ held.
  void on_bar(log::SpanId id, const log::BarState& bar) override {
    log::CaptureLayer::on_bar(id, bar);
    std::lock_guard lock(mu_);
    if (!bar.message.empty() && (messages_.empty() || messages_.back() != bar.message)) {
      messages_.push_back(bar.message);
    }
    last_ = bar;
  }
  std::vector<std::string> messages() const {
    std::lock_guard lock(mu_);
    return messages_;
  }
  log::BarState last() const {
    std::lock_guard lock(mu_);
    return last_;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> messages_;
  log::BarState last_;
};

// The Trace filter lets events of low levels through as well, which the tests need when they look
// up or count skip messages.
std::shared_ptr<const log::Registry> registry_with(std::shared_ptr<log::Layer> layer) {
  auto reg = std::make_shared<log::Registry>();
  reg->add(std::move(layer), log::Filter(log::LevelFilter::Trace));
  return reg;
}

// A directory below /dev/shm, a file system of its own on this machine, so
// that a rename into or out of it crosses devices.
class ShmDir {
 public:
  // mkdtemp writes the final name into the buffer it is given, hence a std::string and not a
  // literal. If it fails, path_ stays empty, which the test takes as a reason to skip.
  ShmDir() {
    std::string tmpl = "/dev/shm/qvx_replace.XXXXXX";
    if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~ShmDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The struct starts zeroed, so a path that cannot be read gives device 0 and not an indeterminate
// value.
dev_t device_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_dev;
}

// A staging subfolder, a production tree and a backup directory, opened as
// the run opens them, with a bar span whose every message is recorded.
class ReplaceTree : public ::testing::Test {
 protected:
  void SetUp() override { open(tmp_.path() / "staging", tmp_.path() / "backup"); }

  // Separate from SetUp so that a test can call it again with roots elsewhere; production stays in
  // the temporary directory either way. The ASSERT lines leave this helper, not the test that
  // called it.
  void open(const fs::path& staging, const fs::path& backup) {
    config_.staging_dir = staging;
    config_.backup_dir = backup;
    config_.production_dir = tmp_.path() / "prod";
    // Production needs a folder of the same name before the stage deploys a staged product, so
    // "app" exists from the start for the tests to use.
    fs::create_directories(config_.production_dir / "app");
    auto dirs = open_operational_dirs(config_);
    ASSERT_TRUE(dirs) << dirs.error();
    dirs_ = std::move(*dirs);
    sub_ = dirs_.staging_root / kStamp;
    fs::create_directories(sub_);
    // The folders the run made: its staging subfolder and its snapshot.
    dirs_.staging_subdir = kStamp;
    // emplace gives the snapshot its name, and open() makes the folder below the backup directory.
    // A test that repeats the emplace without open() gets a snapshot that is named but not made.
    dirs_.snapshot.emplace(kStamp);
    ASSERT_TRUE(dirs_.snapshot->open(dirs_.backup));
  }

  fs::path staged(std::string_view rel) const { return sub_ / rel; }
  fs::path prod(std::string_view rel) const { return config_.production_dir / rel; }
  fs::path snapshot(std::string_view rel = {}) const { return config_.backup_dir / kStamp / rel; }
  // stage() and put() rely on write_file making parent folders: tests write "app/lib/x.so" without
  // creating "app/lib" first.
  void stage(std::string_view rel, std::string_view content) { write_file(staged(rel), content); }
  void put(std::string_view rel, std::string_view content) { write_file(prod(rel), content); }

  // The production folders are read at each run, not in SetUp, so products that a test added with
  // put() are seen.
  std::expected<void, std::string> run() {
    auto roots = production_root_dirs(dirs_.production);
    EXPECT_TRUE(roots) << roots.error();
    log::Span bar(log::Level::Info, "engine", "file_ops", true);
    bar.enter();
    return replace_active_files(config_, progress_, bar, dirs_, *roots, ops_);
  }

  // Calls the walk directly, without the stage's environment update. No record of children is
  // passed, so the folders are listed from disk, and the counter is dropped on return.
  std::expected<void, std::string> run_tree(const fs::path& src, const fs::path& dst,
                                            const std::optional<fs::path>& snap) {
    log::Span bar(log::Level::Info, "engine", "file_ops", true);
    std::uint64_t counter = 0;
    return replace_tree(src, dst, snap, ops_, bar, counter, progress_, dirs_);
  }

  // Done and total are read under one lock, so the pair belongs to a single state.
  std::pair<std::uint64_t, std::uint64_t> progress() const {
    std::lock_guard lock(progress_->mutex);
    return {progress_->state.progress_done, progress_->state.progress_total};
  }

  // Declared first and so destroyed last: the handles in dirs_ are gone before the temporary tree
  // is removed.
  TempDir tmp_{"replace_test"};
  std::shared_ptr<BarRecorder> rec_ = std::make_shared<BarRecorder>();
  // Its initializer uses rec_, so it has to stay declared below it.
  log::ScopedRegistry scope_{registry_with(rec_)};
  UpdaterConfig config_;
  OperationalDirs dirs_;
  fs::path sub_;
  SharedProgress progress_ = new_progress_state();
  FileOpList ops_;
};

TEST(ExcludedFromReplacement, ExtensionAfterLastDotInAnyCase) {
  struct Case {
    std::string name;
    bool excluded;
  };
  // The last dot decides: "a.b.yml" ends in yml and is excluded, while "settings.xml.bak" ends in
  // bak and is not. ".conf" has just its leading dot and counts as having no extension, but
  // "..ini" has a second dot and is excluded. "a.b." has an empty extension, and "x.sqlite" shows
  // that sql must match whole. The \xff names check bytes that are not UTF-8: harmless in the
  // stem, no match in the extension.
  const Case cases[] = {
      {"App.PEM", true},           {"server.Conf", true},   {"notes.txt", true},
      {"cert.P12", true},          {"id.key", true},        {"a.b.yml", true},
      {"..ini", true},             {"run.sh", false},       {"LICENSE", false},
      {".conf", false},            {"key", false},          {"a.b.", false},
      {"settings.xml.bak", false}, {"lib-1.3.jar", false},  {"x.sqlite", false},
      {"\xff.pem", true},          {"a.p\xffm", false},     {"conf", false},
  };
  for (const auto& c : cases) EXPECT_EQ(excluded_from_replacement(c.name), c.excluded) << c.name;
}

TEST_F(ReplaceTree, RootLevelFilesOnlyDeployNothing) {
  stage("migrate.sql", "create table t;");
  stage("release.md", "notes");
  const auto before = tree(tmp_.path());

  ASSERT_TRUE(run());
  EXPECT_TRUE(ops_.empty());
  EXPECT_EQ(tree(tmp_.path()), before);
  EXPECT_EQ(rec_->count("ignoring root-level file in patch"), 2u);
  EXPECT_EQ(rec_->last().finish_message, "File Replacement: 0 replaced");
  // Root-level files are left out of the total too, so two staged files still give 0 of 0.
  EXPECT_EQ(progress(), std::make_pair(std::uint64_t{0}, std::uint64_t{0}));
}

TEST_F(ReplaceTree, AbsentProductFolderIsSkippedButCounted) {
  stage("newprod/a.bin", "a");
  stage("newprod/deep/b.bin", "b");
  stage("app/run.sh", "#!/bin/sh");

  ASSERT_TRUE(run());
  auto skipped = rec_->find("skipping file replacement for absent production root dir");
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->text("dir"), "newprod");
  EXPECT_FALSE(fs::exists(prod("newprod")));
  EXPECT_TRUE(fs::exists(staged("newprod/deep/b.bin")));
  EXPECT_EQ(read_file(prod("app/run.sh")), "#!/bin/sh");
  // The total counts all three staged files, two in newprod and one in app, but just the deployed
  // one counts as done. The bar, checked below, still reaches 3 of 3, because the files of a
  // skipped product move it forward.
  EXPECT_EQ(progress(), std::make_pair(std::uint64_t{1}, std::uint64_t{3}));
  EXPECT_EQ(rec_->last().length, 3u);
  EXPECT_EQ(rec_->last().position, 3u);
  EXPECT_EQ(rec_->messages().front(), "File Replacement: copying files...");
  EXPECT_EQ(rec_->last().finish_message, "File Replacement: 1 new");
}

TEST_F(ReplaceTree, ConfigurationAndKeyFilesStayInStaging) {
  for (const char* name : {"App.PEM", "server.Conf", "notes.txt", "run.sh", "LICENSE"}) {
    stage(fmt::format("app/{}", name), name);
  }
  // A production file of an excluded name shows that the staged one neither overwrites it nor is
  // recorded as a replacement.
  put("app/server.Conf", "production setting");

  ASSERT_TRUE(run());
  EXPECT_EQ(rec_->count("excluded extension in file replacement, skipping"), 3u);
  for (const char* kept : {"App.PEM", "server.Conf", "notes.txt"}) {
    EXPECT_TRUE(fs::exists(staged(fmt::format("app/{}", kept)))) << kept;
  }
  EXPECT_FALSE(fs::exists(prod("app/App.PEM")));
  EXPECT_FALSE(fs::exists(prod("app/notes.txt")));
  EXPECT_EQ(read_file(prod("app/server.Conf")), "production setting");
  EXPECT_EQ(read_file(prod("app/run.sh")), "run.sh");
  EXPECT_EQ(read_file(prod("app/LICENSE")), "LICENSE");
  EXPECT_FALSE(fs::exists(staged("app/run.sh")));

  // The folder is listed from disk in no fixed order, so the records are compared by path and not
  // as a list.
  std::map<fs::path, FileOp> by_path;
  for (const auto& op : ops_) by_path.emplace(op.path, op);
  EXPECT_EQ(by_path, (std::map<fs::path, FileOp>{
                         {prod("app/LICENSE"), FileOp{prod("app/LICENSE"), std::nullopt, FileOpKind::New}},
                         {prod("app/run.sh"), FileOp{prod("app/run.sh"), std::nullopt, FileOpKind::New}},
                     }));
  // Five files were staged and three excluded: the excluded ones stay in the total but are not
  // done.
  EXPECT_EQ(progress(), std::make_pair(std::uint64_t{2}, std::uint64_t{5}));
}

// A newer release of a library takes the place of the older one, whose
// copy ends up in the snapshot either way.
TEST_F(ReplaceTree, NewerReleaseReplacesOlderOne) {
  struct Case {
    const char* what;
    bool snapshot_has_copy;
  };
  for (const Case c : {Case{"moved into the snapshot", false}, Case{"snapshot copy kept", true}}) {
    SCOPED_TRACE(c.what);
    // Empties the snapshot but keeps the folder itself, which dirs_.snapshot opened in SetUp.
    for (const auto& e : fs::directory_iterator(snapshot())) fs::remove_all(e.path());
    if (c.snapshot_has_copy) write_file(snapshot("app/lib/lib-1.2.jar"), "backup copy");
    put("app/lib/lib-1.2.jar", "old");
    stage("app/lib/lib-1.3.jar", "new");
    ops_.clear();

    ASSERT_TRUE(run());
    EXPECT_FALSE(fs::exists(prod("app/lib/lib-1.2.jar")));
    EXPECT_EQ(read_file(prod("app/lib/lib-1.3.jar")), "new");
    // When the snapshot has a copy already, that copy stays and the production file is deleted, so
    // the content tells which way was taken: "backup copy" or "old".
    EXPECT_EQ(read_file(snapshot("app/lib/lib-1.2.jar")), c.snapshot_has_copy ? "backup copy" : "old");
    EXPECT_FALSE(fs::exists(snapshot("app/lib/lib-1.3.jar")));
    EXPECT_EQ(ops_,
              (FileOpList{{prod("app/lib/lib-1.3.jar"), prod("app/lib/lib-1.2.jar"), FileOpKind::Replaced, true}}));
    EXPECT_EQ(rec_->last().message,
              fmt::format("replaced: {} -> {}", prod("app/lib/lib-1.2.jar").string(),
                          prod("app/lib/lib-1.3.jar").string()));
    EXPECT_EQ(rec_->last().finish_message, "File Replacement: 1 replaced");
    auto event = rec_->find("file replaced");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->text("original"), prod("app/lib/lib-1.2.jar").string());
    // Drops the captured events, so that find() in the second case cannot return the event of the
    // first.
    rec_->clear();
    // Otherwise lib-1.3.jar would already be in production, and the next case would begin with a
    // file of the same name and not with an older release alone.
    fs::remove(prod("app/lib/lib-1.3.jar"));
  }
}

// A run whose backup stage had nothing to copy still keeps every file it
// replaces: the stage makes the run's snapshot itself, beside any older one.
TEST_F(ReplaceTree, WithoutABackupCopyReplacedFilesGoIntoANewSnapshot) {
  dirs_.snapshot.emplace(kStamp);  // named, not made: stage 1 copied nothing
  put("app/run.sh", "old run");
  put("app/lib/lib-1.2.jar", "old lib");
  stage("app/run.sh", "new run");
  stage("app/lib/lib-1.3.jar", "new lib");
  stage("app/lib/extra.so", "extra");

  ASSERT_TRUE(run());
  // Read after the run, because the name may change when the folder is made: SetUp's snapshot
  // already occupies kStamp.
  const std::string made = dirs_.snapshot->name();
  EXPECT_NE(made, kStamp) << "the folder of that name was there already";
  // The snapshot gets the two replaced files with their folders; extra.so replaced nothing and so
  // has no entry here.
  EXPECT_EQ(tree(config_.backup_dir / made), (std::map<std::string, std::string>{
                                                 {"app", "dir"},
                                                 {"app/lib", "dir"},
                                                 {"app/lib/lib-1.2.jar", "file old lib"},
                                                 {"app/run.sh", "file old run"},
                                             }));
  EXPECT_EQ(tree(snapshot()), (std::map<std::string, std::string>{}));
  EXPECT_EQ(tree(prod("app")), (std::map<std::string, std::string>{
                                   {"lib", "dir"},
                                   {"lib/extra.so", "file extra"},
                                   {"lib/lib-1.3.jar", "file new lib"},
                                   {"run.sh", "file new run"},
                               }));
  auto used = rec_->find("using latest staging subdirectory");
  ASSERT_TRUE(used);
  EXPECT_EQ(used->text("backup"), (config_.backup_dir / made).string());
  EXPECT_EQ(used->text("source"), sub_.string());
  EXPECT_EQ(rec_->last().finish_message, "File Replacement: 2 replaced, 1 new");
  EXPECT_EQ(progress(), std::make_pair(std::uint64_t{3}, std::uint64_t{3}));
}

TEST_F(ReplaceTree, EnvFolderIsDeployedOnlyWithoutVersionRecord) {
  stage("app/env/tool.bin", "tool");
  ASSERT_TRUE(run());
  EXPECT_EQ(read_file(prod("app/env/tool.bin")), "tool");

  // With a record the versioned-environment update owns the folder.
  put("svc/env/current.version", "current=1.0\n");
  fs::create_directories(prod("svc/env/1.0"));
  stage("svc/env/1.1/tool.bin", "tool 1.1");
  stage("svc/bin/start", "start");
  ops_.clear();
  // The walk is called directly because the whole stage would first update the environment and
  // install 1.1 itself. No snapshot is needed, as nothing is replaced.
  ASSERT_TRUE(run_tree(staged("svc"), prod("svc"), std::nullopt));
  EXPECT_FALSE(fs::exists(prod("svc/env/1.1")));
  EXPECT_TRUE(fs::exists(staged("svc/env/1.1/tool.bin")));
  EXPECT_EQ(read_file(prod("svc/bin/start")), "start");
  EXPECT_EQ(ops_, (FileOpList{{prod("svc/bin/start"), std::nullopt, FileOpKind::New}}));
  auto skipped = rec_->find("skipping versioned-env subdir in recursive replace");
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->text("dir"), "env");
}

// A versioned product gets its new env version first, then the rest of its
// folder; the records keep that order and all count in the summary.
TEST_F(ReplaceTree, VersionedProductUpdatesItsEnvBeforeTheRest) {
  put("svc/env/current.version", "current=1.0\n");
  put("svc/env/1.0/tool.bin", "tool 1.0");
  stage("svc/env/1.1/tool.bin", "tool 1.1");
  stage("svc/bin/start", "start");

  ASSERT_TRUE(run());
  EXPECT_EQ(read_file(prod("svc/env/current.version")), "current=1.1\n");
  EXPECT_EQ(read_file(prod("svc/env/1.1/tool.bin")), "tool 1.1");
  EXPECT_EQ(read_file(prod("svc/env/1.0/tool.bin")), "tool 1.0");
  EXPECT_EQ(read_file(prod("svc/bin/start")), "start");
  ASSERT_GE(ops_.size(), 2u);
  EXPECT_EQ(ops_.back(), (FileOp{prod("svc/bin/start"), std::nullopt, FileOpKind::New}));
  // The environment's records may come in any order among themselves, but all must precede the
  // last one, bin/start. Writing i + 1 < size avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < ops_.size(); ++i) {
    EXPECT_TRUE(is_at_or_below(ops_[i].path, prod("svc/env/1.1"))) << ops_[i].path;
  }
  // The walk still meets "env" after the update and must pass over it, or it would handle the
  // folder a second time.
  EXPECT_EQ(rec_->count("skipping versioned-env subdir in recursive replace"), 1u);
  // The split into new and replaced is counted from the records, since the test does not fix how
  // the update records its files. The summary drops the "replaced" part when that count is zero.
  const auto replaced = std::ranges::count(ops_, FileOpKind::Replaced, &FileOp::kind);
  const auto added = std::ranges::count(ops_, FileOpKind::New, &FileOp::kind);
  EXPECT_EQ(rec_->last().finish_message,
            replaced ? fmt::format("File Replacement: {} replaced, {} new", replaced, added)
                     : fmt::format("File Replacement: {} new", added));
}

TEST_F(ReplaceTree, SymbolicLinksAreNeverDeployed) {
  // Production has this folder, so the staged link "other" cannot be skipped merely for want of a
  // counterpart: it must be recognized as not being a folder.
  fs::create_directories(prod("other"));
  stage("app/run.sh", "run");
  fs::create_symlink("/etc/passwd", staged("app/passwd"));
  fs::create_symlink("run.sh", staged("app/alias.sh"));
  // Leads from the product folder up to the staging root, so a walk that followed it would come
  // back to its own starting point.
  fs::create_symlink("../..", staged("app/up"));
  fs::create_symlink("app", staged("other"));  // a root-level link to a folder

  ASSERT_TRUE(run());
  EXPECT_EQ(tree(config_.production_dir), (std::map<std::string, std::string>{
                                              {"app", "dir"},
                                              {"app/run.sh", "file run"},
                                              {"other", "dir"},
                                          }));
  EXPECT_EQ(ops_.size(), 1u);
  EXPECT_TRUE(fs::is_symlink(staged("app/passwd")));
  auto ignored = rec_->find("ignoring root-level file in patch");
  ASSERT_TRUE(ignored);
  EXPECT_EQ(ignored->text("file"), "other");
}

TEST_F(ReplaceTree, DryRunChangesNothing) {
  config_.dry_run = true;
  put("app/run.sh", "old");
  stage("app/run.sh", "new");
  stage("app/lib/lib-1.3.jar", "new lib");
  put("app/lib/lib-1.2.jar", "old lib");
  // A versioned product is not even looked at.
  put("svc/env/current.version", "current=1.0\n");
  stage("svc/env/1.1/tool.bin", "tool");
  fs::create_directories(snapshot());
  // Covers staging, production and backup at once, so a change in any of them would show.
  const auto before = tree(tmp_.path());

  ASSERT_TRUE(run());
  EXPECT_EQ(tree(tmp_.path()), before);
  EXPECT_TRUE(ops_.empty());
  EXPECT_TRUE(rec_->find("[dry-run] file replacement skipped"));
  // A dry run reports a single step, 1 of 1, and not the three staged files.
  EXPECT_EQ(progress(), std::make_pair(std::uint64_t{1}, std::uint64_t{1}));
}

TEST_F(ReplaceTree, MissingStagingFails) {
  fs::remove_all(sub_);
  EXPECT_EQ(run(), std::unexpected(std::string("no staging subdirectory found")));
  // First just the subfolder was missing, now the staging directory itself, which has its own
  // message.
  fs::remove_all(config_.staging_dir);
  EXPECT_EQ(run(), std::unexpected(std::string("staging directory does not exist")));
  EXPECT_TRUE(ops_.empty());
}

// With the extraction's record the walk deploys what the run unpacked:
// nothing else that is in staging, and a recorded file that has gone is a
// failure, not a file passed over.
TEST_F(ReplaceTree, TheExtractionsRecordDecidesWhatIsDeployed) {
  struct Case {
    const char* what;
    bool remove_recorded;
  };
  for (const Case c : {Case{"a file nobody recorded", false}, Case{"a recorded file gone", true}}) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh trees, since the case before moved files from staging into
    // production.
    fs::remove_all(sub_);
    fs::remove_all(prod("app"));
    fs::create_directories(prod("app"));
    ops_.clear();
    stage("app/lib/a.bin", "a");
    stage("app/lib/b.bin", "b");
    stage("app/lib/stray.bin", "not from the package");
    // Paths start at the product folder, without the staging subfolder's name. The order matters
    // as well: files are deployed in the order recorded, so a.bin comes before b.bin.
    dirs_.staged_entries = {{"app", EntryType::Directory},
                            {"app/lib", EntryType::Directory},
                            {"app/lib/a.bin", EntryType::File},
                            {"app/lib/b.bin", EntryType::File}};
    if (c.remove_recorded) fs::remove(staged("app/lib/b.bin"));

    auto r = run();
    // Holds in both cases: a.bin was moved before the walk reached the missing b.bin, and a
    // failure does not take back what was done.
    EXPECT_EQ(read_file(prod("app/lib/a.bin")), "a");
    EXPECT_FALSE(fs::exists(prod("app/lib/stray.bin")));
    if (c.remove_recorded) {
      ASSERT_FALSE(r);
      EXPECT_TRUE(r.error().starts_with("failed to move b.bin into production: ")) << r.error();
    } else {
      ASSERT_TRUE(r) << r.error();
      EXPECT_EQ(read_file(prod("app/lib/b.bin")), "b");
    }
  }
  dirs_.staged_entries.clear();
}

// Files are looked at ahead of the walk; a production file that the walk
// itself superseded earlier in the folder is gone by the time a staged file
// of its very name comes, which is then new, not a replacement.
TEST_F(ReplaceTree, AFileTheWalkSupersededIsNotReplacedAgain) {
  put("app/lib/lib-1.2.jar", "old");
  stage("app/lib/lib-1.3.jar", "new");
  stage("app/lib/lib-1.2.jar", "staged 1.2");
  // The record fixes the order this test depends on, 1.3 before 1.2; a directory listing would not
  // guarantee it.
  dirs_.staged_entries = {{"app", EntryType::Directory},
                          {"app/lib", EntryType::Directory},
                          {"app/lib/lib-1.3.jar", EntryType::File},
                          {"app/lib/lib-1.2.jar", EntryType::File}};

  ASSERT_TRUE(run());
  EXPECT_EQ(read_file(prod("app/lib/lib-1.3.jar")), "new");
  EXPECT_EQ(read_file(prod("app/lib/lib-1.2.jar")), "staged 1.2");
  EXPECT_EQ(read_file(snapshot("app/lib/lib-1.2.jar")), "old");
  // Deploying 1.3 moves production's 1.2 into the snapshot and records a replacement. The early
  // look had seen lib-1.2.jar in production, but by its turn the name is free, so it is recorded
  // as New without an original. Taking the early look at its word would mean replacing a file that
  // is gone.
  EXPECT_EQ(ops_, (FileOpList{{prod("app/lib/lib-1.3.jar"), prod("app/lib/lib-1.2.jar"), FileOpKind::Replaced, true},
                              {prod("app/lib/lib-1.2.jar"), std::nullopt, FileOpKind::New}}));
  dirs_.staged_entries.clear();
}

TEST_F(ReplaceTree, ReplacedDirectoryCannotBeRemoved) {
  // The folder is given content, so it could not be removed even as an empty directory.
  fs::create_directories(prod("app/run.sh/inside"));
  stage("app/run.sh", "new");
  auto r = run();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with(fmt::format("failed to remove {}: ", prod("app/run.sh").string())))
      << r.error();
  // Clearing the production name comes before the move, so after this failure the staged file is
  // still in place and nothing is recorded.
  EXPECT_TRUE(fs::exists(staged("app/run.sh")));
  EXPECT_TRUE(ops_.empty());
}

TEST_F(ReplaceTree, ProductionFolderBlockedByFileFails) {
  put("app/lib", "a file where the package has a folder");
  stage("app/lib/x.so", "x");
  auto r = run();
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.error().empty());
  // The test fixes no error text, just that the run fails and the blocking file keeps its content.
  EXPECT_EQ(read_file(prod("app/lib")), "a file where the package has a folder");
}

TEST_F(ReplaceTree, PathsOutsideTheRootsAreRefused) {
  stage("app/run.sh", "run");
  fs::create_directories(tmp_.path() / "elsewhere");
  struct Case {
    const char* what;
    fs::path src, dst;
    std::optional<fs::path> snap;
    std::string message;
  };
  // Each case puts one path outside its root and leaves the others valid or absent, so the message
  // shows which check refused. The staged file must still be there afterwards: the refusal comes
  // before any move.
  const Case cases[] = {
      {"source", tmp_.path() / "elsewhere", prod("app"), std::nullopt,
       fmt::format("refusing to deploy from {}: it lies outside the staging directory",
                   (tmp_.path() / "elsewhere").string())},
      {"production", staged("app"), tmp_.path() / "elsewhere", std::nullopt,
       fmt::format("refusing to replace files in {}: it lies outside the production directory",
                   (tmp_.path() / "elsewhere").string())},
      {"snapshot", staged("app"), prod("app"), tmp_.path() / "elsewhere/app",
       fmt::format("refusing to keep replaced files in {}: it lies outside the backup directory",
                   (tmp_.path() / "elsewhere/app").string())},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_tree(c.src, c.dst, c.snap), std::unexpected(c.message)) << c.what;
  }
  EXPECT_TRUE(fs::exists(staged("app/run.sh")));
  EXPECT_TRUE(ops_.empty());
}

// Moves are renames: a staging or backup directory on another file system
// fails the first move with the system's cross-device text.
TEST_F(ReplaceTree, CrossDeviceMovesFail) {
  ShmDir shm;
  // Without a second file system the renames would succeed and the expected errors would not
  // occur, so the test is skipped.
  if (shm.path().empty() || device_of(shm.path()) == device_of(tmp_.path())) {
    GTEST_SKIP() << "no second file system for a cross-device rename";
  }
  const std::string exdev = "Invalid cross-device link (os error 18)";

  // Here just staging is on the other device; production has no run.sh, so the first move to fail
  // is the one into production.
  open(shm.path() / "staging", tmp_.path() / "backup");
  stage("app/run.sh", "new");
  EXPECT_EQ(run(), std::unexpected(fmt::format("failed to move run.sh into production: {}", exdev)));
  EXPECT_FALSE(fs::exists(prod("app/run.sh")));

  // Now staging shares production's device and the backup does not, so the failing move is the one
  // that keeps the old file.
  open(tmp_.path() / "staging2", shm.path() / "backup");
  fs::create_directories(snapshot());
  put("app/run.sh", "old");
  stage("app/run.sh", "new");
  EXPECT_EQ(run(), std::unexpected(fmt::format("failed to move {} to backup: {}", prod("app/run.sh").string(),
                                               exdev)));
  // The old file is moved to the backup before the new one comes in, so a failure there leaves
  // production as it was.
  EXPECT_EQ(read_file(prod("app/run.sh")), "old");
  EXPECT_TRUE(ops_.empty());
}

}  // namespace
}  // namespace qvx
