/*
 * Checks, on real archives and folders in a temporary place, which paths a package is read to hold
 * and what the backup stage then saves of production. The package is packed from a source folder,
 * run() opens fresh handles and calls create_backup_snapshot, and the tests compare three things
 * that must agree: the snapshot on disk, the records in dirs_ and the events in cap_. A saved file
 * is either a second name of the production file or a copy, and the two kinds are recorded in
 * different places. Later tests break a production file, one change or the package's tail and
 * check the records after the failure. The last group calls the copy functions directly on two
 * open folders.
 */
#include "core/backup.h"

#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <regex>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "core/dir_handle.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

using testing_support::make_tar_gz;
using testing_support::mode_of;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::run_shell;
using testing_support::TempDir;
using testing_support::write_file;
using Paths = std::vector<std::string>;

// Every entry below `dir` as "path" (files) or "path/" (directories), sorted.
std::set<std::string> tree(const fs::path& dir) {
  // A missing folder gives the empty set, the same as an empty one. The iterator does not enter
  // links to folders, though is_directory() follows them, so such a link is listed as "name/" with
  // nothing below it.
  std::set<std::string> out;
  if (!fs::exists(dir)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::string rel = e.path().lexically_relative(dir).string();
    out.insert(e.is_directory() ? rel + "/" : rel);
  }
  return out;
}

// A temporary place with a folder to build packages from.
class PackageFixture : public ::testing::Test {
 protected:
  // Writes each member below the source folder (a name ending in '/' is a
  // folder) and packs exactly those members, in that order, without
  // recursing: `tar <flags>` for .tar.gz names, zip otherwise.
  fs::path pack(const std::string& name, const Paths& members, const std::string& tar_flags = "") {
    // Files that exist already keep their content, so a test can prepare them first. A name with
    // backslashes becomes one file in src_ whose name really contains them, which is how the
    // Windows-style ZIP entries are made.
    for (const auto& m : members) {
      if (m.ends_with('/')) {
        fs::create_directories(src_ / m);
      } else if (!fs::exists(src_ / m)) {
        write_file(src_ / m, "new " + m);
      }
    }
    std::string args;
    // Single quotes keep the shell from touching backslashes and other special characters; a
    // member name must therefore not contain a single quote itself.
    for (const auto& m : members) args += " '" + m + "'";
    const fs::path out = tmp_.path() / name;
    if (name.ends_with(".zip")) {
      // -D leaves folder entries out, so only the tar packages carry names such as "QVXServer/".
      // zip adds to an archive that already exists, so a test uses a package name once.
      run_shell(fmt::format("cd '{}' && zip -q -D '{}'{}", src_.string(), out.string(), args));
    } else {
      // --no-recursion has to come before the names: without it "QVXServer/" would pull in its
      // whole content, and files would appear twice or out of the order given. -C comes before
      // them too, so that they are looked up below src_.
      run_shell(fmt::format("tar --no-recursion {} -czf '{}' -C '{}'{}", tar_flags, out.string(),
                            src_.string(), args));
    }
    return out;
  }

  TempDir tmp_{"backup_test"};
  // Initialised from tmp_, which must stay declared above it.
  fs::path src_ = tmp_.path() / "src";
};

using AffectedPathsTest = PackageFixture;

// Only files with at least one parent folder are listed, in the order of the archive and unsorted:
// b.jar stays before a.jar. Folder entries and names at the top level are left out.
TEST_F(AffectedPathsTest, ListsFileEntriesWithAParentInArchiveOrder) {
  // With "/x.jar" the name has 10 + 120 + 6 = 136 characters, more than the 100-byte name field of
  // a tar header, so the gnu and pax formats each store it in their own extension.
  const std::string long_dir = "QVXServer/" + std::string(120, 'd');
  struct Case {
    std::string name;
    Paths members;
    std::string tar_flags;
    Paths expected;
  };
  // A leading "./" does not count as a parent: "./top.txt" is dropped, while "./QVXServer/a.jar"
  // comes out as "QVXServer/a.jar". In the ZIP case the backslashes of c.jar come out as '/',
  // which gives that name its parents.
  const std::vector<Case> cases = {
      {"plain.tar.gz",
       {"README", "QVXServer/", "QVXServer/lib/", "QVXServer/lib/b.jar", "QVXServer/lib/a.jar"},
       "",
       {"QVXServer/lib/b.jar", "QVXServer/lib/a.jar"}},
      {"dot.tgz",
       {"./", "./QVXServer/", "./QVXServer/a.jar", "./top.txt"},
       "",
       {"QVXServer/a.jar"}},
      {"gnu-long.tar.gz", {long_dir + "/x.jar"}, "--format=gnu", {long_dir + "/x.jar"}},
      {"pax-long.tar.gz", {long_dir + "/y.jar"}, "--format=pax", {long_dir + "/y.jar"}},
      {"utf8.tar.gz", {"QVXServer/lib/é.jar"}, "--format=pax", {"QVXServer/lib/é.jar"}},
      {"root-only.tar.gz", {"README", "notes.txt"}, "", {}},
      {"plain.zip",
       {"README", "QVXServer/", "QVXServer/lib/", "QVXServer/lib/b.jar", "QVXServer/lib/a.jar",
        "QVXServer\\lib\\c.jar"},
       "",
       {"QVXServer/lib/b.jar", "QVXServer/lib/a.jar", "QVXServer/lib/c.jar"}},
  };
  for (const auto& c : cases) {
    auto paths = list_affected_paths(pack(c.name, c.members, c.tar_flags));
    ASSERT_TRUE(paths) << c.name << ": " << paths.error();
    EXPECT_EQ(*paths, c.expected) << c.name;
  }
  // A gzip stream holding nothing at all is an archive without entries.
  run_shell(fmt::format("gzip -c < /dev/null > '{}/empty.tar.gz'", tmp_.path().string()));
  auto paths = list_affected_paths(tmp_.path() / "empty.tar.gz");
  ASSERT_TRUE(paths) << paths.error();
  EXPECT_EQ(*paths, Paths{});
}

TEST_F(AffectedPathsTest, ReadsZipNamesAsTheCentralDirectoryWritesThem) {
  // Python's writer flags UTF-8 names, which libarchive cannot show in the
  // C locale; the stub in front shifts every offset in the directory.
  const fs::path out = tmp_.path() / "py.zip";
  // The script passes through the shell's double quotes and then Python's string rules, so four
  // backslashes here end up as one in the entry name: the third entry is stored as a\b.jar.
  run_shell(fmt::format(R"(python3 -c "
import zipfile
with zipfile.ZipFile('{}', 'w') as z:
    z.writestr('QVXServer/lib/\u00e9.jar', 'a')
    z.writestr('QVXServer/', '')
    z.writestr('a\\\\b.jar', 'b')
    z.writestr('QVXAgent/env/current.version', 'current=1\n')
    z.writestr('./QVXServer/lib/d.jar', 'd')
    z.writestr('QVXServer/../QVXAgent/e.jar', 'e')
    z.writestr('../up.jar', 'up')
    z.writestr('C:\\\\QVXAgent\\\\f.jar', 'f')
")",
                        out.string()));
  // Five bytes go in front of the archive while the offsets inside it stay as written, so each of
  // them is now 5 too small. The reader has to work out the shift itself.
  run_shell(fmt::format("printf 'stub!' > '{0}.sfx' && cat '{0}' >> '{0}.sfx'", out.string()));
  for (const fs::path& p : {out, fs::path(out.string() + ".sfx.zip")}) {
    // The reader is chosen by the file name, so the shifted archive needs a name that ends in .zip
    // before it can be listed.
    if (p != out) fs::rename(out.string() + ".sfx", p);
    auto paths = list_affected_paths(p);
    ASSERT_TRUE(paths) << p << ": " << paths.error();
    // Read as the extraction reads them: Windows separators and drive
    // prefixes, "." and ".." components; a name climbing out is none.
    EXPECT_EQ(*paths, (Paths{"QVXServer/lib/é.jar", "a/b.jar", "QVXAgent/env/current.version",
                             "QVXServer/lib/d.jar", "QVXAgent/e.jar", "QVXAgent/f.jar"}))
        << p;
  }
}

// 70000 entries do not fit the 16-bit count of the ordinary end record, which stops at 65535, so
// the true count stands only in the Zip64 record. The size and the last name together show that
// the listing went through to the end.
TEST_F(AffectedPathsTest, ReadsTheZip64EndRecord) {
  const fs::path out = tmp_.path() / "many.zip";
  run_shell(fmt::format(R"(python3 -c "
import zipfile
with zipfile.ZipFile('{}', 'w') as z:
    for i in range(70000): z.writestr('d/%d' % i, '')
")",
                        out.string()));
  auto paths = list_affected_paths(out);
  ASSERT_TRUE(paths) << paths.error();
  ASSERT_EQ(paths->size(), 70000u);
  EXPECT_EQ(paths->back(), "d/69999");
}

TEST_F(AffectedPathsTest, FailsWithTheReadersText) {
  write_file(tmp_.path() / "x.rar", "Rar!");
  write_file(tmp_.path() / "garbage.zip", std::string(100, 'z'));
  write_file(tmp_.path() / "text.tar.gz", std::string(2048, 't'));
  write_file(src_ / "QVXServer/a.jar", "a");
  run_shell(fmt::format("tar -cf '{}/plain-named.tar.gz' -C '{}' QVXServer/a.jar", tmp_.path().string(),
                        src_.string()));
  fs::path zip = pack("cut.zip", {"QVXServer/a.jar", "QVXServer/b.jar"});
  // The end record of a ZIP without a comment is 22 bytes long, so cutting 30 removes it and the
  // last 8 bytes of the central directory.
  fs::resize_file(zip, fs::file_size(zip) - 30);
  fs::path tgz = pack("cut.tar.gz", {"QVXServer/a.jar", "QVXServer/b.jar"});
  // Forty bytes keep the gzip header and a little compressed data: the reader starts well and
  // fails only when the data runs out.
  fs::resize_file(tgz, 40);

  const std::vector<std::pair<fs::path, std::string>> cases = {
      {tmp_.path() / "x.rar", "unsupported archive format: Some(\"x.rar\")"},
      {tmp_.path() / "missing.tar.gz", (tmp_.path() / "missing.tar.gz").string() + ": No such file or directory (os error 2)"},
      {tmp_.path() / "missing.zip", (tmp_.path() / "missing.zip").string() + ": No such file or directory (os error 2)"},
      {tmp_.path() / "garbage.zip", "invalid Zip archive: Could not find central directory end"},
      {tmp_.path() / "text.tar.gz", "invalid gzip header"},
      {tmp_.path() / "plain-named.tar.gz", "invalid gzip header"},
      {zip, ""},
      {tgz, ""},
  };
  for (const auto& [path, text] : cases) {
    auto paths = list_affected_paths(path);
    ASSERT_FALSE(paths) << path;
    // An empty expected text means that the wording is left open; the listing must still fail and
    // say something.
    if (text.empty()) {
      EXPECT_FALSE(paths.error().empty()) << path;
    } else {
      EXPECT_EQ(paths.error(), text) << path;
    }
  }
}

// A production tree, a backup folder and the run's handles, as the driver
// hands them to the stage.
class BackupStageTest : public PackageFixture {
 protected:
  // Only paths are set here. The production tree appears when a test calls prod(), and
  // package_path is filled in by run().
  void SetUp() override {
    config_.production_dir = prod_;
    config_.backup_dir = tmp_.path() / "backup";
    config_.staging_dir = tmp_.path() / "staging";
  }

  void prod(const std::string& rel, const std::string& content, mode_t mode = 0644) {
    put_file(prod_ / rel, content, mode);
  }

  // Replaces dirs_ with newly opened handles, so the snapshot name and the records seen afterwards
  // belong to the latest run alone. They stay in dirs_ when the stage itself fails, which the
  // failure tests depend on.
  std::expected<void, std::string> run(const fs::path& package) {
    config_.package_path = package;
    auto dirs = open_operational_dirs(config_);
    if (!dirs) return std::unexpected(dirs.error());
    dirs_ = std::move(*dirs);
    auto roots = production_root_dirs(dirs_.production);
    if (!roots) return std::unexpected(roots.error());
    return create_backup_snapshot(config_, *roots, dirs_);
  }

  // Valid only after a run that set dirs_.snapshot. After several runs it names the folder of the
  // last one.
  fs::path snapshot() const { return config_.backup_dir / dirs_.snapshot->name(); }

  // A production tree of `folders` folders at two depths below a few
  // parents, each with a .jar (kept as a second name) and every other one
  // with a .txt (copied); the package lists them shuffled, with a file now
  // and then that production lacks, and one path through a link to a
  // folder. The present files in package order.
  Paths spread_tree(int folders) {
    Paths listed, present;
    for (int i = 0; i < folders; ++i) {
      // Folder 6 becomes QVXServer/m1/p06/deep and folder 7 becomes QVXServer/m2/p07, so
      // neighbours in number lie under different parents and at different depths.
      const std::string dir = fmt::format("QVXServer/m{}/p{:02}{}", i % 5, i, i % 3 == 0 ? "/deep" : "");
      for (const std::string ext : {"jar", "txt"}) {
        if (ext == "txt" && i % 2 != 0) continue;
        const std::string file = fmt::format("{}/f{}.{}", dir, i, ext);
        prod(file, "old " + file);
        listed.push_back(file);
      }
      // Written to the package but not to production, for folders 0, 7, 14 and so on. With 60
      // folders that makes 9 such files.
      if (i % 7 == 0) listed.push_back(dir + "/added.jar");
    }
    // The link leads to m1, where folder 1 keeps p01/f1.jar, so the same production file is listed
    // by two paths. This needs at least 2 folders.
    fs::create_directory_symlink("m1", prod_ / "QVXServer/alias");
    listed.push_back("QVXServer/alias/p01/f1.jar");
    // The fixed seed keeps the order the same from run to run, so a failing case can be repeated.
    std::shuffle(listed.begin(), listed.end(), std::mt19937(7));
    for (const auto& p : listed) {
      write_file(src_ / p, "new " + p);
      // exists() follows the alias link, so the aliased path counts as present, while the
      // added.jar files drop out. The order of `listed` is kept, which makes this the expected
      // order of records and events.
      if (fs::exists(prod_ / p)) present.push_back(p);
    }
    make_tar_gz(tmp_.path() / "spread.tar.gz", src_, listed);
    return present;
  }

  // What the stage recorded, checked against the snapshot: every entry
  // that is a second name of a production file is a linked backup, every
  // other file was logged as written, but for `failed` (a copy cut short).
  void expect_all_recorded(const std::string& failed = "") {
    // A run that fails before it makes a snapshot folder has nothing to check.
    if (!dirs_.snapshot || !fs::exists(snapshot())) return;
    std::set<std::string> linked, written;
    for (const auto& p : dirs_.linked_backups) linked.insert(p.string());
    // The two records use different bases: linked backups are relative to the snapshot folder,
    // written files to the backup folder, so the latter begin with the snapshot's name.
    for (const auto& w : dirs_.writes.files()) written.insert(w.rel.string());
    for (const auto& e : fs::recursive_directory_iterator(snapshot())) {
      if (!e.is_regular_file()) continue;
      const std::string rel = e.path().lexically_relative(snapshot()).string();
      // True when both paths lead to the same file on disk, not merely to equal content. This is
      // what tells a second name from a copy.
      if (fs::equivalent(e.path(), prod_ / rel)) {
        EXPECT_TRUE(linked.contains(rel)) << rel;
      } else if (rel != failed) {
        EXPECT_TRUE(written.contains(dirs_.snapshot->name() + "/" + rel)) << rel;
      }
    }
    // The reverse check for links: a recorded link must exist in the snapshot and still share its
    // file with production, so a record without its entry fails too.
    for (const auto& rel : linked) EXPECT_TRUE(fs::equivalent(snapshot() / rel, prod_ / rel)) << rel;
  }
  // Gives 0 when the event says 0 and also when there is no such event, so a test that cares about
  // the difference has to look for the event itself.
  std::uint64_t backed_up() {
    auto ev = cap_->find("backup snapshot created");
    return ev ? ev->field("backed_up")->uint_value() : 0;
  }

  log::Capture cap_;
  fs::path prod_ = tmp_.path() / "production";
  UpdaterConfig config_;
  OperationalDirs dirs_;
};

// Takes files, a link and a path new to production through one run. The untouched.jar that the
// package does not name must stay out of the snapshot.
TEST_F(BackupStageTest, CopiesEachReplacedFileAtItsPath) {
  prod("QVXServer/lib/a.jar", "old a", 0640);
  prod("QVXServer/conf/x.conf", "old conf", 0600);
  prod("QVXServer/lib/untouched.jar", "keep");
  write_file(tmp_.path() / "outside.jar", "not production");
  fs::create_symlink(tmp_.path() / "outside.jar", prod_ / "QVXServer/lib/escape.jar");
  auto r =
      run(pack("p.tar.gz", {"QVXServer/", "QVXServer/lib/", "QVXServer/lib/a.jar", "QVXServer/conf/x.conf",
                            "QVXServer/lib/new.jar", "QVXServer/lib/escape.jar"}));
  ASSERT_TRUE(r) << r.error();

  EXPECT_EQ(tree(snapshot()),
            (std::set<std::string>{"QVXServer/", "QVXServer/lib/", "QVXServer/conf/", "QVXServer/lib/a.jar",
                                   "QVXServer/conf/x.conf", "QVXServer/lib/escape.jar"}));
  EXPECT_EQ(read_file(snapshot() / "QVXServer/lib/a.jar"), "old a");
  EXPECT_EQ(mode_of(snapshot() / "QVXServer/lib/a.jar"), 0640u);
  EXPECT_EQ(mode_of(snapshot() / "QVXServer/conf/x.conf"), 0600u);
  // A link is saved as the link, also one that points out of production.
  ASSERT_TRUE(fs::is_symlink(snapshot() / "QVXServer/lib/escape.jar"));
  EXPECT_EQ(fs::read_symlink(snapshot() / "QVXServer/lib/escape.jar"), tmp_.path() / "outside.jar");
  // Four files are listed, the two folder entries not counted. new.jar has nothing in production
  // to save, which leaves 4 - 1 = 3 backups.
  EXPECT_EQ(backed_up(), 3u);
  EXPECT_EQ(cap_->count("production file not present, skipping backup"), 1u);
  EXPECT_EQ(cap_->find("production file not present, skipping backup")->text("path"),
            "QVXServer/lib/new.jar");
  EXPECT_EQ(cap_->find("affected paths from package")->field("count")->uint_value(), 4u);
  EXPECT_EQ(read_file(prod_ / "QVXServer/lib/a.jar"), "old a");
}

// Production has no tool-2.1.jar, so the file to save is the older release that it supersedes. The
// snapshot and both ends of the event carry the old name, 1.9, not the package's.
TEST_F(BackupStageTest, SavesTheSupersededReleaseUnderItsOwnName) {
  prod("QVXServer/lib/tool-1.9.jar", "tool 1.9");
  auto r = run(pack("p.zip", {"QVXServer/lib/tool-2.1.jar"}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(tree(snapshot()),
            (std::set<std::string>{"QVXServer/", "QVXServer/lib/", "QVXServer/lib/tool-1.9.jar"}));
  EXPECT_EQ(read_file(snapshot() / "QVXServer/lib/tool-1.9.jar"), "tool 1.9");
  auto ev = cap_->find("backing up file");
  ASSERT_TRUE(ev);
  EXPECT_EQ(ev->text("src"), "QVXServer/lib/tool-1.9.jar");
  EXPECT_EQ(ev->text("dst"), "QVXServer/lib/tool-1.9.jar");
}

// Two ways to have nothing to save: names without a parent folder are not listed at all, even
// though README exists in production, and names under a folder that production lacks are listed
// but skipped.
TEST_F(BackupStageTest, NothingToBackUpLeavesNoSnapshotFolder) {
  prod("QVXServer/lib/a.jar", "a");
  prod("README", "r");
  const std::vector<std::pair<std::string, Paths>> cases = {
      {"root.tar.gz", {"README", "a.jar"}},
      {"absent.tar.gz", {"QVXOther/", "QVXOther/a.jar"}},
  };
  for (const auto& [name, members] : cases) {
    cap_->clear();
    auto r = run(pack(name, members));
    ASSERT_TRUE(r) << name << ": " << r.error();
    // The backup folder itself is there, but a snapshot folder must not be made before there is
    // something to put in it.
    EXPECT_TRUE(fs::is_empty(config_.backup_dir)) << name;
    EXPECT_EQ(backed_up(), 0u) << name;
  }
  // The events are cleared at the start of each case, so these two checks see only the last one;
  // absent.tar.gz has to stay at the end of the table.
  EXPECT_EQ(cap_->count("skipping backup for absent production root dir"), 1u);
  EXPECT_EQ(cap_->find("skipping backup for absent production root dir")->text("dir"), "QVXOther");
}

// Names are read as the extraction reads them, so that everything it
// unpacks has its copy: "./" names (tar -C dir -czf p.tar.gz .) and ZIP
// names in the Windows form.
TEST_F(BackupStageTest, DotAndWindowsNamesAreBackedUpAsTheyAreUnpacked) {
  prod("QVXServer/lib/a.jar", "a");
  prod("QVXServer/b.jar", "b");
  const std::vector<std::pair<std::string, Paths>> cases = {
      {"dot.tar.gz", {"./", "./QVXServer/", "./QVXServer/lib/", "./QVXServer/lib/a.jar", "./QVXServer/b.jar"}},
      {"backslash.zip", {"QVXServer\\lib\\a.jar", "QVXServer\\b.jar"}},
  };
  for (const auto& [name, members] : cases) {
    SCOPED_TRACE(name);
    cap_->clear();
    // The backup folder is not emptied between the cases. The second run gets a snapshot folder of
    // its own, and snapshot() then points to that one.
    auto r = run(pack(name, members));
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(backed_up(), 2u);
    EXPECT_EQ(read_file(snapshot() / "QVXServer/lib/a.jar"), "a");
    EXPECT_EQ(read_file(snapshot() / "QVXServer/b.jar"), "b");
    // If "." or the whole backslash name were taken for the top folder, it would match no
    // production root and be skipped with this event.
    EXPECT_FALSE(cap_->find("skipping backup for absent production root dir"));
  }
}

// An empty list is reported by an event of its own in place of the usual closing one. Both are
// checked because backed_up() would be 0 either way.
TEST_F(BackupStageTest, AnEmptyListIsNothingToBackUp) {
  prod("QVXServer/lib/a.jar", "a");
  auto r = run(pack("root.tar.gz", {"README"}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(cap_->find("nothing to back up"));
  EXPECT_FALSE(cap_->find("backup snapshot created"));
  EXPECT_TRUE(fs::is_empty(config_.backup_dir));
}

// env/current.version in production is what makes QVXAgent a versioned product. Its record is
// saved once, however many paths the package has, and also when they all lie in env/. Even
// env/1.0/bin/agent, which production does have, is passed over.
TEST_F(BackupStageTest, VersionedProductSavesItsRecordOnceAndSkipsEnv) {
  prod("QVXAgent/env/current.version", "current=1.0\n", 0640);
  prod("QVXAgent/env/1.0/bin/agent", "agent 1.0");
  prod("QVXAgent/lib/a.jar", "a");
  const std::vector<std::pair<std::string, Paths>> cases = {
      {"env-and-lib.tar.gz", {"QVXAgent/env/1.1/bin/agent", "QVXAgent/lib/a.jar", "QVXAgent/env/1.1/x.jar"}},
      {"env-only.tar.gz", {"QVXAgent/env/1.1/bin/agent", "QVXAgent/env/1.0/bin/agent"}},
  };
  for (const auto& [name, members] : cases) {
    cap_->clear();
    fs::remove_all(config_.backup_dir);
    auto r = run(pack(name, members));
    ASSERT_TRUE(r) << name << ": " << r.error();
    const bool with_lib = name == "env-and-lib.tar.gz";
    std::set<std::string> expected = {"QVXAgent/", "QVXAgent/env/", "QVXAgent/env/current.version"};
    if (with_lib) expected.insert({"QVXAgent/lib/", "QVXAgent/lib/a.jar"});
    EXPECT_EQ(tree(snapshot()), expected) << name;
    EXPECT_EQ(read_file(snapshot() / "QVXAgent/env/current.version"), "current=1.0\n");
    EXPECT_EQ(mode_of(snapshot() / "QVXAgent/env/current.version"), 0640u);
    EXPECT_EQ(cap_->count("backing up current.version"), 1u) << name;
    EXPECT_EQ(cap_->count("skipping env/ path for versioned-env subdir"), 2u) << name;
    // The version record counts as a backup: record and a.jar make 2, the record alone 1.
    EXPECT_EQ(backed_up(), with_lib ? 2u : 1u) << name;
  }
}

// Without env/current.version in production, env/ has no special meaning and its files are saved
// like others.
TEST_F(BackupStageTest, UnversionedProductBacksUpEnvLikeAnyFile) {
  prod("QVXServer/env/settings.conf", "settings");
  auto r = run(pack("p.tar.gz", {"QVXServer/env/settings.conf"}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(read_file(snapshot() / "QVXServer/env/settings.conf"), "settings");
  EXPECT_FALSE(cap_->find("backing up current.version"));
  EXPECT_EQ(backed_up(), 1u);
}

// Each run keeps its own snapshot: a second run in the same second gets a
// folder beside the first one's and never overwrites its copies.
TEST_F(BackupStageTest, ASecondRunInTheSameSecondKeepsTheFirstRunsCopies) {
  const fs::path package = pack("p.tar.gz", {"QVXServer/lib/a.jar"});
  // Both runs must fall in one second; a run pair that straddles a second
  // boundary is simply tried again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    prod("QVXServer/lib/a.jar", "first");
    ASSERT_TRUE(run(package));
    const std::string first = dirs_.snapshot->name();
    // As a run's replacement changes it: a new file renamed over the name.
    prod("QVXServer/lib/a.jar.new", "second");
    // The first snapshot may hold a.jar as a second name of the production file. Writing into that
    // file in place would change the saved content as well; a rename puts a different file under
    // the name and leaves the saved one alone.
    fs::rename(prod_ / "QVXServer/lib/a.jar.new", prod_ / "QVXServer/lib/a.jar");
    ASSERT_TRUE(run(package));
    const std::string second = dirs_.snapshot->name();
    // Within one second the second name is the first plus a suffix, so it begins with the first.
    // Otherwise the clock has moved on and the pair proves nothing.
    if (second.substr(0, first.size()) != first) continue;
    EXPECT_EQ(second, first + "_2");
    EXPECT_EQ(read_file(config_.backup_dir / first / "QVXServer/lib/a.jar"), "first");
    EXPECT_EQ(read_file(config_.backup_dir / second / "QVXServer/lib/a.jar"), "second");
    return;
  }
  FAIL() << "no two runs within one second";
}

// A folder stands in production where the package has the file a.jar, so copying it fails. The
// three files share one folder and are therefore handled in package order b, a, c: b is saved, a
// fails, and c must not be reached.
TEST_F(BackupStageTest, TheFirstFailedCopyEndsTheStageAndEarlierCopiesStay) {
  prod("QVXServer/lib/b.jar", "b");
  fs::create_directories(prod_ / "QVXServer/lib/a.jar");
  const fs::path package = tmp_.path() / "p.tar.gz";
  write_file(src_ / "QVXServer/lib/a.jar", "new a");
  write_file(src_ / "QVXServer/lib/b.jar", "new b");
  write_file(src_ / "QVXServer/lib/c.jar", "new c");
  make_tar_gz(package, src_, {"QVXServer/lib/b.jar", "QVXServer/lib/a.jar", "QVXServer/lib/c.jar"});
  prod("QVXServer/lib/c.jar", "c");
  auto r = run(package);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "copy QVXServer/lib/a.jar: Is a directory (os error 21)");
  EXPECT_EQ(tree(snapshot()), (std::set<std::string>{"QVXServer/", "QVXServer/lib/", "QVXServer/lib/b.jar"}));
}

// Many folders on several threads: the snapshot, the records and the events
// are those of the paths handled one after another in package order.
TEST_F(BackupStageTest, ManyFoldersGiveTheSnapshotAndRecordsOfPackageOrder) {
  // Sixty folders give 60 .jar files, 30 .txt files and the aliased path, 91 present files, and 9
  // more that production lacks.
  const Paths present = spread_tree(60);
  auto r = run(tmp_.path() / "spread.tar.gz");
  ASSERT_TRUE(r) << r.error();

  std::set<std::string> expected;
  std::vector<fs::path> links;
  std::vector<std::string> copies, events;
  for (const auto& p : present) {
    // Adds each folder above the file, from the innermost outwards: m1/p01/f1.jar gives "m1/p01/"
    // and "m1/". The loop ends because a relative path runs out at the empty path, so the listed
    // paths must not be absolute.
    for (fs::path up = fs::path(p).parent_path(); !up.empty(); up = up.parent_path()) {
      expected.insert(up.string() + "/");
    }
    expected.insert(p);
    if (p.ends_with(".jar")) {
      links.emplace_back(p);
    } else {
      copies.push_back(dirs_.snapshot->name() + "/" + p);
    }
    events.push_back(p);
    // The aliased path must give the content of the file behind the link, which was written with
    // its real path in it.
    const bool aliased = p.starts_with("QVXServer/alias/");
    EXPECT_EQ(read_file(snapshot() / p), "old " + (aliased ? std::string("QVXServer/m1/p01/f1.jar") : p));
  }
  // tree() does not look inside links, so the files expected below QVXServer/alias show that the
  // snapshot has a real folder there, not a copy of the link.
  EXPECT_EQ(tree(snapshot()), expected);
  EXPECT_EQ(backed_up(), present.size());
  // Compared as vectors, here and for the copies and events below: the order must be that of the
  // package, whichever thread finished first.
  EXPECT_EQ(dirs_.linked_backups, links);
  std::vector<std::string> written, logged;
  for (const auto& w : dirs_.writes.files()) written.push_back(w.rel.string());
  EXPECT_EQ(written, copies);
  for (const auto& e : cap_->events()) {
    if (e.message == "backing up file") logged.push_back(e.text("src"));
  }
  EXPECT_EQ(logged, events);
  EXPECT_EQ(cap_->count("production file not present, skipping backup"), 9u);
  expect_all_recorded();
}

// The error is that of the first failing path in package order, though a
// thread may meet a later one first; what was done is all recorded.
TEST_F(BackupStageTest, TheFirstFailureInPackageOrderIsTheError) {
  const Paths present = spread_tree(40);
  // Two copies that fail: the earlier in package order lies later in the tree.
  auto txt = present | std::views::filter([](const std::string& p) { return p.ends_with(".txt"); });
  const Paths copies(txt.begin(), txt.end());
  std::string first, second;
  for (std::size_t i = 0; i < copies.size() && first.empty(); ++i) {
    for (std::size_t j = i + 1; j < copies.size() && first.empty(); ++j) {
      // Looks for a pair whose order in the package is the opposite of its order by name. Setting
      // `first` ends both loops through their conditions.
      if (copies[j] < copies[i]) first = copies[i], second = copies[j];
    }
  }
  ASSERT_FALSE(first.empty());
  for (const auto& p : {first, second}) {
    // A folder under the file's name makes the copy fail with "Is a directory", while the package,
    // already built, still lists the path as a file.
    fs::remove(prod_ / p);
    fs::create_directories(prod_ / p);
  }
  auto r = run(tmp_.path() / "spread.tar.gz");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), fmt::format("copy {}: Is a directory (os error 21)", first));
  for (const auto& p : present) {
    // Only the paths before the failing one are certain to be saved. Later ones may or may not be,
    // depending on how far the other threads had come.
    if (p == first) break;
    EXPECT_TRUE(fs::exists(snapshot() / p)) << p;
  }
  expect_all_recorded();
}

// A change that fails anywhere in the stage: a failed copy names its path,
// every path before it is backed up, and nothing in the snapshot goes
// unrecorded. A failed second name falls back to a copy.
TEST_F(BackupStageTest, AFailedChangeOnAnyThreadLeavesNothingUnrecorded) {
  const Paths present = spread_tree(12);
  const fs::path package = tmp_.path() / "spread.tar.gz";
  // A first run without a fault counts the changes the stage makes; the loop then repeats the run
  // once for each of them. The count has to be read right after this run, before anything else can
  // add to it.
  fault_injection::reset_count();
  ASSERT_TRUE(run(package));
  const std::uint64_t changes = fault_injection::changes_seen();
  ASSERT_GT(changes, present.size());
  for (std::uint64_t n = 1; n <= changes; ++n) {
    SCOPED_TRACE(fmt::format("change {} of {}", n, changes));
    fs::remove_all(config_.backup_dir);
    fault_injection::fail_nth_change(n, EIO);
    auto r = run(package);
    fault_injection::disarm();
    std::string failed;
    // A run with a fault may still succeed, because a second name that cannot be made is replaced
    // by a copy. In that case the loop below requires every present file.
    if (!r) {
      EXPECT_TRUE(r.error().ends_with("Input/output error (os error 5)")) << r.error();
      // Cuts the path out of the message: in "copy a/b.txt: Input/output error" the path starts at
      // 5 and ": " stands at 12, so 12 - 5 = 7 characters are taken. Errors of another form leave
      // `failed` empty.
      if (r.error().starts_with("copy ")) failed = r.error().substr(5, r.error().find(": ") - 5);
    }
    for (const auto& p : present) {
      // Stops at the path that failed, or at once when the error names no path, since nothing then
      // tells how far the run came.
      if (p == failed || (!r && failed.empty())) break;
      EXPECT_TRUE(fs::exists(snapshot() / p)) << p;
    }
    // The file whose copy was cut short may lie in the snapshot without a record, so it alone is
    // exempt.
    expect_all_recorded(failed);
  }
}

// The files are backed up while the package is still being read: a reader
// that fails late (a bad gzip trailer, a package cut short) fails the stage
// with its own text, after backups were made, and every one is on record.
TEST_F(BackupStageTest, AListingThatFailsLateLeavesWhatWasBackedUpOnRecord) {
  Paths members;
  for (int i = 0; i < 200; ++i) {
    // Each file gets a folder of its own, so the work can spread over the threads. Every fourth is
    // a .txt, which makes 50 copies and 150 second names.
    const std::string file = fmt::format("QVXServer/m{}/p{}/f{}.{}", i % 10, i, i, i % 4 == 0 ? "txt" : "jar");
    prod(file, "old " + file);
    write_file(src_ / file, "new " + file);
    members.push_back(file);
  }
  // Some time of reading after the names, in which the workers run.
  run_shell(fmt::format("head -c 32000000 /dev/zero > '{}/QVXServer/filler.bin'", src_.string()));
  // Must be the last member: the 200 names are then known while the reader still has 32 million
  // bytes to unpack before it meets the damage.
  members.push_back("QVXServer/filler.bin");
  const fs::path good = tmp_.path() / "good.tar.gz";
  make_tar_gz(good, src_, members);
  const auto size = fs::file_size(good);
  const fs::path bad_crc = tmp_.path() / "bad-crc.tar.gz";
  fs::copy_file(good, bad_crc);
  // A gzip file ends in 8 bytes, the checksum and then the length, so this overwrites the first
  // checksum byte and leaves the data whole. The error can only show after everything has been
  // read.
  run_shell(fmt::format("printf '\\377' | dd of='{}' bs=1 seek={} conv=notrunc status=none", bad_crc.string(),
                        size - 8));
  const fs::path cut = tmp_.path() / "cut.tar.gz";
  fs::copy_file(good, cut);
  // Deflate shrinks zeros by about 1000 to 1 at most, so the filler takes some 31,000 bytes.
  // Cutting 2000 from the end falls inside it, behind all the other members.
  fs::resize_file(cut, size - 2000);

  for (const fs::path& package : {bad_crc, cut}) {
    SCOPED_TRACE(package.filename().string());
    cap_->clear();
    fs::remove_all(config_.backup_dir);
    // Listing the same package without a backup supplies the expected text; the stage must return
    // exactly this one.
    const auto listed = list_affected_paths(package);
    ASSERT_FALSE(listed);
    auto r = run(package);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), listed.error());
    EXPECT_FALSE(cap_->find("affected paths from package"));
    // The missing event does not mean that nothing was saved: after a failed listing the backups
    // are recorded but not logged, as the following checks show.
    EXPECT_FALSE(cap_->find("backing up file"));
    ASSERT_TRUE(fs::exists(snapshot()));
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(snapshot())) files += e.is_regular_file();
    EXPECT_GT(files, 0u);
    // The two records together must be as many as the files on disk, so a file entered in both or
    // in neither shows up here.
    EXPECT_EQ(files, dirs_.linked_backups.size() + dirs_.writes.files().size());
    expect_all_recorded();
  }
}

// x.rar is never created, yet the error is about the format and not about a missing file: the name
// is refused before the package is opened.
TEST_F(BackupStageTest, ANormalRunRefusesAnUnsupportedPackage) {
  auto r = run(tmp_.path() / "x.rar");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "unsupported archive format: Some(\"x.rar\")");
}

// A dry run checks that the parent of the backup folder exists and goes no further; the
// unsupported package name does no harm because the package is not read.
TEST_F(BackupStageTest, ADryRunOnlyChecksTheBackupParent) {
  config_.dry_run = true;
  config_.package_path = tmp_.path() / "x.rar";  // never read
  prod("QVXServer/lib/a.jar", "a");
  struct Case {
    fs::path backup_dir;
    std::string error;
  };
  // A trailing slash must not change which folder is taken for the parent: "no/such/backup/" still
  // reports no/such. A relative name without a parent and "/" itself are both accepted.
  const std::vector<Case> cases = {
      {tmp_.path() / "backup", ""},
      {tmp_.path() / "backup/", ""},
      {"backup-rel", ""},
      {"/", ""},
      {tmp_.path() / "no/such/backup",
       fmt::format("backup parent path does not exist: {}/no/such", tmp_.path().string())},
      {tmp_.path() / "no/such/backup/",
       fmt::format("backup parent path does not exist: {}/no/such", tmp_.path().string())},
  };
  for (const auto& c : cases) {
    cap_->clear();
    config_.backup_dir = c.backup_dir;
    OperationalDirs dirs;
    // Called directly with default handles instead of through run(), so the dry run has to manage
    // without any opened folder.
    auto r = create_backup_snapshot(config_, RootDirs{"QVXServer"}, dirs);
    // The name is set before the parent is checked, so it is there in the failing cases too.
    ASSERT_TRUE(dirs.snapshot) << c.backup_dir;
    EXPECT_TRUE(std::regex_match(dirs.snapshot->name(), std::regex(R"(\d{8}_\d{6})")));
    EXPECT_EQ(cap_->find("creating backup snapshot")->text("timestamp"), dirs.snapshot->name());
    if (c.error.empty()) {
      EXPECT_TRUE(r) << c.backup_dir << ": " << r.error();
      EXPECT_TRUE(cap_->find("[dry-run] backup path writable")) << c.backup_dir;
    } else {
      ASSERT_FALSE(r) << c.backup_dir;
      EXPECT_EQ(r.error(), c.error);
    }
  }
  // Neither a backup nor a staging folder may have appeared; the tree is just what prod() wrote.
  EXPECT_EQ(tree(tmp_.path()),
            (std::set<std::string>{"production/", "production/QVXServer/", "production/QVXServer/lib/",
                                   "production/QVXServer/lib/a.jar"}));
}

// Two open folders for calling the copy functions by themselves, without a package, a snapshot or
// events.
class CopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(src_path_);
    fs::create_directories(dst_path_);
    src_ = std::move(*Dir::open(src_path_));
    dst_ = std::move(*Dir::open(dst_path_));
  }

  TempDir tmp_{"backup_copy_test"};
  fs::path src_path_ = tmp_.path() / "src";
  fs::path dst_path_ = tmp_.path() / "dst";
  // Declared after tmp_, so the handles are destroyed before the temporary folder they refer to.
  Dir src_;
  Dir dst_;
};

// A file is copied with its content and mode; a link as the link, with its
// target as written, also one leading out of the tree, over an older copy.
TEST_F(CopyTest, CopiesFilesWithTheirModeAndLinksAsLinks) {
  put_file(src_path_ / "lib/a.jar", "a", 0751);
  fs::create_symlink("a.jar", src_path_ / "lib/current.jar");
  fs::create_symlink(tmp_.path() / "secret", src_path_ / "lib/out.jar");
  // An ordinary file already stands where the link should go. It has to be replaced by the link,
  // not written into or kept.
  write_file(dst_path_ / "lib/current.jar", "stale and longer");
  auto r = copy_between_dirs(src_, "lib/a.jar", dst_, "lib/a.jar");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(read_file(dst_path_ / "lib/a.jar"), "a");
  EXPECT_EQ(mode_of(dst_path_ / "lib/a.jar"), 0751u);
  for (const auto& [name, target] : {std::pair<std::string, fs::path>{"lib/current.jar", "a.jar"},
                                     {"lib/out.jar", tmp_.path() / "secret"}}) {
    r = copy_between_dirs(src_, name, dst_, name);
    ASSERT_TRUE(r) << name << ": " << r.error();
    ASSERT_TRUE(fs::is_symlink(dst_path_ / name)) << name;
    EXPECT_EQ(fs::read_symlink(dst_path_ / name), target) << name;
  }
  // The link's target does not exist at any time, so copying the link must neither need it nor
  // create it.
  EXPECT_FALSE(fs::exists(tmp_.path() / "secret"));
}

// The path in the message is the source's, never the destination "copy". For "../up.jar" it
// appears twice, because the text after the prefix names the path as well.
TEST_F(CopyTest, ErrorsNameTheSource) {
  fs::create_directories(src_path_ / "lib/dir.jar");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"lib/missing.jar", "copy lib/missing.jar: No such file or directory (os error 2)"},
      {"../up.jar", "copy ../up.jar: ../up.jar: path leads outside its directory"},
      {"lib/dir.jar", "copy lib/dir.jar: Is a directory (os error 21)"},
  };
  for (const auto& [rel, text] : cases) {
    auto r = copy_between_dirs(src_, rel, dst_, "copy");
    ASSERT_FALSE(r) << rel;
    EXPECT_EQ(r.error(), text);
  }
  // A failed copy must not leave an empty or partial file under the destination name.
  EXPECT_FALSE(fs::exists(dst_path_ / "copy"));
}

// Makes saving the record fail at two points. A folder in the place of current.version stops the
// copy itself, and the error gains the product's name in front.
TEST_F(CopyTest, AVersionRecordThatCannotBeSavedNamesItsProduct) {
  write_file(src_path_ / "QVXAgent/env/current.version", "current=1\n");
  fs::create_directories(dst_path_ / "QVXAgent/env/current.version");
  auto r = backup_current_version(src_, dst_, "QVXAgent");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "failed to backup current.version for QVXAgent: copy QVXAgent/env/current.version: "
            "Is a directory (os error 21)");

  write_file(src_path_ / "QVXServer/env/current.version", "current=1\n");
  // Here env is a file, so the folder for the record cannot be made and the copy is not reached.
  // This error comes back as the bare system text, without the product's name.
  write_file(dst_path_ / "QVXServer/env", "a file where the folder goes");
  r = backup_current_version(src_, dst_, "QVXServer");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Not a directory (os error 20)");
}

}  // namespace
}  // namespace qvx
