#include "core/backup.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/archive_kind.h"
#include "core/backup_run.h"
#include "core/extraction.h"
#include "core/gzip_feed.h"
#include "core/io_error.h"
#include "core/timestamp.h"
#include "core/versioned_names.h"
#include "core/zip_names.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "backup";
constexpr unsigned kThreads = 4;

using Status = std::expected<void, std::string>;
// Takes each name the listing finds, in archive order.
using NameSink = std::function<void(std::string)>;

// ---------------------------------------------------------------------------
// tar.gz

std::string archive_text(struct archive* a) {
  const char* s = archive_error_string(a);
  if (s != nullptr) return s;
  int err = archive_errno(a);
  return err > 0 ? io_error_text(err) : std::string("archive read error");
}

// The names are read through the same ISA-L decoder as the extraction uses
// (the tar reader has to pass over every byte of the stream anyway); each
// goes to `sink` as soon as its header is read.
Status tar_gz_entries(int fd, const NameSink& sink) {
  // libarchive would read data without a gzip header as it stands; a
  // package named .tar.gz must really be gzip.
  unsigned char magic[2] = {};
  ssize_t n;
  do n = ::pread(fd, magic, sizeof magic, 0);
  while (n < 0 && errno == EINTR);
  if (n < 0) return std::unexpected(io_error_text(errno));
  if (n != 2 || magic[0] != 0x1f || magic[1] != 0x8b) return std::unexpected("invalid gzip header");

  auto src = make_gzip_source(GzipDecoder::Isal, fd);
  std::optional<TarFeed> started;
  try {
    started.emplace(*src);
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("cannot start the gzip decoder: {}", e.what()));
  }
  TarFeed& feed = *started;
  ArchivePtr owner(archive_read_new());
  if (!owner) return std::unexpected(io_error_text(ENOMEM));
  struct archive* a = owner.get();
  archive_read_support_format_tar(a);
  // An empty tar stream is an archive without entries, not an error.
  archive_read_support_format_empty(a);
  if (archive_read_open2(a, &feed, nullptr, &TarFeed::read_cb, nullptr, nullptr) != ARCHIVE_OK) {
    return std::unexpected(feed.error_or(a));
  }

  for (;;) {
    struct archive_entry* entry = nullptr;
    int rc = archive_read_next_header(a, &entry);
    if (rc == ARCHIVE_EOF) break;
    // ARCHIVE_WARN: a path that cannot be shown in the current locale; its
    // bytes as recorded are still there, and those are what we want.
    if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) return std::unexpected(feed.error_or(a));
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr) name = archive_entry_pathname_utf8(entry);
    if (name == nullptr) return std::unexpected(archive_text(a));
    // Read as the extraction reads it: "./a/b" is unpacked at a/b, and an
    // entry the extraction refuses is nothing that reaches production.
    if (is_unsafe_entry_path(name)) continue;
    sink(tar_relative_path(name));
  }
  return {};
}

// ---------------------------------------------------------------------------
// ZIP. libarchive's ZIP reader rewrites '\' in names to '/' and drops names
// it cannot convert to the locale, but a name must be taken as the central
// directory writes it; the directory is simple enough to read directly.

constexpr std::uint32_t kCentralHeaderSig = 0x02014b50;
constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::uint32_t kEnd64Sig = 0x06064b50;
constexpr std::uint32_t kEnd64LocatorSig = 0x07064b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEnd64Size = 56;
constexpr std::size_t kEnd64LocatorSize = 20;
constexpr std::size_t kCentralHeaderSize = 46;

std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t le16(std::string_view b, std::size_t at) { return static_cast<std::uint16_t>(le(b, at, 2)); }
std::uint32_t le32(std::string_view b, std::size_t at) { return le(b, at, 4); }
std::uint64_t le64(std::string_view b, std::size_t at) {
  return le32(b, at) | (static_cast<std::uint64_t>(le32(b, at + 4)) << 32);
}

std::unexpected<std::string> invalid_zip(std::string_view why) {
  return std::unexpected(fmt::format("invalid Zip archive: {}", why));
}

std::expected<std::string, std::string> read_at(int fd, std::uint64_t offset, std::uint64_t size) {
  std::string out(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_error_text(errno));
    }
    if (n == 0) return std::unexpected("failed to fill whole buffer");
    done += static_cast<std::size_t>(n);
  }
  return out;
}

struct CentralDirectory {
  std::uint64_t entries;
  std::uint64_t size;
  std::uint64_t offset;  // where it starts in the file
};

std::expected<CentralDirectory, std::string> locate_central_directory(int fd, std::uint64_t file_size) {
  if (file_size < kEndSize) return invalid_zip("Could not find central directory end");
  const std::uint64_t tail_size = std::min<std::uint64_t>(file_size, kEndSize + 0xFFFF);
  const std::uint64_t tail_start = file_size - tail_size;
  auto tail = read_at(fd, tail_start, tail_size);
  if (!tail) return std::unexpected(tail.error());
  // The end record is the last one whose comment fits in the file; the
  // search runs backwards because the comment may hold anything.
  std::optional<std::size_t> end;
  for (std::size_t i = tail_size - kEndSize + 1; i-- > 0;) {
    if (le32(*tail, i) == kEndSig && i + kEndSize + le16(*tail, i + 20) <= tail_size) {
      end = i;
      break;
    }
  }
  if (!end) return invalid_zip("Could not find central directory end");
  const std::string_view rec = std::string_view(*tail).substr(*end, kEndSize);
  if (le16(rec, 4) != 0 || le16(rec, 6) != 0) {
    return std::unexpected("unsupported Zip archive: Support for multi-disk files is not implemented");
  }
  std::uint64_t record_at = tail_start + *end;
  CentralDirectory cd{le16(rec, 10), le32(rec, 12), le32(rec, 16)};

  if (record_at >= kEnd64LocatorSize) {
    auto locator = read_at(fd, record_at - kEnd64LocatorSize, kEnd64LocatorSize);
    if (!locator) return std::unexpected(locator.error());
    if (le32(*locator, 0) == kEnd64LocatorSig) {
      const std::uint64_t at = le64(*locator, 8);
      if (at > record_at || record_at - at < kEnd64Size) return invalid_zip("Invalid zip64 locator");
      auto rec64 = read_at(fd, at, kEnd64Size);
      if (!rec64) return std::unexpected(rec64.error());
      if (le32(*rec64, 0) != kEnd64Sig) return invalid_zip("Invalid zip64 central directory end");
      cd = CentralDirectory{le64(*rec64, 32), le64(*rec64, 40), le64(*rec64, 48)};
      record_at = at;
    }
  }
  if (cd.size > record_at || cd.offset > record_at - cd.size) {
    return invalid_zip("Invalid central directory size or offset");
  }
  // The directory ends where the end record starts. Taking its start from
  // there rather than from the recorded offset also reads archives with
  // data placed before them (a self-extractor stub), whose recorded
  // offsets are all short by the stub's length.
  cd.offset = record_at - cd.size;
  return cd;
}

Status zip_entries(int fd, const NameSink& sink) {
  struct stat st;
  if (::fstat(fd, &st) < 0) return std::unexpected(io_error_text(errno));
  auto cd = locate_central_directory(fd, static_cast<std::uint64_t>(st.st_size));
  if (!cd) return std::unexpected(cd.error());
  auto dir = read_at(fd, cd->offset, cd->size);
  if (!dir) return std::unexpected(dir.error());
  const std::string_view d = *dir;

  std::size_t pos = 0;
  for (std::uint64_t i = 0; i < cd->entries; ++i) {
    if (d.size() - pos < kCentralHeaderSize || le32(d, pos) != kCentralHeaderSig) {
      return invalid_zip("Invalid Central Directory header");
    }
    const std::size_t name_len = le16(d, pos + 28);
    const std::size_t rest = name_len + le16(d, pos + 30) + le16(d, pos + 32);
    if (d.size() - pos - kCentralHeaderSize < rest) return invalid_zip("Invalid Central Directory header");
    std::string_view name = d.substr(pos + kCentralHeaderSize, name_len);
    // Read as the extraction reads it, in the Unix or the Windows form; a
    // folder entry, and a name it skips, is no file of production.
    if (!name.ends_with('/') && !name.ends_with('\\')) {
      if (auto rel = zip_relative_path(name); rel && !rel->empty()) sink(std::move(*rel));
    }
    pos += kCentralHeaderSize + rest;
  }
  return {};
}

// ---------------------------------------------------------------------------
// The stage

// The directory that holds `backup_dir`, taken lexically: a trailing '/'
// names no further component, and a single relative component lies in ".".
fs::path backup_parent(const fs::path& backup_dir) {
  std::string s = backup_dir.native();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  fs::path parent = s == "/" ? fs::path() : fs::path(s).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

bool exists_following_links(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The affected paths (see list_affected_paths), each handed to `sink` as
// the reader finds it; on failure the paths handed so far stay handed.
Status for_each_affected_path(const fs::path& package, const NameSink& sink) {
  auto kind = supported_archive_kind(package);
  if (!kind) return std::unexpected(kind.error());
  // The package is the operator's input file, not part of a tree we guard.
  int raw;
  do raw = ::open(package.c_str(), O_RDONLY | O_CLOEXEC);
  while (raw < 0 && errno == EINTR);
  // A message about one file names it.
  if (raw < 0) return std::unexpected(fmt::format("{}: {}", path_text(package), io_error_text(errno)));
  UniqueFd fd(raw);
  const NameSink with_parent = [&sink](std::string p) {
    // A file at the archive root has no production directory to live in.
    if (path_components(p).size() >= 2) sink(std::move(p));
  };
  return *kind == ArchiveKind::TarGz ? tar_gz_entries(fd.get(), with_parent) : zip_entries(fd.get(), with_parent);
}

}  // namespace

std::expected<std::vector<std::string>, std::string> list_affected_paths(const fs::path& package) {
  std::vector<std::string> out;
  auto listed = for_each_affected_path(package, [&out](std::string p) { out.push_back(std::move(p)); });
  if (!listed) return std::unexpected(listed.error());
  return out;
}

std::expected<void, std::string> create_backup_snapshot(const UpdaterConfig& config, const RootDirs& roots,
                                                        OperationalDirs& dirs) {
  const std::string name = local_time_folder_name();
  log::debug(kTarget, "creating backup snapshot", {{"timestamp", name}});
  dirs.snapshot.emplace(name);

  if (config.dry_run) {
    const fs::path parent = backup_parent(config.backup_dir);
    if (!exists_following_links(parent)) {
      return std::unexpected(fmt::format("backup parent path does not exist: {}", path_text(parent)));
    }
    log::info(kTarget, "[dry-run] backup path writable");
    return {};
  }

  // The files are backed up while the listing still reads the package: the
  // listing is one inflate of the whole package, and the copies need only
  // the names it has found so far. Whether production is there, and the
  // name pattern, are settled first; their verdicts still come in the order
  // of a listing read to its end before anything else.
  const bool production_there = exists_following_links(config.production_dir);
  auto regex = versioned_file_regex();
  std::optional<AffectedPathBackup> backup;
  if (production_there && regex) {
    const unsigned threads = std::min(kThreads, std::max(1u, std::thread::hardware_concurrency()));
    backup.emplace(roots, dirs, *regex, threads);
  }
  std::uint64_t count = 0;
  auto listed = for_each_affected_path(config.package_path, [&](std::string p) {
    ++count;
    if (backup) backup->add(std::move(p));
  });
  if (!listed) {
    // What was backed up before the reader failed is on record, for the
    // clean-up and the rollback.
    if (backup) backup->abandon();
    return std::unexpected(listed.error());
  }
  log::debug(kTarget, "affected paths from package", {{"count", count}});
  if (count == 0 || !production_there) {
    log::info(kTarget, "nothing to back up");
    return {};
  }
  if (!regex) return std::unexpected(regex.error());
  auto backed_up = backup->finish();
  if (!backed_up) return std::unexpected(backed_up.error());
  log::info(kTarget, "backup snapshot created", {{"backed_up", *backed_up}});
  return {};
}

std::expected<void, std::string> backup_current_version(const Dir& production, const Dir& snapshot,
                                                        std::string_view root) {
  const fs::path env = fs::path(std::string(root)) / "env";
  const fs::path rel = env / "current.version";
  if (auto r = snapshot.create_dirs(env); !r) return r;
  log::debug(kTarget, "backing up current.version", {{"src", log::path(rel)}});
  if (auto r = copy_between_dirs(production, rel, snapshot, rel); !r) {
    return std::unexpected(
        fmt::format("failed to backup current.version for {}: {}", lossy_utf8(root), r.error()));
  }
  return {};
}

std::expected<void, std::string> copy_between_dirs(const Dir& src, const fs::path& src_rel, const Dir& dst,
                                                   const fs::path& dst_rel) {
  // A link is saved as the link: what it points to is not this file, and
  // a rollback must bring back the link itself.
  auto st = src.stat(src_rel, /*follow=*/false);
  auto r = st && S_ISLNK(st->st_mode) ? src.copy_link(src_rel, dst, dst_rel)
                                      : src.copy_file(src_rel, dst, dst_rel);
  if (!r) return std::unexpected(fmt::format("copy {}: {}", path_text(src_rel), r.error()));
  return {};
}

}  // namespace qvx
