#include "core/extraction.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/dir_handle.h"
#include "core/file_digest.h"
#include "core/package_decoding.h"
#include "core/test_support.h"
#include "core/workdirs.h"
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

constexpr std::string_view kEncrypted = "unsupported Zip archive: Password required to decrypt file";

struct FileState {
  std::string type;
  mode_t mode;
  std::uintmax_t size;
  std::string link;
  bool operator==(const FileState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const FileState& s) {
  return os << s.type << " " << std::oct << s.mode << std::dec << " " << s.size << " " << s.link;
}

// Builds packages with real tools in a temporary tree laid out like an
// installation (staging, backup, production and a sentinel folder beside
// them), runs the extraction and checks that nothing but the staging
// subfolder changed.
class ExtractionTest : public ::testing::Test {
 protected:
  ExtractionTest() : tmp_("extraction_test"), old_umask_(::umask(022)) {
    install_ = tmp_.path() / "install";
    outside_ = install_ / "outside";
    write_file(outside_ / "sentinel.txt", "keep");
    write_file(outside_ / "target.txt", "target");
    fs::create_directories(tmp_.path() / "pkg");
    config_.staging_dir = install_ / "staging";
    config_.backup_dir = install_ / "backup";
    config_.production_dir = install_ / "production";
  }
  ~ExtractionTest() override { ::umask(old_umask_); }

  fs::path pkg(std::string_view name) const { return tmp_.path() / "pkg" / name; }

  // Runs a python3 script with the package path and the sentinel folder as
  // its arguments.
  void python(const std::string& script, const fs::path& out) {
    fs::path file = tmp_.path() / "make.py";
    write_file(file, script);
    run_shell(fmt::format("python3 '{}' '{}' '{}'", file.string(), out.string(), outside_.string()));
  }

  // Every entry of the temporary tree except what lies inside the staging root.
  std::map<std::string, FileState> outside_listing() const {
    std::map<std::string, FileState> out;
    const fs::path staging = install_ / "staging";
    for (auto it = fs::recursive_directory_iterator(tmp_.path()); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path& p = it->path();
      if (p.parent_path() == staging) {
        it.disable_recursion_pending();
        continue;
      }
      struct stat st {};
      ::lstat(p.c_str(), &st);
      FileState s{"other", st.st_mode & 07777, 0, ""};
      if (S_ISREG(st.st_mode)) s = {"file", st.st_mode & 07777, static_cast<std::uintmax_t>(st.st_size), read_file(p)};
      if (S_ISDIR(st.st_mode)) s.type = "dir";
      if (S_ISLNK(st.st_mode)) s = {"link", 0, 0, fs::read_symlink(p).string()};
      out[fs::relative(p, tmp_.path()).string()] = s;
    }
    return out;
  }

  // With `ahead`, the package's decoding is begun first, as the run begins
  // it beside the checksum, and the unpacking must take it over.
  std::expected<fs::path, std::string> extract(const fs::path& package,
                                               GzipDecoder decoder = kDefaultGzipDecoder,
                                               bool dry_run = false, bool ahead = false) {
    config_.package_path = package;
    config_.dry_run = dry_run;
    last_dirs_.reset();
    auto opened = open_operational_dirs(config_);
    EXPECT_TRUE(opened) << opened.error();
    if (!opened) return std::unexpected(opened.error());
    auto& dirs = last_dirs_.emplace(std::move(*opened));
    if (ahead) dirs.package_decoding = PackageDecoding::start(package, decoder, tar_feed_slots(config_));
    auto before = outside_listing();
    auto r = extract_package(config_, dirs, decoder);
    EXPECT_EQ(before, outside_listing()) << "something outside the staging subfolder changed";
    EXPECT_FALSE(dirs.package_decoding) << "the decoding was not taken over";
    if (r) {
      // The record of what was made is the tree as it stands: each entry
      // once, with its type, every folder before what it holds.
      std::map<std::string, std::string> recorded;
      std::set<std::string> seen;
      for (const StagedEntry& e : dirs.staged_entries) {
        const auto slash = e.rel.rfind('/');
        if (slash != std::string::npos) {
          EXPECT_TRUE(seen.contains(e.rel.substr(0, slash))) << e.rel << " before its folder";
        }
        EXPECT_TRUE(seen.insert(e.rel).second) << e.rel << " twice";
        recorded[e.rel] = e.type == EntryType::Directory ? "dir" : e.type == EntryType::File ? "file" : "other";
      }
      std::map<std::string, std::string> actual;
      for (auto it = fs::recursive_directory_iterator(*r); it != fs::recursive_directory_iterator(); ++it) {
        actual[fs::relative(it->path(), *r).string()] =
            it->is_symlink() ? "link" : it->is_directory() ? "dir" : it->is_regular_file() ? "file" : "other";
      }
      EXPECT_EQ(recorded, actual);
    }
    return r;
  }

  TempDir tmp_;
  mode_t old_umask_;
  // The handles and records of the last extract().
  std::optional<OperationalDirs> last_dirs_;
  fs::path install_;
  fs::path outside_;
  UpdaterConfig config_;
};

}  // namespace
void PrintTo(GzipDecoder d, std::ostream* os) { *os << (d == GzipDecoder::Isal ? "Isal" : "Libarchive"); }
namespace {

// Each decoder, with the decoding begun by the unpacking itself or ahead of it.
class TarExtraction : public ExtractionTest, public ::testing::WithParamInterface<std::tuple<GzipDecoder, bool>> {};

constexpr std::string_view kHostileTar = R"PY(
import io, sys, tarfile
out, outside = sys.argv[1], sys.argv[2]
def add(t, name, typ=tarfile.REGTYPE, data=b'', mode=0o644, mtime=1500000000, **kw):
    ti = tarfile.TarInfo(name)
    ti.type, ti.size, ti.mode, ti.mtime = typ, len(data), mode, mtime
    for k, v in kw.items(): setattr(ti, k, v)
    t.addfile(ti, io.BytesIO(data))
big = bytes((i * 2654435761 >> 13) & 0xff for i in range(1048576 + 123))
with tarfile.open(out, 'w:gz', format=tarfile.PAX_FORMAT) as t:
    add(t, 'QVXServer', tarfile.DIRTYPE, mode=0o755)
    add(t, 'QVXServer/bin/run.sh', data=b'#!/bin/sh\n', mode=0o755, mtime=1400000000)
    add(t, 'QVXServer/conf/app.conf', data=b'old\n')
    add(t, 'QVXServer/conf/app.conf', data=b'key=value\n', mode=0o640)
    add(t, 'QVXServer/lib/wide.bin', data=b'w', mode=0o777)
    add(t, 'QVXServer/' + 'deep/' * 30 + 'big.bin', data=big)
    add(t, 'QVXServer/\u00fcml\u00e4ut.txt', data=b'utf8')
    add(t, './dot/./file', data=b'dot')
    add(t, 'a/b..c', data=b'dots')
    add(t, outside + '/abs', data=b'pwn')
    add(t, 'C:\\x', data=b'pwn')
    add(t, 'c:/x', data=b'pwn')
    add(t, 'a/../../x', data=b'pwn')
    add(t, 'QVXServer/../../outside/up', data=b'pwn')
    add(t, 'QVXServer/link', tarfile.SYMTYPE, linkname='../../outside')
    add(t, 'QVXServer/link/through', data=b'inside')
    add(t, 'QVXServer/hard', tarfile.LNKTYPE, linkname='QVXServer/conf/app.conf')
    add(t, 'QVXServer/fifo', tarfile.FIFOTYPE)
    add(t, 'QVXServer/chr', tarfile.CHRTYPE, devmajor=1, devminor=3)
    add(t, 'QVXServer/contiguous', tarfile.CONTTYPE, data=b'cont')
    add(t, 'QVXServer/unknown', b'Z', data=b'unknown')
    add(t, 'QVXServer/after', data=b'last')
)PY";

TEST_P(TarExtraction, UnpacksFilesAndDirectoriesAndSkipsEverythingElse) {
  const fs::path package = pkg("hostile.tar.gz");
  python(std::string(kHostileTar), package);
  log::Capture cap;
  auto r = extract(package, std::get<0>(GetParam()), /*dry_run=*/false, std::get<1>(GetParam()));
  ASSERT_TRUE(r) << r.error();

  EXPECT_EQ(r->parent_path(), config_.staging_dir);
  EXPECT_TRUE(std::regex_match(r->filename().string(), std::regex(R"(\d{8}_\d{6})"))) << *r;
  ASSERT_TRUE(cap->find("decompressing package"));
  EXPECT_EQ(cap->find("decompressing package")->text("staging"), r->string());
  ASSERT_TRUE(cap->find("staging subdirectory created"));
  EXPECT_EQ(cap->find("staging subdirectory created")->text("path"), r->string());
  EXPECT_TRUE(cap->find("tar.gz package decompressed into staging"));
  EXPECT_FALSE(cap->find("[dry-run] archive headers inspected"));

  std::vector<std::string> warned;
  for (const auto& e : cap->events()) {
    if (e.message == "skipping unsafe tar entry (path traversal)") {
      EXPECT_EQ(e.level, log::Level::Warn);
      warned.push_back(e.text("path"));
    }
  }
  EXPECT_EQ(warned, (std::vector<std::string>{(outside_ / "abs").string(), "C:\\x", "c:/x", "a/../../x",
                                              "QVXServer/../../outside/up"}));

  const fs::path& s = *r;
  // Times first: reading the file would move its access time.
  struct stat st {};
  ASSERT_EQ(::stat((s / "QVXServer/bin/run.sh").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1400000000);
  EXPECT_EQ(st.st_atime, 1400000000);
  EXPECT_EQ(read_file(s / "QVXServer/bin/run.sh"), "#!/bin/sh\n");
  EXPECT_EQ(mode_of(s / "QVXServer/bin/run.sh"), 0755);
  // A later entry replaces the earlier file, with its own mode.
  EXPECT_EQ(read_file(s / "QVXServer/conf/app.conf"), "key=value\n");
  EXPECT_EQ(mode_of(s / "QVXServer/conf/app.conf"), 0640);
  // The entry's bits exactly, not as the mask (022 here) would leave them.
  EXPECT_EQ(mode_of(s / "QVXServer/lib/wide.bin"), 0777);

  std::string big = read_file(s / "QVXServer/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/"
                                  "deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/big.bin");
  ASSERT_EQ(big.size(), 1048576u + 123u);
  bool same = true;
  for (std::size_t i = 0; i < big.size() && same; ++i) {
    same = static_cast<unsigned char>(big[i]) == ((i * 2654435761u >> 13) & 0xff);
  }
  EXPECT_TRUE(same) << "large file content differs";
  EXPECT_EQ(read_file(s / "QVXServer/\xc3\xbcml\xc3\xa4ut.txt"), "utf8");
  EXPECT_EQ(read_file(s / "dot/file"), "dot");
  EXPECT_EQ(read_file(s / "a/b..c"), "dots");
  EXPECT_EQ(read_file(s / "QVXServer/after"), "last");

  // The link was never made, so the later entry below its name landed in a
  // real folder inside the subfolder.
  EXPECT_FALSE(fs::is_symlink(s / "QVXServer/link"));
  EXPECT_EQ(read_file(s / "QVXServer/link/through"), "inside");
  for (const char* skipped : {"QVXServer/hard", "QVXServer/fifo", "QVXServer/chr", "QVXServer/contiguous",
                              "QVXServer/unknown", "x", "C:\\x", "c:"}) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(s / skipped))) << skipped;
  }
}

INSTANTIATE_TEST_SUITE_P(Decoders, TarExtraction,
                         ::testing::Combine(::testing::Values(GzipDecoder::Libarchive, GzipDecoder::Isal),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == GzipDecoder::Isal ? "Isal" : "Libarchive") +
                                  (std::get<1>(info.param) ? "DecodedAhead" : "");
                         });

TEST_F(ExtractionTest, DryRunUnpacksAGnuTarPackageWithExecuteBits) {
  const fs::path src = tmp_.path() / "src";
  put_file(src / "QVXAgent/bin/agent", "#!/bin/sh\necho hi\n", 0755);
  write_file(src / "QVXAgent/agent.properties", "a=b\n");
  write_file(src / "release.md", "notes\n");
  // Longer than a ustar name field: GNU tar writes a long-name record first.
  const std::string long_rel = "QVXAgent/" + std::string(120, 'n') + "/lib/agent-1.2.jar";
  write_file(src / long_rel, "jar");
  const fs::path package = pkg("real.tgz");
  make_tar_gz(package, src, {"."});

  log::Capture cap;
  auto r = extract(package, kDefaultGzipDecoder, /*dry_run=*/true);
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(cap->find("[dry-run] archive headers inspected"));
  EXPECT_EQ(read_file(*r / "QVXAgent/bin/agent"), "#!/bin/sh\necho hi\n");
  EXPECT_EQ(mode_of(*r / "QVXAgent/bin/agent"), 0755);
  EXPECT_EQ(read_file(*r / "QVXAgent/agent.properties"), "a=b\n");
  EXPECT_EQ(read_file(*r / "release.md"), "notes\n");
  EXPECT_EQ(read_file(*r / long_rel), "jar");
}

TEST_F(ExtractionTest, IsalDecoderChecksTheGzipTrailer) {
  // Random content is stored, not compressed: a changed byte leaves the
  // deflate stream valid, and only the trailer's CRC-32 shows it.
  const fs::path package = pkg("flipped.tar.gz");
  python(R"PY(
import gzip, io, random, sys, tarfile
buf = io.BytesIO()
with tarfile.open(fileobj=buf, mode='w') as t:
    data = random.Random(1).randbytes(300000)
    ti = tarfile.TarInfo('QVXServer/data.bin'); ti.size = len(data)
    t.addfile(ti, io.BytesIO(data))
z = bytearray(gzip.compress(buf.getvalue(), mtime=0))
z[len(z) // 2] ^= 0x55
open(sys.argv[1], 'wb').write(z)
)PY",
         package);
  for (bool ahead : {false, true}) {
    auto r = extract(package, GzipDecoder::Isal, /*dry_run=*/false, ahead);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "corrupt gzip stream: checksum mismatch");
  }
  // A decoding begun by the other decoder is not taken over: the package is
  // read afresh, and the failure is still this decoder's own.
  config_.package_path = package;
  auto opened = open_operational_dirs(config_);
  ASSERT_TRUE(opened) << opened.error();
  opened->package_decoding = PackageDecoding::start(package, GzipDecoder::Libarchive, tar_feed_slots(config_));
  ASSERT_TRUE(opened->package_decoding);
  auto r = extract_package(config_, *opened, GzipDecoder::Isal);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "corrupt gzip stream: checksum mismatch");
}

// Only a decoding of the very package is taken over (one by another
// decoder: IsalDecoderChecksTheGzipTrailer); any other is dropped, and the
// package is read afresh. So is one whose path names another file by now:
// what is unpacked is what the path names.
TEST_F(ExtractionTest, ADecodingOfAnotherPackageIsNotUsed) {
  const fs::path a = tmp_.path() / "a", b = tmp_.path() / "b";
  write_file(a / "QVXServer/which.txt", "a\n");
  write_file(b / "QVXServer/which.txt", "b\n");
  make_tar_gz(pkg("a.tar.gz"), a, {"."});
  make_tar_gz(pkg("b.tar.gz"), b, {"."});
  make_tar_gz(pkg("b-again.tar.gz"), b, {"."});
  struct Case {
    const char* name;
    fs::path decoded;
    bool replaced;  // a.tar.gz renamed away and another package put at its name
  };
  for (const Case& c : {Case{"other package", pkg("b.tar.gz"), false},
                        Case{"replaced since", pkg("a.tar.gz"), true}}) {
    SCOPED_TRACE(c.name);
    config_.package_path = pkg("a.tar.gz");
    auto opened = open_operational_dirs(config_);
    ASSERT_TRUE(opened) << opened.error();
    opened->package_decoding = PackageDecoding::start(c.decoded, GzipDecoder::Isal, tar_feed_slots(config_));
    ASSERT_TRUE(opened->package_decoding);
    if (c.replaced) {
      fs::rename(pkg("a.tar.gz"), pkg("a-old.tar.gz"));
      fs::copy_file(pkg("b-again.tar.gz"), pkg("a.tar.gz"));
    }
    auto r = extract_package(config_, *opened, GzipDecoder::Isal);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(read_file(*r / "QVXServer/which.txt"), c.replaced ? "b\n" : "a\n");
    EXPECT_FALSE(opened->package_decoding);
    fs::remove_all(config_.staging_dir);
  }
}

TEST(PackageDecoding, StartsOnlyForATarGzPackageThatOpens) {
  testing_support::TempDir tmp("package_decoding_test");
  write_file(tmp.path() / "p.tgz", "not gzip at all");
  write_file(tmp.path() / "p.zip", "PK");
  EXPECT_TRUE(PackageDecoding::start(tmp.path() / "p.tgz", kDefaultGzipDecoder, kFeedSlots));
  EXPECT_FALSE(PackageDecoding::start(tmp.path() / "p.zip", kDefaultGzipDecoder, kFeedSlots));
  EXPECT_FALSE(PackageDecoding::start(tmp.path() / "missing.tar.gz", kDefaultGzipDecoder, kFeedSlots));
}

constexpr std::string_view kHostileZip = R"PY(
import sys, zipfile
out, outside = sys.argv[1], sys.argv[2]
big = bytes((i * 7919) % 251 for i in range(100000))
with zipfile.ZipFile(out, 'w') as z:
    def put(name, data=b'x', attr=None, method=zipfile.ZIP_STORED):
        zi = zipfile.ZipInfo(name)
        zi.compress_type = method
        if attr is not None: zi.external_attr = attr << 16
        z.writestr(zi, data)
    put('../x')
    put('a/../../esc')
    put('/abs/x', b'abs')
    put('a/../b', b'b')
    put('C:\\win\\f.txt', b'win')
    put('c:/y.txt', b'y')
    put('\\\\server\\share\\z.txt', b'unc')
    put('./dot/./f', b'dot')
    put('winDir\\')
    put('nulXname', b'nul')
    put('QVXServer/run.sh', b'#!/bin/sh\n', attr=0o100755)
    put('QVXServer/lnk', b'../../outside/target.txt', attr=0o120777)
    put('QVXServer/big.bin', big, method=zipfile.ZIP_DEFLATED)
    put('QVXServer/twice', b'first')
    put('QVXServer/twice', b'second')
d = bytearray(open(out, 'rb').read())
i = d.find(b'nulXname')
while i >= 0:
    d[i + 3] = 0
    i = d.find(b'nulXname', i + 1)
open(out, 'wb').write(d)
)PY";

TEST_F(ExtractionTest, ZipNamesInUnixAndWindowsFormLandInsideTheSubfolder) {
  const fs::path package = pkg("hostile.zip");
  python(std::string(kHostileZip), package);
  log::Capture cap;
  auto r = extract(package);
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(cap->find("zip package decompressed into staging"));
  EXPECT_EQ(cap->count("skipping unsafe tar entry (path traversal)"), 0u);

  const fs::path& s = *r;
  struct Expect {
    const char* rel;
    const char* content;
  };
  for (const Expect& e : std::initializer_list<Expect>{{"abs/x", "abs"},
                                                        {"b", "b"},
                                                        {"win/f.txt", "win"},
                                                        {"y.txt", "y"},
                                                        {"z.txt", "unc"},
                                                        {"dot/f", "dot"},
                                                        {"QVXServer/lnk", "../../outside/target.txt"},
                                                        {"QVXServer/twice", "second"}}) {
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(s / e.rel))) << e.rel;
    EXPECT_EQ(read_file(s / e.rel), e.content) << e.rel;
  }
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(s / "winDir")));
  // Archive bits are not applied: 0666 under the mask.
  EXPECT_EQ(mode_of(s / "QVXServer/run.sh"), 0644);
  std::string big = read_file(s / "QVXServer/big.bin");
  ASSERT_EQ(big.size(), 100000u);
  for (std::size_t i = 0; i < big.size(); i += 997) EXPECT_EQ(static_cast<unsigned char>(big[i]), (i * 7919) % 251);

  // Nothing else: "../x", "a/../../esc" and the name with a NUL are gone.
  std::vector<std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(s)) all.push_back(fs::relative(e.path(), s).string());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"QVXServer", "QVXServer/big.bin", "QVXServer/lnk", "QVXServer/run.sh",
                                          "QVXServer/twice", "abs", "abs/x", "b", "dot", "dot/f", "win", "win/f.txt",
                                          "winDir", "y.txt", "z.txt"}));
}

TEST_F(ExtractionTest, InfoZipPackageDropsExecuteBits) {
  const fs::path src = tmp_.path() / "src";
  put_file(src / "ZPHServer/bin/start", "#!/bin/sh\n", 0755);
  const fs::path package = pkg("real.Zip");
  run_shell(fmt::format("cd '{}' && zip -qr '{}' ZPHServer", src.string(), package.string()));
  auto r = extract(package);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(read_file(*r / "ZPHServer/bin/start"), "#!/bin/sh\n");
  EXPECT_EQ(mode_of(*r / "ZPHServer/bin/start"), 0644);
}

// Entries of one name land in the package's order whichever way each is
// written: handed to a worker, or (larger than a worker may hold, or than
// everything in flight together) streamed by the reading thread. The record
// holds the name once, with the digest of what the file holds.
TEST_F(ExtractionTest, TheLaterEntryOfANameWinsWhereverEachIsWritten) {
  struct Case {
    const char* name;
    std::vector<int> sizes;  // of the entries named "twice/f", in order
  };
  const std::vector<Case> cases{
      {"small_then_small", {10, 20}},
      {"many_small", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"small_then_past_the_cap", {100, 40 << 20}},
      {"past_the_cap_then_small", {40 << 20, 100}},
      {"past_a_workers_share_then_small", {9 << 20, 7, 3 << 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string sizes;
    for (int n : c.sizes) sizes += fmt::format("{},", n);
    const fs::path package = pkg(fmt::format("{}.tar.gz", c.name));
    python(fmt::format(R"PY(
import io, sys, tarfile
def add(t, name, data, mode=0o644):
    ti = tarfile.TarInfo(name); ti.size = len(data); ti.mode = mode; ti.mtime = 1500000000
    t.addfile(ti, io.BytesIO(data))
with tarfile.open(sys.argv[1], 'w:gz', compresslevel=1) as t:
    for i, n in enumerate([{}]):
        add(t, 'twice/f', bytes([65 + i]) * n, 0o600 + i % 2 * 0o40)
        for j in range(30): add(t, 'other/%d/%d' % (i, j), b'o%d' % j)
)PY",
                       sizes),
           package);
    auto r = extract(package);
    ASSERT_TRUE(r) << r.error();
    const int last = static_cast<int>(c.sizes.size()) - 1;
    const std::string content = read_file(*r / "twice/f");
    EXPECT_EQ(content.size(), static_cast<std::size_t>(c.sizes.back()));
    EXPECT_EQ(content.find_first_not_of(static_cast<char>('A' + last)), std::string::npos);
    EXPECT_EQ(mode_of(*r / "twice/f"), last % 2 == 0 ? 0600 : 0640);
    auto sub = last_dirs_->staging.open_dir(r->filename());
    ASSERT_TRUE(sub) << sub.error();
    for (const auto& [rel, digest] : last_dirs_->staged_digests) {
      auto on_disk = digest_of(*sub, rel);
      ASSERT_TRUE(on_disk) << on_disk.error();
      EXPECT_EQ(digest, *on_disk) << rel;
    }
    EXPECT_EQ(last_dirs_->staged_digests.size(), 1 + 30 * c.sizes.size());
    EXPECT_EQ(last_dirs_->writes.files().size(), 31 * c.sizes.size());
    fs::remove_all(config_.staging_dir);
  }
}

// Files written on other threads fail as they would in order: the stage
// reports the first failing entry of the package, and every file written
// before it is in the records.
TEST_F(ExtractionTest, TheFirstFailingFileInThePackagesOrderIsReported) {
  const fs::path package = pkg("failing.tar.gz");
  python(R"PY(
import io, sys, tarfile
def add(t, name, data=b'', typ=tarfile.REGTYPE):
    ti = tarfile.TarInfo(name); ti.type = typ; ti.size = len(data)
    t.addfile(ti, io.BytesIO(data))
with tarfile.open(sys.argv[1], 'w:gz') as t:
    add(t, 'first', typ=tarfile.DIRTYPE)
    add(t, 'second', typ=tarfile.DIRTYPE)
    # Enough content before them that the failures come while files are
    # still queued; a big one in between is written by the reading thread.
    for i in range(200): add(t, 'before/%03d' % i, b'x' * 70000)
    add(t, 'before/big', b'b' * (9 << 20))
    add(t, 'first', b'in the way of a folder')
    for i in range(200): add(t, 'after/%03d' % i, b'y' * 70000)
    add(t, 'second', b'in the way too')
)PY",
         package);
  auto r = extract(package);
  ASSERT_FALSE(r);
  const std::regex expected(R"(failed to unpack `first` into `.*/staging/\d{8}_\d{6}/first`)");
  EXPECT_TRUE(std::regex_match(r.error(), expected)) << r.error();
  std::set<std::string> files;
  for (const StagedEntry& e : last_dirs_->staged_entries) {
    if (e.type == EntryType::File) files.insert(e.rel);
  }
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(files.contains(fmt::format("before/{:03}", i))) << i;
  EXPECT_TRUE(files.contains("before/big"));
  EXPECT_FALSE(files.contains("first"));
  EXPECT_FALSE(files.contains("second"));
  EXPECT_EQ(files.size(), last_dirs_->staged_digests.size());
  EXPECT_EQ(files.size(), last_dirs_->writes.files().size());
  // Whatever was written after it is in the records too.
  ASSERT_TRUE(last_dirs_->staging_subdir);
  const fs::path sub = config_.staging_dir / *last_dirs_->staging_subdir;
  std::set<std::string> on_disk;
  for (const auto& e : fs::recursive_directory_iterator(sub)) {
    if (e.is_regular_file()) on_disk.insert(fs::relative(e.path(), sub).string());
  }
  EXPECT_EQ(on_disk, files);
}

// What is on disk below the subfolder, "d rel" or "f rel" per entry.
std::set<std::string> tree_listing(const fs::path& sub) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(sub)) {
    out.insert((e.is_directory() ? "d " : "f ") + fs::relative(e.path(), sub).string());
  }
  return out;
}

// Folders are made by whichever thread needs them first, yet the record
// lists each where the package first needs it, as made in turn: the missing
// folders of an entry, parents first, then the entry.
TEST_F(ExtractionTest, TheRecordFollowsThePackagesOrderWhoeverMakesTheFolders) {
  for (const char* layout : {"folders_first", "interleaved", "implicit_folders", "folders_after", "empty_folders"}) {
    SCOPED_TRACE(layout);
    const fs::path package = pkg(fmt::format("{}.tar.gz", layout));
    const fs::path expected_file = tmp_.path() / "expected.txt";
    python(fmt::format(R"PY(
import io, sys, tarfile
layout, entries = '{}', []
def d(name): entries.append((name, None))
def f(name, size=10): entries.append((name, b'c' * size))
if layout == 'folders_first':
    for i in range(60):
        d('top'); d('top/m%d' % i); d('top/m%d/s' % i); f('top/m%d/s/a' % i); f('top/m%d/s/b' % i, 5000)
elif layout == 'interleaved':
    for p in range(4):
        for i in range(40):
            for t in ('A', 'B', 'C'):
                d('%s/mod%d/p%d' % (t, i, p)); d('%s/mod%d/p%d/sub' % (t, i, p)); f('%s/mod%d/p%d/sub/f' % (t, i, p), 3000)
elif layout == 'implicit_folders':
    for i in range(150): f('x/%d/%d/%d/file' % (i % 7, i % 11, i))
elif layout == 'folders_after':
    for i in range(80): f('y/%d/z/file' % i); d('y/%d/z' % i); d('y/%d' % i); d('y')
else:
    for i in range(80): d('e/%d' % i); d('e/%d/leaf' % i); d('e/%d' % i); d('e/other%d' % i); f('e/%d/leaf/x' % i)
with tarfile.open(sys.argv[1], 'w:gz', compresslevel=1) as t:
    for name, data in entries:
        ti = tarfile.TarInfo(name)
        if data is None: ti.type = tarfile.DIRTYPE
        else: ti.size = len(data)
        t.addfile(ti, io.BytesIO(data or b''))
seen, out = set(), []
for name, data in entries:
    parts = name.split('/')
    for k in range(1, len(parts) + (1 if data is None else 0)):
        rel = '/'.join(parts[:k])
        if rel not in seen: seen.add(rel); out.append('d ' + rel)
    if data is not None and name not in seen: seen.add(name); out.append('f ' + name)
open('{}', 'w').write('\n'.join(out) + '\n')
)PY",
                       layout, expected_file.string()),
           package);
    auto r = extract(package);
    ASSERT_TRUE(r) << r.error();
    std::string recorded;
    for (const StagedEntry& e : last_dirs_->staged_entries) {
      recorded += (e.type == EntryType::Directory ? "d " : "f ") + e.rel + "\n";
    }
    EXPECT_EQ(recorded, read_file(expected_file));
    fs::remove_all(config_.staging_dir);
  }
}

// A folder that cannot be made (its name is too long) fails the entry that
// first needs it, and that is the stage's error even with many files still
// being written before and after it; everything made is in the record.
TEST_F(ExtractionTest, AFolderThatCannotBeMadeIsReportedAtTheFirstEntryNeedingIt) {
  const std::string long_name(300, 'L');
  struct Case {
    const char* name;
    std::string entries;  // python lines adding the failing part
    std::string failing;  // the entry the error names
  };
  const std::vector<Case> cases{
      {"folder_entry_then_its_file", "d('x/" + long_name + "')\nf('x/" + long_name + "/f')", "x/" + long_name + "/"},
      {"folder_entry_alone", "d('x/" + long_name + "')\nf('y/f')", "x/" + long_name + "/"},
      {"folder_in_it_then_a_file", "d('x/" + long_name + "')\nd('x/" + long_name + "/sub')\nf('x/" + long_name + "/sub/f')",
       "x/" + long_name + "/"},
      {"file_below_it", "f('x/" + long_name + "/f')", "x/" + long_name + "/f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path package = pkg(fmt::format("{}.tar.gz", c.name));
    python(fmt::format(R"PY(
import io, sys, tarfile
t = tarfile.open(sys.argv[1], 'w:gz', compresslevel=1, format=tarfile.PAX_FORMAT)
def d(name):
    ti = tarfile.TarInfo(name); ti.type = tarfile.DIRTYPE; t.addfile(ti)
def f(name, size=10):
    ti = tarfile.TarInfo(name); ti.size = size; t.addfile(ti, io.BytesIO(b'z' * size))
for i in range(300): d('before/%d' % i); f('before/%d/file' % i, 70000)
{}
for i in range(300): d('after/%d' % i); f('after/%d/file' % i, 70000)
t.close()
)PY",
                       c.entries),
           package);
    auto r = extract(package);
    ASSERT_FALSE(r);
    const std::string quoted = std::regex_replace(c.failing, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
    const std::regex expected(fmt::format(R"(failed to unpack `{0}` into `.*/staging/\d{{8}}_\d{{6}}/{0}`)", quoted));
    EXPECT_TRUE(std::regex_match(r.error(), expected)) << r.error();
    ASSERT_TRUE(last_dirs_->staging_subdir);
    std::set<std::string> recorded;
    for (const StagedEntry& e : last_dirs_->staged_entries) {
      recorded.insert((e.type == EntryType::Directory ? "d " : "f ") + e.rel);
    }
    EXPECT_EQ(recorded, tree_listing(config_.staging_dir / *last_dirs_->staging_subdir));
    EXPECT_TRUE(recorded.contains("f before/299/file"));
    fs::remove_all(config_.staging_dir);
  }
}

// A change that fails anywhere in the unpacking (a folder, a file's
// creation, one of its writes, its mode, the removal of an earlier entry of
// its name), on whichever thread makes it, fails the stage, and every entry
// before the one the error names is in the record. (extract() checks that
// nothing outside the subfolder changed.)
TEST_F(ExtractionTest, AFailedChangeAnywhereFailsTheStage) {
  const fs::path package = pkg("changes.tar.gz");
  python(R"PY(
import io, sys, tarfile
def add(t, name, data=b'', typ=tarfile.REGTYPE, mode=0o644):
    ti = tarfile.TarInfo(name); ti.type = typ; ti.size = len(data); ti.mode = mode
    t.addfile(ti, io.BytesIO(data))
with tarfile.open(sys.argv[1], 'w:gz', compresslevel=1) as t:
    add(t, 'conf', typ=tarfile.DIRTYPE, mode=0o755)
    add(t, 'conf/app.conf', b'a=1\n')
    add(t, 'bin/run.sh', b'#!/bin/sh\n', mode=0o777)
    add(t, 'lib/big.bin', bytes(range(256)) * 2048)
    for i in range(6): add(t, 'mods/m%d/f' % i, b'm' * 5000)
    add(t, 'conf/app.conf', b'a=2\n')
    add(t, 'empty/leaf', typ=tarfile.DIRTYPE, mode=0o755)
)PY",
         package);
  const std::vector<std::string> order{"conf", "conf/app.conf", "bin", "bin/run.sh", "lib", "lib/big.bin",
                                       "mods", "mods/m0", "mods/m0/f", "mods/m1", "mods/m1/f", "mods/m2",
                                       "mods/m2/f", "mods/m3", "mods/m3/f", "mods/m4", "mods/m4/f", "mods/m5",
                                       "mods/m5/f", "empty", "empty/leaf"};
  fault_injection::reset_count();
  ASSERT_TRUE(extract(package));
  const std::uint64_t changes = fault_injection::changes_seen();
  ASSERT_GT(changes, order.size()) << "the unpacking's own changes are not counted";
  fs::remove_all(config_.staging_dir);

  const std::regex named(R"(failed to unpack `([^`]*)` into `.*`)");
  std::size_t named_failures = 0;
  for (std::uint64_t n = 1; n <= changes; ++n) {
    SCOPED_TRACE(fmt::format("change {} of {}", n, changes));
    fault_injection::fail_nth_change(n, EIO);
    auto r = extract(package);
    fault_injection::disarm();
    ASSERT_FALSE(r) << "a failed change went unnoticed";
    std::smatch m;
    if (std::regex_match(r.error(), m, named)) {
      ++named_failures;
      // A folder entry is named with a trailing slash.
      std::string failed = m[1].str();
      if (failed.ends_with('/')) failed.pop_back();
      std::set<std::string> rels;
      for (const StagedEntry& e : last_dirs_->staged_entries) rels.insert(e.rel);
      for (const std::string& rel : order) {
        if (rel == failed || failed.starts_with(rel + "/")) break;
        EXPECT_TRUE(rels.contains(rel)) << rel << " before " << failed;
      }
    }
    fs::remove_all(config_.staging_dir);
  }
  // Every entry makes at least one change of its own, so at least that many
  // failures name the entry they struck.
  EXPECT_GE(named_failures, order.size()) << "of " << changes << " failures";
}

// Each package fails the stage with the given text (empty: any non-empty
// text) and writes nothing outside the subfolder.
struct FailureCase {
  const char* name;
  const char* package;
  std::string make;  // shell command; {p} is the package, {t} a scratch folder
  std::string error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ExtractionFailure : public ExtractionTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExtractionFailure, FailsWithItsText) {
  const FailureCase& c = GetParam();
  const fs::path package = pkg(c.package);
  const fs::path scratch = tmp_.path() / "scratch";
  fs::create_directories(scratch);
  write_file(scratch / "f.txt", "hello world\n");
  if (!c.make.empty()) {
    run_shell(fmt::format(fmt::runtime(c.make), fmt::arg("p", package.string()), fmt::arg("t", scratch.string())));
  }
  for (auto [d, ahead] : {std::pair{GzipDecoder::Libarchive, false}, std::pair{GzipDecoder::Isal, false},
                          std::pair{GzipDecoder::Libarchive, true}, std::pair{GzipDecoder::Isal, true}}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded by the unpacking");
    auto r = extract(package, d, /*dry_run=*/false, ahead);
    ASSERT_FALSE(r) << c.name;
    std::string expected = fmt::format(fmt::runtime(c.error), fmt::arg("p", package.string()),
                                       fmt::arg("s", config_.staging_dir.string()), fmt::arg("sub", "{sub}"));
    if (expected.empty()) {
      EXPECT_FALSE(r.error().empty());
    } else if (expected.find("{sub}") != std::string::npos) {
      // The message names the subfolder, which carries the time of the run.
      std::string pattern = std::regex_replace(expected, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
      pattern = std::regex_replace(pattern, std::regex(R"(\\?\{sub\\?\})"), R"(\d{8}_\d{6})");
      EXPECT_TRUE(std::regex_match(r.error(), std::regex(pattern))) << r.error() << "\n" << pattern;
    } else {
      EXPECT_EQ(r.error(), expected);
    }
    fs::remove_all(config_.staging_dir);
  }
}

const std::string kPyTar = "python3 -c \"import io,sys,tarfile\nt=tarfile.open(sys.argv[1],'w:gz')\n";
std::string py_tar(const std::string& body) {
  return kPyTar + "def add(n,typ=tarfile.REGTYPE,d=b'x'):\n ti=tarfile.TarInfo(n);ti.type=typ;ti.size=len(d) if typ==tarfile.REGTYPE else 0;t.addfile(ti,io.BytesIO(d))\n" +
         body + "\nt.close()\" '{p}'";
}

INSTANTIATE_TEST_SUITE_P(
    Packages, ExtractionFailure,
    ::testing::Values(
        FailureCase{"encrypted", "enc.zip", "cd '{t}' && zip -q -P pw '{p}' f.txt", std::string(kEncrypted)},
        FailureCase{"bad_crc", "crc.zip",
                    "python3 -c \"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w')\nz.writestr('f.txt',b'hello "
                    "world')\nz.close()\nd=bytearray(open(sys.argv[1],'rb').read())\ni=d.find(b'hello')\nd[i]^=1\nopen("
                    "sys.argv[1],'wb').write(d)\" '{p}'",
                    "Invalid checksum"},
        FailureCase{"upper_case_tar_gz", "a.TAR.GZ", "cp /dev/null '{p}'", "unsupported archive format: Some(\"a.TAR.GZ\")"},
        FailureCase{"missing", "missing.tar.gz", "", "{p}: No such file or directory (os error 2)"},
        FailureCase{"truncated", "cut.tar.gz",
                    "head -c 300000 /dev/urandom > '{t}/r.bin' && tar -czf '{t}/full.tar.gz' -C '{t}' r.bin f.txt && head -c "
                    "150000 '{t}/full.tar.gz' > '{p}'",
                    ""},
        FailureCase{"not_gzip", "plain.tar.gz", "tar -cf '{p}' -C '{t}' f.txt", "invalid gzip header"},
        FailureCase{"not_zip", "plain.zip", "tar -cf '{p}' -C '{t}' f.txt", ""},
        FailureCase{"file_then_dir", "fd.tar.gz", py_tar("add('a')\nadd('a/b')"),
                    "failed to unpack `a/b` into `{s}/{sub}/a/b`"},
        FailureCase{"dir_then_file", "df.tar.gz", py_tar("add('a',tarfile.DIRTYPE)\nadd('a')"),
                    "failed to unpack `a` into `{s}/{sub}/a`"},
        FailureCase{"zip_file_then_dir", "fd.zip",
                    "python3 -c \"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w')\nz.writestr('a',b'1')\nz."
                    "writestr('a/b',b'2')\nz.close()\" '{p}'",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder already standing at the subfolder's name (a run in the same
// second, or one planted with links by anyone with access to staging) is
// never unpacked into: the run makes a folder of its own beside it, and
// nothing reaches the links' targets.
TEST_F(ExtractionTest, AFolderAlreadyAtTheSubfoldersNameIsNotUsed) {
  const fs::path tar_package = pkg("links.tar.gz");
  python(R"PY(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w:gz') as t:
    for name in ['leaf', 'rel/x', 'abs/y']:
        ti = tarfile.TarInfo(name); ti.size = 3
        t.addfile(ti, io.BytesIO(b'pwn'))
)PY",
         tar_package);
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The subfolder is named after the second the stage starts in; plant the
    // links there and try again should the second have turned meanwhile.
    std::time_t now = std::time(nullptr);
    std::tm lt{};
    ::localtime_r(&now, &lt);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &lt);
    const fs::path planted = config_.staging_dir / stamp;
    fs::create_directories(planted);
    fs::create_symlink("../../outside/target.txt", planted / "leaf");
    fs::create_symlink("../../outside", planted / "rel");
    fs::create_symlink(outside_, planted / "abs");
    auto r = extract(tar_package);
    ASSERT_TRUE(r) << r.error();
    if (r->filename().string().substr(0, std::strlen(stamp)) != stamp) {
      fs::remove_all(config_.staging_dir);
      continue;
    }
    EXPECT_EQ(r->filename(), std::string(stamp) + "_2");
    for (const char* name : {"leaf", "rel/x", "abs/y"}) EXPECT_EQ(read_file(*r / name), "pwn") << name;
    EXPECT_TRUE(fs::is_symlink(planted / "leaf"));
    EXPECT_EQ(read_file(outside_ / "target.txt"), "target");
    EXPECT_FALSE(fs::exists(outside_ / "x"));
    EXPECT_FALSE(fs::exists(outside_ / "y"));
    return;
  }
  FAIL() << "the clock kept turning the second";
}

TEST(IsUnsafeEntryPath, Table) {
  struct Case {
    std::string_view path;
    bool unsafe;
  };
  for (const Case& c : std::initializer_list<Case>{{"/etc/passwd", true},
                                                   {"C:\\x", true},
                                                   {"c:/x", true},
                                                   {"Z:\\", true},
                                                   {"a/../../x", true},
                                                   {"..", true},
                                                   {"a/..", true},
                                                   {"../", true},
                                                   {"a/b..c", false},
                                                   {"..a/b", false},
                                                   {"a/...", false},
                                                   {"C:", false},
                                                   {"C:x", false},
                                                   {"1:/x", false},
                                                   {"a\\..\\..\\x", false},
                                                   {"./a", false},
                                                   {"", false}}) {
    EXPECT_EQ(is_unsafe_entry_path(c.path), c.unsafe) << c.path;
  }
}

}  // namespace
}  // namespace qvx
