#include "core/extraction.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <thread>
#include <unordered_map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/archive_kind.h"
#include "core/io_error.h"
#include "core/file_digest.h"
#include "core/extraction_folders.h"
#include "core/gzip_feed.h"
#include "core/package_decoding.h"
#include "core/run_snapshot.h"
#include "core/staged_writer.h"
#include "core/interrupt.h"
#include "core/timestamp.h"
#include "core/zip_names.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "extraction";
// The package file is read in blocks of the tar feed's chunk size.
constexpr std::size_t kChunk = kFeedChunk;
// ZIP content is taken from the reader in blocks of this size and gathered
// into a chunk-sized buffer before it is written.
constexpr std::size_t kZipBlock = 8192;
constexpr std::string_view kEncrypted = "unsupported Zip archive: Password required to decrypt file";

template <class T = void>
using Result = std::expected<T, std::string>;

// libarchive converts names between UTF-8 and the thread's locale; under the
// plain C locale a non-ASCII name cannot be converted and comes out empty or
// mangled. C.UTF-8 for the duration makes both sides the same bytes.
class Utf8Locale {
 public:
  Utf8Locale() : loc_(::newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
    if (loc_ != static_cast<locale_t>(nullptr)) old_ = ::uselocale(loc_);
  }
  ~Utf8Locale() {
    if (loc_ == static_cast<locale_t>(nullptr)) return;
    ::uselocale(old_);
    ::freelocale(loc_);
  }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  locale_t loc_;
  locale_t old_ = LC_GLOBAL_LOCALE;
};

// The process's file-creation mask, read without changing it (umask(2) can
// only be read by setting it, which would race with other threads).
std::optional<mode_t> current_umask() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("Umask:")) {
      try {
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
      } catch (...) {
        return std::nullopt;
      }
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Folders below the subfolder. The reading thread names each in the
// package's order and hands it to the entry first to need it; the thread
// that makes the entry makes the folder (StagingFolders), reaching it from
// the subfolder's handle one clean component at a time (no "", "." or
// ".."), so neither a name nor a link found on the way can lead out.

// "a/b/c" -> ("a/b", "c").
std::pair<std::string, std::string> split_leaf(const std::string& rel) {
  auto slash = rel.rfind('/');
  if (slash == std::string::npos) return {std::string(), rel};
  return {rel.substr(0, slash), rel.substr(slash + 1)};
}

// The names the package has used so far, on the reading thread. Entries of
// different names that are not a file and a folder of one name touch
// different things, so they may be made in any order on any thread; what
// would meet at one name is kept in the package's order.
class StagingTree {
 public:
  StagingTree(StagingFolders& folders, StagedWriter& writer) : folders_(folders), writer_(writer) {}

  // Prepares the folder entry `rel` (not empty): false when the folder was
  // named before (nothing to make).
  bool folder_entry(const std::string& rel, FileJob& job) {
    bool fresh = false;
    job.spec.folder = folder(rel, job, &fresh);
    if (!fresh) return false;
    in_turn();
    return true;
  }

  // Prepares the file entry `rel` in the folder `dir_rel`.
  void file_entry(const std::string& dir_rel, const std::string& rel, FileJob& job) {
    job.spec.folder = folder(dir_rel, job, nullptr);
    Name& n = names_[rel];
    // A folder of that name came first.
    if (n.folder != nullptr) conflict_ = true;
    if (!in_turn() && n.file) writer_.settle(*n.file);
    n.file = writer_.next_place();
  }

 private:
  struct Name {
    const StagingFolder* folder = nullptr;
    std::optional<std::uint64_t> file;  // the place of the latest file entry
  };

  // The folder `rel`, named now (with its parents) when it is new (`fresh`):
  // those go to the job's new folders, parents first.
  const StagingFolder* folder(const std::string& rel, FileJob& job, bool* fresh) {
    if (rel.empty()) return folders_.root();
    // A folder's files mostly follow it.
    if (last_ != nullptr && last_->rel() == rel) return last_;
    // The map's elements stay where they are as it grows.
    Name& n = names_[rel];
    if (n.folder == nullptr) {
      // A file of that name came first.
      if (n.file) conflict_ = true;
      auto [parent_rel, leaf] = split_leaf(rel);
      const StagingFolder* parent = folder(parent_rel, job, nullptr);
      n.folder = folders_.add(parent, rel, std::move(leaf));
      job.new_folders.push_back(n.folder);
      if (fresh != nullptr) *fresh = true;
    }
    last_ = n.folder;
    return n.folder;
  }

  // Once a file and a folder of one name have met, everything before each
  // later entry is finished before it is handed in, as if made in turn on
  // one thread (the stage then fails at the second of the two). True when
  // the entries before are finished.
  bool in_turn() {
    if (conflict_) serial_ = true;
    if (!serial_) return false;
    writer_.drain();
    return true;
  }

  StagingFolders& folders_;
  StagedWriter& writer_;
  std::unordered_map<std::string, Name> names_;
  const StagingFolder* last_ = nullptr;
  bool conflict_ = false;
  bool serial_ = false;
};

// The writer threads of one extraction and the bound on the content they
// hold: up to 8, and 32 MiB in all. Most entries are small files and
// folders, so the writers spend their time in the file system's creation
// calls; with 4 the reading thread waited for room about a fifth of the
// unpacking.
unsigned writer_threads() {
  return std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
}
constexpr std::size_t kInFlightCap = 32u << 20;

// Folder handles kept open between uses: a share of the open-file limit
// (a folder dropped is opened again from its parent when next needed).
std::size_t open_folder_handles() {
  struct rlimit lim {};
  if (::getrlimit(RLIMIT_NOFILE, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return 1024;
  return std::clamp<std::size_t>(static_cast<std::size_t>(lim.rlim_cur) / 4, 64, 8192);
}

// ---------------------------------------------------------------------------
// tar.gz

enum class TarKind { File, Directory, Skip };

TarKind tar_kind(archive_entry* e, std::optional<char> flag) {
  if (archive_entry_hardlink(e) != nullptr) return TarKind::Skip;
  const mode_t type = archive_entry_filetype(e);
  const bool plain = type == AE_IFREG && archive_entry_sparse_count(e) == 0;
  if (!flag) {
    if (type == AE_IFDIR) return TarKind::Directory;
    return plain ? TarKind::File : TarKind::Skip;
  }
  if (*flag == '5') return TarKind::Directory;
  if (*flag == '0' || *flag == '\0') {
    // Old archives mark a directory by a trailing '/' on a regular entry.
    if (type == AE_IFDIR) return TarKind::Directory;
    return plain ? TarKind::File : TarKind::Skip;
  }
  return TarKind::Skip;
}


class TarUnpacker {
 public:
  // `feed_slots`: the decoder's ring, in chunks.
  TarUnpacker(StagingTree& tree, StagedWriter& writer, const fs::path& subfolder, std::optional<mode_t> umask,
              std::size_t feed_slots)
      : tree_(tree), writer_(writer), subfolder_(subfolder), umask_(umask), feed_slots_(feed_slots) {}

  Result<> run(GzipSource& src) {
    std::optional<TarFeed> started;
    Result<> read;
    try {
      started.emplace(src, feed_slots_);
    } catch (const std::system_error& e) {
      read = std::unexpected(fmt::format("cannot start the gzip decoder: {}", e.what()));
    }
    if (started) {
      read = read_all(*started);
      started.reset();
    }
    return end(std::move(read));
  }

  // The same over a stream decoded already.
  Result<> run(TarFeed& feed) { return end(read_all(feed)); }

 private:
  Result<> end(Result<> read) {
    // A file's failure comes before anything the reader met later.
    writer_.finish(/*abandon=*/!read.has_value() && interrupted_);
    if (const FileJob* f = writer_.first_failure()) return file_error(*f);
    if (!read && entry_error_) log_cause(entry_error_->first, entry_error_->second);
    return read;
  }

  Result<> read_all(TarFeed& feed) {
    ArchivePtr owner(archive_read_new());
    archive* a = owner.get();
    archive_read_support_format_tar(a);
    archive_read_support_format_gnutar(a);
    if (archive_read_open2(a, &feed, nullptr, &TarFeed::read_cb, nullptr, nullptr) != ARCHIVE_OK) {
      return std::unexpected(feed.error_or(a));
    }
    for (;;) {
      if (auto why = pending_interruption()) {
        interrupted_ = true;
        return std::unexpected(std::move(*why));
      }
      // A file a worker could not write ends the stage (run() names it).
      if (writer_.worker_failed()) return {};
      archive_entry* e = nullptr;
      int r = archive_read_next_header(a, &e);
      if (r == ARCHIVE_EOF) break;
      if (r < ARCHIVE_WARN) return std::unexpected(feed.error_or(a));
      const char* name = archive_entry_pathname(e);
      if (name == nullptr) name = archive_entry_pathname_utf8(e);
      if (name == nullptr) return std::unexpected(reader_text(a));
      const std::string_view path = name;
      if (is_unsafe_entry_path(path)) {
        log::warn(kTarget, "skipping unsafe tar entry (path traversal)", {{"path", log::path(path)}});
        continue;
      }
      auto flag = feed.typeflag(static_cast<std::uint64_t>(archive_filter_bytes(a, 0)));
      TarKind kind = tar_kind(e, flag);
      if (kind == TarKind::Skip) continue;
      std::string rel = tar_relative_path(path);
      if (kind == TarKind::Directory) {
        if (!rel.empty()) make_folder(path, std::move(rel));
        if (std::exchange(file_failed_here_, false)) return {};
        continue;
      }
      if (auto w = write_file(a, feed, e, path, rel); !w) return w;
      if (std::exchange(file_failed_here_, false)) return {};
    }
    return feed.drain();
  }

  fs::path target(std::string_view path) const { return subfolder_ / fs::path(std::string(path)); }

  // The message names the entry and where it was going; the cause goes to
  // the debug log so that the message stays the same for every cause.
  std::unexpected<std::string> unpack_error(std::string_view path, const std::string& cause) {
    entry_error_.emplace(std::string(path), cause);
    return std::unexpected(fmt::format("failed to unpack `{}` into `{}`", lossy_utf8(path), path_text(target(path))));
  }

  void log_cause(std::string_view path, const std::string& cause) const {
    log::debug(kTarget, "cannot unpack entry", {{"path", log::path(path)}, {"error", cause}});
  }

  std::unexpected<std::string> file_error(const FileJob& f) const {
    const std::string_view path = f.spec.entry;
    if (f.failure == FileFailure::Times) {
      log::debug(kTarget, "cannot set file times", {{"path", log::path(path)}, {"error", f.cause}});
      return std::unexpected(fmt::format("failed to set mtime for `{}`", path_text(target(path))));
    }
    log_cause(path, f.cause);
    return std::unexpected(fmt::format("failed to unpack `{}` into `{}`", lossy_utf8(path), path_text(target(path))));
  }

  void make_folder(std::string_view path, std::string rel) {
    auto job = std::make_shared<FileJob>();
    job->folder_only = true;
    if (!tree_.folder_entry(rel, *job)) return;
    job->spec.rel = std::move(rel);
    job->spec.entry = std::string(path);
    std::shared_ptr<const FileJob> seen = job;
    writer_.make_folder(std::move(job));
    // One made here that failed ends the stage as a worker's would.
    if (seen->done.load(std::memory_order_acquire) && seen->failure != FileFailure::None) file_failed_here_ = true;
  }

  Result<> write_file(archive* a, TarFeed& feed, archive_entry* e, std::string_view path, const std::string& rel) {
    auto [dir_rel, leaf] = split_leaf(rel);
    if (leaf.empty()) return unpack_error(path, "the entry has no file name");
    auto job = std::make_shared<FileJob>();
    tree_.file_entry(dir_rel, rel, *job);
    FileSpec& spec = job->spec;
    spec.leaf = std::move(leaf);
    spec.rel = rel;
    spec.entry = std::string(path);
    spec.exclusive = true;
    spec.mode = archive_entry_mode(e) & 0777;
    // The creation mode is exact unless the mask took bits from it.
    spec.chmod = !umask_ || (spec.mode & *umask_) != 0;
    spec.mtime = timespec{archive_entry_mtime(e), archive_entry_mtime_nsec(e)};
    const std::int64_t declared = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
    std::shared_ptr<const FileJob> seen = job;
    auto r = writer_.write(std::move(job), declared,
                      [&](const void** buf, std::size_t* size, std::int64_t* offset) -> Result<bool> {
                        la_int64_t at = 0;
                        int rr = archive_read_data_block(a, buf, size, &at);
                        *offset = at;
                        if (rr == ARCHIVE_EOF) return false;
                        if (rr < ARCHIVE_OK) return std::unexpected(feed.error_or(a));
                        return true;
                      });
    // A file written here that failed ends the stage as a worker's would.
    if (r && seen->done.load(std::memory_order_acquire) && seen->failure != FileFailure::None) {
      file_failed_here_ = true;
    }
    return r;
  }

  StagingTree& tree_;
  StagedWriter& writer_;
  const fs::path& subfolder_;
  std::optional<mode_t> umask_;
  std::size_t feed_slots_;
  bool interrupted_ = false;
  bool file_failed_here_ = false;
  // The entry and cause of the reader's own unpack failure, logged when it
  // is the one the stage reports.
  std::optional<std::pair<std::string, std::string>> entry_error_;
};

// ---------------------------------------------------------------------------
// ZIP

// The reader's text in the words this updater uses for the cases it names.
std::string zip_error(archive* a) {
  std::string s = reader_text(a);
  if (s.starts_with("ZIP bad CRC")) return "Invalid checksum";
  if (s.starts_with("Bad local file header")) return "Invalid local file header";
  if (s.find("assphrase") != std::string::npos || s.find("ncrypted") != std::string::npos) {
    return std::string(kEncrypted);
  }
  return s;
}

class ZipUnpacker {
 public:
  ZipUnpacker(StagingTree& tree, StagedWriter& writer) : tree_(tree), writer_(writer), buf_(kChunk) {}

  Result<> run(int fd) {
    auto read = read_all(fd);
    writer_.finish(/*abandon=*/!read.has_value() && interrupted_);
    if (const FileJob* f = writer_.first_failure()) return std::unexpected(f->cause);
    return read;
  }

 private:
  Result<> read_all(int fd) {
    // Names are read raw from the central directory only when one holds a
    // NUL: libarchive cuts such a name short, which would unpack it under
    // another name.
    std::optional<std::vector<ZipName>> raw = zip_names_in_reader_order(fd);
    ArchivePtr owner(archive_read_new());
    archive* a = owner.get();
    archive_read_support_format_zip_seekable(a);
    if (archive_read_open_fd(a, fd, kChunk) != ARCHIVE_OK) return std::unexpected(zip_error(a));
    for (std::size_t index = 0;; ++index) {
      if (auto why = pending_interruption()) {
        interrupted_ = true;
        return std::unexpected(std::move(*why));
      }
      if (writer_.worker_failed()) return {};
      archive_entry* e = nullptr;
      int r = archive_read_next_header(a, &e);
      if (r == ARCHIVE_EOF) break;
      if (r < ARCHIVE_WARN) return std::unexpected(zip_error(a));
      if (archive_entry_is_encrypted(e)) return std::unexpected(std::string(kEncrypted));
      const char* name = archive_entry_pathname(e);
      if (name == nullptr) name = archive_entry_pathname_utf8(e);
      if (name == nullptr) return std::unexpected(zip_error(a));
      if (raw) {
        if (index >= raw->size() || !same_zip_name((*raw)[index].before_nul, name)) {
          return std::unexpected(std::string("invalid Zip archive: entries do not match the central directory"));
        }
        if ((*raw)[index].has_nul) continue;
      }
      const std::string_view entry = name;
      std::optional<std::string> rel = zip_relative_path(entry);
      if (!rel) continue;
      if (entry.ends_with('/') || entry.ends_with('\\')) {
        if (!rel->empty()) make_folder(std::move(*rel));
        if (std::exchange(file_failed_here_, false)) return {};
        continue;
      }
      if (rel->empty()) continue;
      if (auto w = write_file(a, e, *rel); !w) return w;
      if (std::exchange(file_failed_here_, false)) return {};
    }
    return {};
  }

  void make_folder(std::string rel) {
    auto job = std::make_shared<FileJob>();
    job->folder_only = true;
    if (!tree_.folder_entry(rel, *job)) return;
    job->spec.entry = rel;
    job->spec.rel = std::move(rel);
    std::shared_ptr<const FileJob> seen = job;
    writer_.make_folder(std::move(job));
    if (seen->done.load(std::memory_order_acquire) && seen->failure != FileFailure::None) file_failed_here_ = true;
  }

  Result<> write_file(archive* a, archive_entry* e, const std::string& rel) {
    auto [dir_rel, leaf] = split_leaf(rel);
    auto job = std::make_shared<FileJob>();
    tree_.file_entry(dir_rel, rel, *job);
    FileSpec& spec = job->spec;
    spec.leaf = std::move(leaf);
    spec.rel = rel;
    spec.entry = rel;
    // Archive bits and times are not applied: 0666 under the mask.
    spec.exclusive = false;
    spec.mode = 0666;
    std::shared_ptr<const FileJob> seen = job;
    Result<> r;
    if (archive_entry_filetype(e) == AE_IFLNK) {
      // The reader consumed the stored link target; it becomes the content.
      const char* link = archive_entry_symlink(e);
      if (link == nullptr) link = archive_entry_symlink_utf8(e);
      std::string_view text = link != nullptr ? link : "";
      bool given = false;
      r = writer_.write(std::move(job), static_cast<std::int64_t>(text.size()),
                   [&](const void** buf, std::size_t* size, std::int64_t* offset) -> Result<bool> {
                     if (std::exchange(given, true)) return false;
                     *buf = text.data();
                     *size = text.size();
                     *offset = 0;
                     return true;
                   });
    } else {
      const std::int64_t declared = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
      std::int64_t at = 0;
      r = writer_.write(std::move(job), declared,
                   [&](const void** buf, std::size_t* size, std::int64_t* offset) -> Result<bool> {
                     // The content in blocks, gathered into one chunk.
                     std::size_t have = 0;
                     for (;;) {
                       la_ssize_t n = archive_read_data(a, buf_.data() + have, std::min(kZipBlock, buf_.size() - have));
                       if (n < 0) return std::unexpected(zip_error(a));
                       have += static_cast<std::size_t>(n);
                       if (n == 0 || have == buf_.size()) break;
                     }
                     if (have == 0) return false;
                     *buf = buf_.data();
                     *size = have;
                     *offset = at;
                     at += static_cast<std::int64_t>(have);
                     return true;
                   });
    }
    if (r && seen->done.load(std::memory_order_acquire) && seen->failure != FileFailure::None) {
      file_failed_here_ = true;
    }
    return r;
  }

  StagingTree& tree_;
  StagedWriter& writer_;
  std::vector<char> buf_;
  bool interrupted_ = false;
  bool file_failed_here_ = false;
};

}  // namespace

std::string tar_relative_path(std::string_view path) {
  std::string out;
  std::size_t i = 0;
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view part = path.substr(i, j - i);
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out.append(part);
    }
    i = j + 1;
  }
  return out;
}

bool is_unsafe_entry_path(std::string_view p) {
  if (p.starts_with('/')) return true;
  if (p.size() >= 3 && ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z')) && p[1] == ':' &&
      (p[2] == '/' || p[2] == '\\')) {
    return true;
  }
  std::size_t i = 0;
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    if (p.substr(i, j - i) == "..") return true;
    i = j + 1;
  }
  return false;
}

std::expected<fs::path, std::string> extract_package(const UpdaterConfig& config, OperationalDirs& dirs) {
  return extract_package(config, dirs, kDefaultGzipDecoder);
}

std::size_t tar_feed_slots(const UpdaterConfig& config) {
  // A dry run makes no backup copies, so nothing runs beside the
  // unpacking and its decoder may look further ahead.
  return config.dry_run ? kFeedSlotsAlone : kFeedSlots;
}

std::expected<fs::path, std::string> extract_package(const UpdaterConfig& config, OperationalDirs& dirs,
                                                     GzipDecoder decoder) {
  // The decoding begun beside the checksum; used when it is this package's.
  std::shared_ptr<PackageDecoding> early = std::move(dirs.package_decoding);
  // A folder of this run's own: a run in the same second, or a folder of
  // the operator's with that name, gets a name of its own beside it.
  auto stamp = create_run_folder(dirs.staging, local_time_folder_name());
  if (!stamp) return std::unexpected(stamp.error());
  dirs.staging_subdir = *stamp;
  const fs::path subfolder = config.staging_dir / *stamp;
  log::info(kTarget, "decompressing package", {{"staging", log::path(subfolder)}});
  if (config.dry_run) log::info(kTarget, "[dry-run] archive headers inspected");

  auto sub = dirs.staging.open_dir(*stamp);
  if (!sub) return std::unexpected(sub.error());
  log::debug(kTarget, "staging subdirectory created", {{"path", log::path(subfolder)}});

  auto kind = supported_archive_kind(config.package_path);
  if (!kind) return std::unexpected(kind.error());
  if (early && (*kind != ArchiveKind::TarGz || !early->is_of(config.package_path, decoder))) early.reset();

  // The package is the operator's input file, not part of a managed tree.
  UniqueFd package;
  if (!early) {
    int raw_fd;
    do raw_fd = ::open(config.package_path.c_str(), O_RDONLY | O_CLOEXEC);
    while (raw_fd < 0 && errno == EINTR);
    // A message about one file names it.
    if (raw_fd < 0) {
      return std::unexpected(fmt::format("{}: {}", path_text(config.package_path), io_error_text(errno)));
    }
    package = UniqueFd(raw_fd);
  }

  Utf8Locale utf8;
  StagingFolders folders(*sub, open_folder_handles());
  StagedWriter writer(folders, dirs.staged_entries, dirs.staged_digests, dirs.writes, *stamp, writer_threads(),
                      kInFlightCap);
  StagingTree tree(folders, writer);
  // The unpackers look for an interruption before each entry, and the
  // writers go on with the files they hold: a signal after the last entry
  // is seen once they are done. The stage then fails as interrupted, as it
  // would at a change through the handle layer.
  auto unpacked = [](Result<> r) -> Result<> {
    if (!r) return r;
    if (auto why = pending_interruption()) return std::unexpected(std::move(*why));
    return {};
  };
  if (*kind == ArchiveKind::TarGz) {
    TarUnpacker tar(tree, writer, subfolder, current_umask(), tar_feed_slots(config));
    if (early) {
      if (auto r = unpacked(tar.run(early->feed())); !r) return std::unexpected(r.error());
    } else {
      std::unique_ptr<GzipSource> src = make_gzip_source(decoder, package.get());
      if (auto r = unpacked(tar.run(*src)); !r) return std::unexpected(r.error());
    }
    log::info(kTarget, "tar.gz package decompressed into staging");
  } else {
    ZipUnpacker zip(tree, writer);
    if (auto r = unpacked(zip.run(package.get())); !r) return std::unexpected(r.error());
    log::info(kTarget, "zip package decompressed into staging");
  }
  return subfolder;
}

}  // namespace qvx
