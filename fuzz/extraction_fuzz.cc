// libFuzzer entry for package extraction. The first input byte chooses the
// package kind (bit 0: 0 tar.gz, 1 ZIP) and, for tar.gz, the gzip decoder
// (bit 1: 0 libarchive, 1 ISA-L); the remaining bytes are the package. Each
// input is unpacked into a fresh installation tree below $TMPDIR, and the
// run aborts when anything outside the staging subfolder changed.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/extraction.h"
#include "core/updater_config.h"
#include "core/workdirs.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "extraction_fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// Type, permission bits, size and link target of every entry below `root`
// except `skip`, links not followed; for files also size and link count.
// A directory's size and link count change with what is in it, so they are
// left out (its entries are listed themselves).
void list_tree(const fs::path& root, const fs::path& skip, std::map<std::string, std::string>& out) {
  struct stat st {};
  if (::lstat(root.c_str(), &st) != 0) return;
  std::string d = std::to_string(st.st_mode);
  if (S_ISREG(st.st_mode)) d += " " + std::to_string(st.st_size) + " " + std::to_string(st.st_nlink);
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    d += " -> " + fs::read_symlink(root, ec).string();
  }
  out[root.string()] = d;
  if (!S_ISDIR(st.st_mode)) return;
  std::error_code ec;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path() != skip) list_tree(it->path(), skip, out);
  }
}

fs::path temp_base() {
  const char* t = std::getenv("TMPDIR");
  return (t != nullptr && *t != '\0') ? fs::path(t) : fs::path("/tmp");
}

// Puts owner rwx back on every directory below `dir`, so that a package that
// made a directory without permissions cannot keep the tree from going.
void restore_access(const fs::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  ::chmod(dir.c_str(), (st.st_mode & 07777) | S_IRWXU);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) restore_access(it->path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool zip = (data[0] & 1) != 0;
  const qvx::GzipDecoder decoder = (data[0] & 2) != 0 ? qvx::GzipDecoder::Isal : qvx::GzipDecoder::Libarchive;

  std::string tmpl = (temp_base() / "qvx-fuzz.XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) fail("cannot make a temporary directory");
  const fs::path root = tmpl;
  for (const char* d : {"production/QVXServer", "production/ZPHServer", "staging", "backup", "outside/sub"}) {
    fs::create_directories(root / d);
  }
  std::ofstream(root / "outside/keep.txt") << "sentinel";
  const fs::path package = root / (zip ? "package.zip" : "package.tar.gz");
  {
    std::ofstream out(package, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }

  qvx::UpdaterConfig config;
  config.package_path = package;
  config.production_dir = root / "production";
  config.staging_dir = root / "staging";
  config.backup_dir = root / "backup";
  auto dirs = qvx::open_operational_dirs(config);
  if (!dirs) fail("cannot open the tree: " + dirs.error());

  std::map<std::string, std::string> before;
  list_tree(root, {}, before);

  auto result = qvx::extract_package(config, *dirs, decoder);
  if (!result && result.error().empty()) fail("a failure without a message");

  std::size_t made = 0;
  fs::path subfolder;
  for (const auto& e : fs::directory_iterator(config.staging_dir)) {
    subfolder = e.path();
    ++made;
  }
  if (made > 1) fail("more than one entry appeared in the staging root");
  if (result && *result != subfolder) fail("the returned path is not the new subfolder");

  std::map<std::string, std::string> after;
  list_tree(root, subfolder, after);
  if (before != after) {
    for (const auto& [path, d] : after) {
      auto it = before.find(path);
      if (it == before.end() || it->second != d) std::fprintf(stderr, "changed or added: %s\n", path.c_str());
    }
    for (const auto& [path, d] : before) {
      if (!after.contains(path)) std::fprintf(stderr, "removed: %s\n", path.c_str());
    }
    fail("unpacking changed the tree outside the staging subfolder");
  }

  restore_access(root);
  std::error_code ec;
  fs::remove_all(root, ec);
  if (ec) fail("cannot remove " + root.string() + ": " + ec.message());
  return 0;
}
