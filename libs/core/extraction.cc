#include "core/extraction.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/archive_kind.h"
#include "core/io_error.h"
#include "core/file_digest.h"
#include "core/gzip_feed.h"
#include "core/run_snapshot.h"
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

int write_all(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int open_leaf(int dirfd, const std::string& leaf, int flags, mode_t mode) {
  int fd;
  do fd = ::openat(dirfd, leaf.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// ---------------------------------------------------------------------------
// Directories below the subfolder, made once and kept open while in use.
// Each is reached from the subfolder's handle one component at a time with
// O_NOFOLLOW, and the components are clean names (no "", "." or ".."), so
// neither a name nor a link found on the way can lead out of the subfolder.

// "a/b/c" -> ("a/b", "c").
std::pair<std::string, std::string> split_leaf(const std::string& rel) {
  auto slash = rel.rfind('/');
  if (slash == std::string::npos) return {std::string(), rel};
  return {rel.substr(0, slash), rel.substr(slash + 1)};
}

class StagingTree {
 public:
  StagingTree(const Dir& root, StagedEntries& entries) : root_(root), entries_(entries) {}

  // Records the file `rel` as made, the first time it is written.
  void made_file(const std::string& rel, const StagedDigests& digests) {
    if (!digests.contains(rel)) entries_.push_back(StagedEntry{rel, EntryType::File});
  }

  // Creates the directory `rel` ("a/b"; empty: the subfolder) with its
  // missing parents (0777 under the mask); the I/O error's text.
  Result<> make_dir(const std::string& rel) {
    if (rel.empty() || made_.contains(rel)) return {};
    auto fd = dir_fd(rel);
    if (!fd) return std::unexpected(fd.error());
    return {};
  }

  // A descriptor of the directory `rel`, made if needed; valid until the
  // next call.
  Result<int> dir_fd(const std::string& rel) {
    if (rel.empty()) return root_.fd();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
      if (it->first == rel) {
        if (it != open_.begin()) open_.splice(open_.begin(), open_, it);
        return open_.front().second.get();
      }
    }
    auto [parent_rel, leaf] = split_leaf(rel);
    auto parent = dir_fd(parent_rel);
    if (!parent) return parent;
    if (!made_.contains(rel) && ::mkdirat(*parent, leaf.c_str(), 0777) < 0 && errno != EEXIST) {
      return std::unexpected(io_error_text(errno));
    }
    // Whatever was there already must be a directory itself, not a link.
    int fd = open_leaf(*parent, leaf, O_PATH | O_DIRECTORY, 0);
    if (fd < 0) return std::unexpected(io_error_text(errno));
    if (made_.insert(rel).second) entries_.push_back(StagedEntry{rel, EntryType::Directory});
    open_.emplace_front(rel, UniqueFd(fd));
    // Archives list a folder's files together; a few handles cover the
    // walk back up after a subfolder without holding one per folder.
    if (open_.size() > kOpenHandles) open_.pop_back();
    return fd;
  }

 private:
  static constexpr std::size_t kOpenHandles = 16;
  const Dir& root_;
  StagedEntries& entries_;
  std::unordered_set<std::string> made_;
  std::list<std::pair<std::string, UniqueFd>> open_;
};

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
  TarUnpacker(StagingTree& tree, const fs::path& subfolder, std::optional<mode_t> umask, StagedDigests& digests,
              WriteLog& writes)
      : tree_(tree), subfolder_(subfolder), umask_(umask), digests_(digests), writes_(writes),
        subfolder_name_(subfolder.filename()) {}

  Result<> run(GzipSource& src) {
    std::optional<TarFeed> started;
    try {
      started.emplace(src);
    } catch (const std::system_error& e) {
      return std::unexpected(fmt::format("cannot start the gzip decoder: {}", e.what()));
    }
    TarFeed& feed = *started;
    ArchivePtr owner(archive_read_new());
    archive* a = owner.get();
    archive_read_support_format_tar(a);
    archive_read_support_format_gnutar(a);
    if (archive_read_open2(a, &feed, nullptr, &TarFeed::read_cb, nullptr, nullptr) != ARCHIVE_OK) {
      return std::unexpected(feed.error_or(a));
    }
    for (;;) {
      if (auto why = pending_interruption()) return std::unexpected(std::move(*why));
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
      const std::string rel = tar_relative_path(path);
      if (kind == TarKind::Directory) {
        if (auto m = tree_.make_dir(rel); !m) return unpack_error(path, m.error());
        continue;
      }
      if (auto w = write_file(a, feed, e, path, rel); !w) return w;
    }
    return feed.drain();
  }

 private:
  fs::path target(std::string_view path) const { return subfolder_ / fs::path(std::string(path)); }

  std::unexpected<std::string> unpack_error(std::string_view path, const std::string& cause) const {
    // The message names the entry and where it was going; the cause goes to
    // the debug log so that the message stays the same for every cause.
    log::debug(kTarget, "cannot unpack entry", {{"path", log::path(path)}, {"error", cause}});
    return std::unexpected(fmt::format("failed to unpack `{}` into `{}`", lossy_utf8(path), path_text(target(path))));
  }

  Result<> write_file(archive* a, TarFeed& feed, archive_entry* e, std::string_view path,
                      const std::string& rel) {
    auto [dir_rel, leaf] = split_leaf(rel);
    if (leaf.empty()) return unpack_error(path, "the entry has no file name");
    auto dir = tree_.dir_fd(dir_rel);
    if (!dir) return unpack_error(path, dir.error());
    const int dirfd = *dir;
    const mode_t perm = archive_entry_mode(e) & 0777;

    // O_EXCL: a new file, never one reached through a link; an old file in
    // the way is removed and the creation tried once more.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL;
    int fd = open_leaf(dirfd, leaf, kFlags, perm);
    if (fd < 0 && errno == EEXIST) {
      if (::unlinkat(dirfd, leaf.c_str(), 0) < 0) return unpack_error(path, io_error_text(errno));
      fd = open_leaf(dirfd, leaf, kFlags, perm);
    }
    if (fd < 0) return unpack_error(path, io_error_text(errno));
    UniqueFd out(fd);

    la_int64_t written = 0;
    for (;;) {
      const void* buf = nullptr;
      std::size_t size = 0;
      la_int64_t offset = 0;
      int r = archive_read_data_block(a, &buf, &size, &offset);
      if (r == ARCHIVE_EOF) break;
      if (r < ARCHIVE_OK) return std::unexpected(feed.error_or(a));
      if (offset != written && ::lseek(fd, offset, SEEK_SET) < 0) {
        return unpack_error(path, io_error_text(errno));
      }
      // A gap the reader skips reads back as zeros: hashed as such.
      for (la_int64_t gap = offset - written; gap > 0;) {
        static constexpr char kZeros[4096] = {};
        const auto step = static_cast<std::size_t>(std::min<la_int64_t>(gap, sizeof kZeros));
        hash_.update(kZeros, step);
        gap -= static_cast<la_int64_t>(step);
      }
      if (int err = write_all(fd, buf, size); err != 0) return unpack_error(path, io_error_text(err));
      hash_.update(buf, size);
      written = offset + static_cast<la_int64_t>(size);
    }
    // What the file holds as it is written, for the check after the
    // replacement; a later entry of the same name replaces the record.
    tree_.made_file(rel, digests_);
    digests_[rel] = hash_.finish();
    writes_.wrote(Tree::Staging, subfolder_name_ / rel);
    // The creation mode is exact unless the mask took bits from it.
    if ((!umask_ || (perm & *umask_) != 0) && ::fchmod(fd, perm) < 0) {
      return unpack_error(path, io_error_text(errno));
    }
    struct timespec times[2];
    times[0].tv_sec = archive_entry_mtime(e);
    times[0].tv_nsec = archive_entry_mtime_nsec(e);
    times[1] = times[0];
    if (::futimens(fd, times) < 0) {
      log::debug(kTarget, "cannot set file times", {{"path", log::path(path)}, {"error", io_error_text(errno)}});
      return std::unexpected(fmt::format("failed to set mtime for `{}`", path_text(target(path))));
    }
    return {};
  }

  StagingTree& tree_;
  const fs::path& subfolder_;
  std::optional<mode_t> umask_;
  StagedDigests& digests_;
  WriteLog& writes_;
  const fs::path subfolder_name_;
  Sha256 hash_;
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
  ZipUnpacker(StagingTree& tree, StagedDigests& digests, WriteLog& writes, fs::path subfolder_name)
      : tree_(tree), digests_(digests), writes_(writes), subfolder_name_(std::move(subfolder_name)), buf_(kChunk) {}

  Result<> run(int fd) {
    // Names are read raw from the central directory only when one holds a
    // NUL: libarchive cuts such a name short, which would unpack it under
    // another name.
    std::optional<std::vector<ZipName>> raw = zip_names_in_reader_order(fd);
    ArchivePtr owner(archive_read_new());
    archive* a = owner.get();
    archive_read_support_format_zip_seekable(a);
    if (archive_read_open_fd(a, fd, kChunk) != ARCHIVE_OK) return std::unexpected(zip_error(a));
    for (std::size_t index = 0;; ++index) {
      if (auto why = pending_interruption()) return std::unexpected(std::move(*why));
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
        if (auto m = tree_.make_dir(*rel); !m) return m;
        continue;
      }
      if (rel->empty()) continue;
      if (auto w = write_file(a, e, *rel); !w) return w;
    }
    return {};
  }

 private:
  Result<> write_file(archive* a, archive_entry* e, const std::string& rel) {
    auto [dir_rel, leaf] = split_leaf(rel);
    auto dir = tree_.dir_fd(dir_rel);
    if (!dir) return std::unexpected(dir.error());
    // O_NONBLOCK: a FIFO someone left at the target fails instead of
    // blocking the open; regular files do not notice it.
    int fd = open_leaf(*dir, leaf, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0666);
    if (fd < 0) return std::unexpected(io_error_text(errno));
    UniqueFd out(fd);

    if (archive_entry_filetype(e) == AE_IFLNK) {
      // The reader consumed the stored link target; it becomes the content.
      const char* link = archive_entry_symlink(e);
      if (link == nullptr) link = archive_entry_symlink_utf8(e);
      std::string_view text = link != nullptr ? link : "";
      if (int err = write_all(fd, text.data(), text.size()); err != 0) {
        return std::unexpected(io_error_text(err));
      }
      hash_.update(text.data(), text.size());
      tree_.made_file(rel, digests_);
      digests_[rel] = hash_.finish();
      writes_.wrote(Tree::Staging, subfolder_name_ / rel);
      return {};
    }
    std::size_t have = 0;
    for (;;) {
      la_ssize_t n = archive_read_data(a, buf_.data() + have, std::min(kZipBlock, buf_.size() - have));
      if (n < 0) return std::unexpected(zip_error(a));
      have += static_cast<std::size_t>(n);
      if (n == 0 || have == buf_.size()) {
        if (int err = write_all(fd, buf_.data(), have); err != 0) return std::unexpected(io_error_text(err));
        hash_.update(buf_.data(), have);
        have = 0;
      }
      if (n == 0) break;
    }
    tree_.made_file(rel, digests_);
    digests_[rel] = hash_.finish();
    writes_.wrote(Tree::Staging, subfolder_name_ / rel);
    return {};
  }

  StagingTree& tree_;
  StagedDigests& digests_;
  WriteLog& writes_;
  const fs::path subfolder_name_;
  std::vector<char> buf_;
  Sha256 hash_;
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

std::expected<fs::path, std::string> extract_package(const UpdaterConfig& config, OperationalDirs& dirs,
                                                     GzipDecoder decoder) {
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

  // The package is the operator's input file, not part of a managed tree.
  int raw_fd;
  do raw_fd = ::open(config.package_path.c_str(), O_RDONLY | O_CLOEXEC);
  while (raw_fd < 0 && errno == EINTR);
  // A message about one file names it.
  if (raw_fd < 0) return std::unexpected(fmt::format("{}: {}", path_text(config.package_path), io_error_text(errno)));
  UniqueFd package(raw_fd);

  Utf8Locale utf8;
  StagingTree tree(*sub, dirs.staged_entries);
  if (*kind == ArchiveKind::TarGz) {
    std::unique_ptr<GzipSource> src = make_gzip_source(decoder, package.get());
    TarUnpacker tar(tree, subfolder, current_umask(), dirs.staged_digests, dirs.writes);
    if (auto r = tar.run(*src); !r) return std::unexpected(r.error());
    log::info(kTarget, "tar.gz package decompressed into staging");
  } else {
    ZipUnpacker zip(tree, dirs.staged_digests, dirs.writes, *stamp);
    if (auto r = zip.run(package.get()); !r) return std::unexpected(r.error());
    log::info(kTarget, "zip package decompressed into staging");
  }
  return subfolder;
}

}  // namespace qvx
