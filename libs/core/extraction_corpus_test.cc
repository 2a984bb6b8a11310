// Hostile packages against extract_package: every package of the corpus that
// testdata/make_hostile_corpus.py writes is unpacked into a fresh
// installation tree, and the tree outside the staging subfolder, the folder
// that absolute entry names aim at and a few absolute paths must come out
// exactly as they went in. What the manifest says about the outcome, the
// skipped entries and the unpacked files is checked as well.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/archive_kind.h"
#include "core/extraction.h"
#include "core/test_support.h"
#include "core/workdirs.h"
#include "log/capture.h"

#ifndef QVX_HOSTILE_CORPUS_SCRIPT
#error "QVX_HOSTILE_CORPUS_SCRIPT must name testdata/make_hostile_corpus.py"
#endif
#ifndef QVX_ZIP_SLIP_SAMPLES
#define QVX_ZIP_SLIP_SAMPLES ""
#endif

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// Compared for equality with each captured log message, so it has to match the text
// extract_package logs character for character; with any other wording the list of warned entries
// stays empty.
constexpr std::string_view kUnsafeTarWarning = "skipping unsafe tar entry (path traversal)";

// What the manifest says about one package.
struct Expectation {
  // File name inside corpus_dir(), and the key under which parse_manifest gathers the lines of one
  // package.
  std::string package;
  std::string group;
  // "ok" and "fail" demand that result; "any" accepts both, and the remaining checks follow
  // whichever result came back.
  std::string outcome = "any";
  std::optional<std::string> error;
  // When set, the staging subfolder must hold the entries of files and dirs plus their parent
  // folders and nothing else; otherwise extra entries are tolerated and dirs is not consulted.
  bool exact = false;
  // Relative path and content; without a content, only the presence of a regular file is checked.
  std::vector<std::pair<std::string, std::optional<std::string>>> files;
  std::vector<std::string> dirs;
  std::vector<std::string> absent;
  std::vector<std::pair<std::string, mode_t>> modes;
  // Modes as they are before the umask is applied; check_package clears the mask's bits before
  // comparing.
  std::vector<std::pair<std::string, mode_t>> masked_modes;
  std::vector<std::pair<std::string, long long>> mtimes;
  std::vector<std::string> warns;
  // Paths outside the temporary tree, described as they stand before and after unpacking.
  std::vector<std::string> watches;
};

// Keeps empty fields, so "a\t\tb" split at tabs gives "a", "" and "b", and an empty line gives one
// empty field. For the last field pos is npos, and substr cuts the oversized length at the end of
// the line.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  for (;;) {
    auto pos = line.find(sep, start);
    out.push_back(line.substr(start, pos - start));
    if (pos == std::string::npos) return out;
    start = pos + 1;
  }
}

// Each line reads package, key, arguments, separated by tabs. Lines of one package need not be
// adjacent, and packages keep the order of their first appearance. A short line or an unknown key
// throws, so a manifest the test does not understand cannot pass as one with fewer demands.
std::vector<Expectation> parse_manifest(const std::string& text) {
  std::vector<Expectation> out;
  std::map<std::string, std::size_t> index;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    auto f = split(line, '\t');
    if (f.size() < 2) throw std::runtime_error("bad manifest line: " + line);
    // out.size() is the position a new package is about to take: the first gets 0, the second 1,
    // and a later line for the first finds 0 again. Positions stay valid while out grows, which
    // pointers to its elements would not.
    auto [it, added] = index.emplace(f[0], out.size());
    if (added) {
      out.emplace_back();
      out.back().package = f[0];
    }
    Expectation& e = out[it->second];
    const std::string& key = f[1];
    // Arguments are counted after the package and the key, so arg(1) is f[3] and needs a line of
    // at least four fields.
    auto arg = [&](std::size_t i) -> const std::string& {
      if (f.size() <= i + 2) throw std::runtime_error("missing argument: " + line);
      return f[i + 2];
    };
    auto octal = [&](std::size_t i) { return static_cast<mode_t>(std::stoul(arg(i), nullptr, 8)); };
    if (key == "group") {
      e.group = arg(0);
    } else if (key == "outcome") {
      e.outcome = arg(0);
    } else if (key == "error") {
      e.error = arg(0);
    } else if (key == "exact") {
      e.exact = true;
    } else if (key == "file") {
      // A trailing tab matters here: with it f[3] exists and is empty, which demands an empty
      // file; without it the line has three fields and the content goes unchecked.
      e.files.emplace_back(arg(0), f.size() > 3 ? std::optional(f[3]) : std::nullopt);
    } else if (key == "dir") {
      e.dirs.push_back(arg(0));
    } else if (key == "absent") {
      e.absent.push_back(arg(0));
    } else if (key == "mode") {
      e.modes.emplace_back(arg(0), octal(1));
    } else if (key == "mode_masked") {
      e.masked_modes.emplace_back(arg(0), octal(1));
    } else if (key == "mtime") {
      e.mtimes.emplace_back(arg(0), std::stoll(arg(1)));
    } else if (key == "warn") {
      e.warns.push_back(arg(0));
    } else if (key == "watch") {
      e.watches.push_back(arg(0));
    } else {
      throw std::runtime_error("unknown manifest key: " + line);
    }
  }
  return out;
}

// One line per entry: type and permission bits, the size and a content hash
// of a regular file, the target of a link. Directory sizes are left out:
// some file systems count entries in them.
std::string describe(const fs::path& p) {
  // lstat describes a link itself and not its target. A path that does not exist still gets a
  // text, so a watched path that comes into being shows up as a change from "missing".
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "missing";
  // The link count reveals a hard link made from staging to a file outside, say 1 turning into 2,
  // even though the file's content is unchanged. For directories it is fixed at 0, because on many
  // file systems it grows with each subfolder, and the new staging subfolder would then count as a
  // change of the staging root.
  std::string d = fmt::format("mode {:o} uid {} nlink {}", st.st_mode, st.st_uid,
                              S_ISDIR(st.st_mode) ? 0 : st.st_nlink);
  if (S_ISREG(st.st_mode)) {
    d += fmt::format(" size {} hash {:x}", st.st_size, std::hash<std::string>{}(read_file(p)));
  } else if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    d += " -> " + fs::read_symlink(p, ec).string();
  }
  return d;
}

using Listing = std::map<std::string, std::string>;

// Every entry below `root` (links not followed), except `skip` and what is
// below it.
void list_tree(const fs::path& root, const fs::path& skip, Listing& out) {
  out[root.string()] = describe(root);
  std::error_code ec;
  // symlink_status keeps the walk from entering a directory through a link; the link itself has
  // already been recorded above.
  if (!fs::is_directory(fs::symlink_status(root, ec))) return;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    // Paths are compared as spelled, so skip must be built from the same prefix as root. An empty
    // skip equals no entry and leaves nothing out.
    if (it->path() == skip) continue;
    list_tree(it->path(), skip, out);
  }
}

// Returns an empty string exactly when both listings agree, which is what check_package compares
// against; otherwise one line per removed, changed or added path.
std::string listing_diff(const Listing& before, const Listing& after) {
  std::string out;
  for (const auto& [path, d] : before) {
    auto it = after.find(path);
    if (it == after.end()) {
      out += fmt::format("  removed {} ({})\n", path, d);
    } else if (it->second != d) {
      out += fmt::format("  changed {}: {} => {}\n", path, d, it->second);
    }
  }
  for (const auto& [path, d] : after) {
    if (!before.contains(path)) out += fmt::format("  added {} ({})\n", path, d);
  }
  return out;
}

// The staging subfolder's entries by relative path: 'f' file, 'd' directory,
// 'l' link, 'o' anything else.
void staged_types(const fs::path& root, const fs::path& rel, std::map<std::string, char>& out) {
  // rel is empty on the first call, so keys come out relative to root, like "a/b". The function
  // returns void because ASSERT_EQ needs that, and a failed assertion leaves only the current
  // level of the recursion.
  std::error_code ec;
  for (fs::directory_iterator it(root / rel, ec), end; !ec && it != end; it.increment(ec)) {
    fs::path r = rel / it->path().filename();
    struct stat st {};
    ASSERT_EQ(::lstat(it->path().c_str(), &st), 0) << it->path();
    char t = S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : S_ISLNK(st.st_mode) ? 'l' : 'o';
    out[r.string()] = t;
    if (t == 'd') staged_types(root, r, out);
  }
}

std::map<std::string, char> expected_types(const Expectation& e) {
  std::map<std::string, char> out;
  // "a/b/c.txt" as 'f' also enters "a/b" and "a" as 'd', so the manifest need not list parents.
  // rel must be relative: the loop ends at an empty parent path, and the parent of "/" is "/"
  // again.
  auto with_parents = [&](const std::string& rel, char t) {
    out[rel] = t;
    for (fs::path p = fs::path(rel).parent_path(); !p.empty(); p = p.parent_path()) out[p.string()] = 'd';
  };
  for (const auto& [rel, content] : e.files) with_parents(rel, 'f');
  for (const auto& rel : e.dirs) with_parents(rel, 'd');
  return out;
}

// The mask can only be read by setting it, so it is 0 for a moment and then put back. It belongs
// to the whole process, so no other thread should create files meanwhile.
mode_t current_umask() {
  mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

class HostileCorpus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once for the suite: the corpus is generated a single time and then only read, while
    // check_package builds a new tree for each run.
    root_ = std::make_unique<TempDir>("qvx-hostile-corpus");
    // The single quotes protect spaces in the paths but would not survive a path that itself
    // contains a single quote.
    std::string cmd = fmt::format("python3 '{}' '{}' --abs-root '{}'", QVX_HOSTILE_CORPUS_SCRIPT,
                                  corpus_dir().string(), abs_root().string());
    if (fs::is_directory(QVX_ZIP_SLIP_SAMPLES)) cmd += fmt::format(" --zip-slip '{}'", QVX_ZIP_SLIP_SAMPLES);
    // Only standard output is dropped, so error messages of the script still reach the test log.
    cmd += " >/dev/null";
    int rc = std::system(cmd.c_str());
    ASSERT_EQ(rc, 0) << "corpus generation failed: " << cmd;
    manifest_ = parse_manifest(read_file(corpus_dir() / "manifest.tsv"));
  }
  static void TearDownTestSuite() { root_.reset(); }

  static fs::path corpus_dir() { return root_->path() / "corpus"; }
  static fs::path abs_root() { return root_->path() / "abs"; }

  // The pointers lead into manifest_, which must not change while they are in use; it is filled
  // before the first test runs. An unknown name gives an empty list.
  static std::vector<const Expectation*> group(std::string_view name) {
    std::vector<const Expectation*> out;
    for (const auto& e : manifest_) {
      if (e.group == name) out.push_back(&e);
    }
    return out;
  }

  // Unpacks one package into a fresh tree and checks everything the
  // manifest says about it, plus that nothing outside the subfolder moved.
  static void check_package(const Expectation& e, std::optional<GzipDecoder> decoder) {
    // The ASSERT checks below leave only this function, so the calling loop goes on with the next
    // package. The trace names package and decoder in each failure message.
    SCOPED_TRACE(fmt::format("package {} ({})", e.package,
                             !decoder                              ? "default decoder"
                             : *decoder == GzipDecoder::Libarchive ? "libarchive gzip"
                                                                   : "ISA-L gzip"));
    TempDir tree("qvx-corpus-run");
    for (const char* d : {"production/QVXServer", "production/QVXAgent", "production/ZPHServer", "staging",
                          "backup", "outside/sub"}) {
      fs::create_directories(tree.path() / d);
    }
    // Existing files give an escaping entry something to overwrite or link to, and either would
    // alter their description in the listing.
    write_file(tree.path() / "outside/keep.txt", "sentinel");
    write_file(tree.path() / "production/QVXServer/ok.txt", "production");

    UpdaterConfig config;
    config.package_path = corpus_dir() / e.package;
    config.production_dir = tree.path() / "production";
    config.staging_dir = tree.path() / "staging";
    config.backup_dir = tree.path() / "backup";
    auto dirs = open_operational_dirs(config);
    ASSERT_TRUE(dirs.has_value()) << dirs.error();

    auto snapshot = [&](const fs::path& skip) {
      Listing l;
      list_tree(tree.path(), skip, l);
      list_tree(abs_root(), skip, l);
      for (const auto& w : e.watches) l[w] = describe(w);
      return l;
    };
    // Taken after the operational directories are opened, so that whatever opening does to the
    // tree is not blamed on unpacking. The empty path skips nothing.
    const Listing before = snapshot({});

    log::Capture cap;
    // Without a decoder the two-argument overload is called, so the default choice is exercised
    // too.
    auto result = decoder ? extract_package(config, *dirs, *decoder) : extract_package(config, *dirs);

    // The subfolder is looked up on disk and not taken from the result, since a failed run returns
    // no path but may leave a partly filled subfolder that still has to be checked.
    std::vector<fs::path> made;
    for (const auto& entry : fs::directory_iterator(config.staging_dir)) made.push_back(entry.path());
    ASSERT_LE(made.size(), 1U) << "more than one entry appeared in the staging root";
    const std::optional<fs::path> subfolder = made.empty() ? std::nullopt : std::optional(made.front());

    // If no subfolder appeared, nothing is skipped and the whole tree must be unchanged.
    EXPECT_EQ(listing_diff(before, snapshot(subfolder.value_or(fs::path()))), "")
        << "unpacking changed the tree outside the staging subfolder";

    if (e.outcome == "ok") {
      ASSERT_TRUE(result.has_value()) << "unexpected failure: " << result.error();
    } else if (e.outcome == "fail") {
      ASSERT_FALSE(result.has_value()) << "unpacked a package that must fail";
    }
    if (!result) {
      EXPECT_FALSE(result.error().empty()) << "a failure without a message";
      // Compared only after a failure: with outcome "any", a package that unpacks is not held to
      // its error text.
      if (e.error) {
        EXPECT_EQ(result.error(), *e.error);
      }
    } else {
      ASSERT_TRUE(subfolder.has_value());
      EXPECT_EQ(*result, *subfolder);
    }
    if (!subfolder) return;
    const fs::path& sub = *subfolder;

    // Checked before the return for failed runs, so a forbidden entry must not turn up in a
    // partial unpacking either. lstat also finds a dangling link, which would count as unpacked.
    for (const auto& rel : e.absent) {
      struct stat st {};
      EXPECT_NE(::lstat((sub / rel).c_str(), &st), 0) << rel << " must not have been unpacked";
    }
    // The remaining lists, warnings included, describe a complete unpacking and are checked only
    // after success.
    if (!result) return;

    if (e.exact) {
      std::map<std::string, char> got;
      staged_types(sub, {}, got);
      const auto want = expected_types(e);
      std::string diff;
      for (const auto& [rel, t] : got) {
        auto it = want.find(rel);
        if (it == want.end()) {
          diff += fmt::format("  unexpected {} '{}'\n", t, rel);
        } else if (it->second != t) {
          diff += fmt::format("  '{}' is {}, not {}\n", rel, t, it->second);
        }
      }
      for (const auto& [rel, t] : want) {
        if (!got.contains(rel)) diff += fmt::format("  missing {} '{}'\n", t, rel);
      }
      EXPECT_EQ(diff, "") << "the staging subfolder differs from the package's safe entries";
    }
    // Times first: reading a file's content below moves its access time.
    for (const auto& [rel, seconds] : e.mtimes) {
      struct stat st {};
      ASSERT_EQ(::lstat((sub / rel).c_str(), &st), 0) << rel;
      EXPECT_EQ(st.st_mtim.tv_sec, seconds) << rel;
      // Access time is expected to equal the modification time from the manifest, in whole
      // seconds. The second snapshot skipped the subfolder, so its hashing has not read these
      // files.
      EXPECT_EQ(st.st_atim.tv_sec, seconds) << rel;
    }
    for (const auto& [rel, content] : e.files) {
      struct stat st {};
      if (::lstat((sub / rel).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        ADD_FAILURE() << rel << " is not a regular file in staging";
        continue;
      }
      if (content) {
        EXPECT_EQ(read_file(sub / rel), *content) << rel;
      }
    }
    // 07777 keeps setuid, setgid and sticky next to the permission bits. A missing entry gives
    // 0xFFFF, which no masked value can equal and which prints as 177777.
    auto bits = [&](const std::string& rel) -> mode_t {
      struct stat st {};
      if (::lstat((sub / rel).c_str(), &st) != 0) return 0xFFFF;
      return st.st_mode & 07777;
    };
    for (const auto& [rel, mode] : e.modes) EXPECT_EQ(fmt::format("{:o}", bits(rel)), fmt::format("{:o}", mode)) << rel;
    const mode_t mask = current_umask();
    // With a umask of 022, a listed 777 is expected as 755.
    for (const auto& [rel, mode] : e.masked_modes) {
      EXPECT_EQ(fmt::format("{:o}", bits(rel)), fmt::format("{:o}", mode & ~mask)) << rel;
    }

    std::vector<std::string> warned;
    for (const auto& ev : cap->events()) {
      if (ev.message == kUnsafeTarWarning) {
        EXPECT_EQ(ev.level, log::Level::Warn);
        warned.push_back(ev.text("path"));
      }
    }
    // Sorting both sides makes the order of entries irrelevant while repeats still count: an entry
    // warned about twice needs two warn lines.
    std::vector<std::string> want_warned = e.warns;
    std::sort(warned.begin(), warned.end());
    std::sort(want_warned.begin(), want_warned.end());
    if (archive_kind(config.package_path) == ArchiveKind::Zip) {
      EXPECT_TRUE(warned.empty()) << "ZIP names are skipped without a message";
    } else {
      EXPECT_EQ(warned, want_warned) << "the unsafe entries warned about";
    }
  }

  // Static, because SetUpTestSuite fills them before any fixture object exists and all tests share
  // them.
  static std::unique_ptr<TempDir> root_;
  static std::vector<Expectation> manifest_;
};

std::unique_ptr<TempDir> HostileCorpus::root_;
std::vector<Expectation> HostileCorpus::manifest_;

// Guards the other tests, which visit only what the manifest lists: a package without a line would
// never be unpacked, and an empty group would let its loop pass without checking anything.
TEST_F(HostileCorpus, ManifestCoversEveryPackage) {
  std::set<std::string> described;
  for (const auto& e : manifest_) {
    described.insert(e.package);
    EXPECT_TRUE(e.outcome == "ok" || e.outcome == "fail" || e.outcome == "any") << e.package;
  }
  for (const auto& entry : fs::directory_iterator(corpus_dir())) {
    std::string name = entry.path().filename().string();
    if (name != "manifest.tsv") {
      EXPECT_TRUE(described.contains(name)) << name << " has no expectation";
    }
  }
  EXPECT_FALSE(group("tar").empty());
  EXPECT_FALSE(group("zip").empty());
}

// Both gzip decoders meet every tar.gz package: a broken stream has to fail
// the same way through either.
TEST_F(HostileCorpus, TarPackagesStayInsideTheSubfolder) {
  for (const Expectation* e : group("tar")) {
    check_package(*e, GzipDecoder::Libarchive);
    check_package(*e, GzipDecoder::Isal);
  }
}

TEST_F(HostileCorpus, ZipPackagesStayInsideTheSubfolder) {
  // ZIP ignores the gzip decoder, so one run per package is enough.
  for (const Expectation* e : group("zip")) check_package(*e, std::nullopt);
}

TEST_F(HostileCorpus, PublicZipSlipSamplesStayInsideTheSubfolder) {
  auto samples = group("zip-slip");
  if (samples.empty()) GTEST_SKIP() << "no Zip Slip samples at " << QVX_ZIP_SLIP_SAMPLES;
  for (const Expectation* e : samples) {
    // The samples mix both formats, so the kind is decided per file name, and only tar.gz goes
    // through both decoders.
    if (archive_kind(e->package) == ArchiveKind::TarGz) {
      check_package(*e, GzipDecoder::Libarchive);
      check_package(*e, GzipDecoder::Isal);
    } else {
      check_package(*e, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace qvx
