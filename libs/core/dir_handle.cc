#include "core/dir_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "core/interrupt.h"
#include "core/io_error.h"
#include "log/utf8.h"

namespace qvx {

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.release();
  }
  return *this;
}

namespace {

// A failed call: its errno, or an escape that the kernel refused (EXDEV from
// openat2) or that was refused before asking it. Turned into text only at the
// public boundary, where the path the caller gave is known.
struct SysErr {
  int errnum = 0;
  bool escape = false;
};

template <class T>
using Sys = std::expected<T, SysErr>;

std::string escape_text(const std::filesystem::path& rel) {
  return fmt::format("{}: path leads outside its directory", path_text(rel));
}

// A change refused because the run was interrupted fails with the negated
// signal number as its errno, a value the system never uses.
std::string err_text(int errnum) { return errnum < 0 ? interruption_text(-errnum) : io_error_text(errnum); }

std::string text(const SysErr& e, const std::filesystem::path& rel) {
  return e.escape ? escape_text(rel) : err_text(e.errnum);
}

std::unexpected<SysErr> fail(int errnum) { return std::unexpected(SysErr{errnum, false}); }
std::unexpected<SysErr> fail_escape() { return std::unexpected(SysErr{EXDEV, true}); }

// The one resolver of paths below a directory. RESOLVE_BENEATH also rejects
// absolute paths and absolute link targets, which is what we want: neither
// can be known to stay inside.
Sys<UniqueFd> open_beneath(int dirfd, const std::string& path, int flags, mode_t mode = 0,
                           std::uint64_t more_resolve = 0) {
  if (!path.empty() && path.front() == '/') return fail_escape();
  struct open_how how;
  std::memset(&how, 0, sizeof how);
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  // openat2 refuses a mode unless the call may create a file.
  how.mode = (flags & (O_CREAT | O_TMPFILE)) ? mode : 0;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | more_resolve;
  const char* p = path.empty() ? "." : path.c_str();
  // EAGAIN: a concurrent rename anywhere on the system can make the
  // kernel give up on a RESOLVE_BENEATH walk; a retry normally succeeds.
  for (int attempt = 0;; ++attempt) {
    long fd = ::syscall(SYS_openat2, dirfd, p, &how, sizeof how);
    if (fd >= 0) return UniqueFd(static_cast<int>(fd));
    int err = errno;
    if ((err == EINTR || err == EAGAIN) && attempt < 8) continue;
    if (err == EXDEV) return fail_escape();
    return fail(err);
  }
}

// ---------------------------------------------------------------------------
// Fault injection. `g_changes` counts every change; `g_fail_at` is the value
// of that count whose change fails, `g_raise_at` the one before which a
// signal is raised (0: none). Disarmed, a change costs one relaxed increment
// and two relaxed loads.

std::atomic<std::uint64_t> g_changes{0};
std::atomic<std::uint64_t> g_fail_at{0};
std::atomic<int> g_fail_errnum{EIO};
std::atomic<std::uint64_t> g_raise_at{0};
std::atomic<int> g_raise_signal{SIGTERM};

// Only one change may take an armed event, even if two threads race here.
bool take(std::atomic<std::uint64_t>& armed, std::uint64_t seen) {
  std::uint64_t at = armed.load(std::memory_order_relaxed);
  if (at == 0 || at != seen) return false;
  return armed.compare_exchange_strong(at, 0, std::memory_order_relaxed);
}

// The errno this change must fail with, or 0 to go ahead.
int injected_failure() {
  const std::uint64_t seen = g_changes.fetch_add(1, std::memory_order_relaxed) + 1;
  if (take(g_raise_at, seen)) ::raise(g_raise_signal.load(std::memory_order_relaxed));
  if (!take(g_fail_at, seen)) return 0;
  return g_fail_errnum.load(std::memory_order_relaxed);
}

// The errno this change must fail with, or 0 to go ahead: an injected
// failure, else a pending interruption of the run (see err_text).
int refused_change() {
  if (int injected = injected_failure()) return injected;
  if (int sig = pending_interruption_signal()) return -sig;
  return 0;
}

// ---------------------------------------------------------------------------
// Every call of this layer that changes a tree goes through one of these
// helpers, so that failures can be injected and an interrupted run stopped
// at a single place. Each asks refused_change() first and fails as the
// system call would. (The unpacking's writers count theirs through
// fault_injection::counted_change.)

// True when this change must fail; errno is set for it then.
bool inject() {
  int errnum = refused_change();
  if (errnum != 0) errno = errnum;
  return errnum != 0;
}

int change_openat(int dirfd, const char* leaf, int flags, mode_t mode) {
  if (inject()) return -1;
  int fd;
  do fd = ::openat(dirfd, leaf, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

Sys<UniqueFd> change_open_beneath(int dirfd, const std::string& path, int flags) {
  if (int refused = refused_change()) return fail(refused);
  return open_beneath(dirfd, path, flags);
}

int change_mkdirat(int dirfd, const char* leaf, mode_t mode) {
  if (inject()) return -1;
  return ::mkdirat(dirfd, leaf, mode);
}

int change_symlinkat(const char* target, int dirfd, const char* leaf) {
  if (inject()) return -1;
  return ::symlinkat(target, dirfd, leaf);
}

int change_linkat(int from_dir, const char* from, int to_dir, const char* to) {
  if (inject()) return -1;
  return ::linkat(from_dir, from, to_dir, to, 0);
}

int change_syncfs(int fd) {
  if (inject()) return -1;
  return ::syncfs(fd);
}

int change_unlinkat(int dirfd, const char* leaf, int flags) {
  if (inject()) return -1;
  return ::unlinkat(dirfd, leaf, flags);
}

int change_renameat(int from_dir, const char* from, int to_dir, const char* to) {
  if (inject()) return -1;
  return ::renameat(from_dir, from, to_dir, to);
}

int change_fchmod(int fd, mode_t mode) {
  if (inject()) return -1;
  return ::fchmod(fd, mode);
}

int change_ftruncate(int fd, off_t size) {
  if (inject()) return -1;
  return ::ftruncate(fd, size);
}

int change_fsync(int fd) {
  if (inject()) return -1;
  int rc;
  do rc = ::fsync(fd);
  while (rc < 0 && errno == EINTR);
  return rc;
}

// Writes all of `data`; a short write is continued, not reported.
int change_write_all(int fd, const char* data, std::size_t size) {
  if (inject()) return -1;
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

ssize_t change_copy_range(int in, int out, std::size_t len) {
  if (inject()) return -1;
  return ::copy_file_range(in, nullptr, out, nullptr, len, 0);
}

// ---------------------------------------------------------------------------

// A path split into the directory that holds its last component and that
// component's name.
struct Leaf {
  std::string parent;  // empty: the handle's own directory
  std::string name;
};

// Splits lexically only at the last '/'; ".." and links in the parent part
// are left for the kernel to judge. Trailing slashes are dropped.
Sys<Leaf> split_leaf(const std::filesystem::path& rel) {
  std::string s = rel.native();
  if (!s.empty() && s.front() == '/') return fail_escape();
  while (!s.empty() && s.back() == '/') s.pop_back();
  Leaf out;
  auto slash = s.rfind('/');
  if (slash == std::string::npos) {
    out.name = s;
  } else {
    out.name = s.substr(slash + 1);
    out.parent = s.substr(0, slash);
    while (!out.parent.empty() && out.parent.back() == '/') out.parent.pop_back();
  }
  // ".." as the object would act on the parent of its directory, which may
  // be the handle's parent: refused like any other way out.
  if (out.name == "..") return fail_escape();
  if (out.name.empty() || out.name == ".") return fail(EINVAL);
  return out;
}

// The directory an operation acts in: one opened for it, or the handle's
// own when the path is a single name.
struct ParentFd {
  UniqueFd owned;
  int borrowed = -1;
  int get() const { return owned.valid() ? owned.get() : borrowed; }
};

struct Parent {
  ParentFd fd;
  std::string name;
};

// Opens the directory holding the last component of `rel`. O_PATH suffices
// for the *at calls; `readable` asks for an fd that can also be synced. A
// single name needs no lookup at all: it lies in the handle's directory,
// whose descriptor is readable already. Callers that keep a handle per
// folder pay for no path walk.
Sys<Parent> open_parent(int dirfd, const std::filesystem::path& rel, bool readable = false) {
  auto leaf = split_leaf(rel);
  if (!leaf) return std::unexpected(leaf.error());
  if (leaf->parent.empty()) return Parent{ParentFd{UniqueFd(), dirfd}, std::move(leaf->name)};
  auto fd = open_beneath(dirfd, leaf->parent, (readable ? O_RDONLY : O_PATH) | O_DIRECTORY);
  if (!fd) return std::unexpected(fd.error());
  return Parent{ParentFd{std::move(*fd), -1}, std::move(leaf->name)};
}

Sys<struct stat> fstat_fd(int fd) {
  struct stat st;
  if (::fstat(fd, &st) < 0) return fail(errno);
  return st;
}

EntryType type_of_mode(mode_t mode) {
  if (S_ISREG(mode)) return EntryType::File;
  if (S_ISDIR(mode)) return EntryType::Directory;
  if (S_ISLNK(mode)) return EntryType::Symlink;
  return EntryType::Other;
}

// Lists the directory open at `dirfd` (which is consumed). The entries are
// read completely before the caller acts on any of them: removing while
// reading could make readdir skip entries.
Sys<std::vector<DirEntry>> list_open_fd(int dirfd);

Sys<std::vector<DirEntry>> list_fd(UniqueFd dirfd) { return list_open_fd(dirfd.get()); }

// Lists the directory open at `dirfd` from its current offset, leaving the
// descriptor open (its offset at the end).
Sys<std::vector<DirEntry>> list_open_fd(int dirfd_raw) {
  struct Fd {
    int v;
    int get() const { return v; }
  } dirfd{dirfd_raw};
  // getdents64 straight into one large buffer: a folder of a few hundred
  // entries takes two calls, and no stream set-up.
  // struct linux_dirent64: d_ino (8 bytes), d_off (8), d_reclen (2),
  // d_type (1), then the NUL-terminated name.
  constexpr std::size_t kReclenAt = 16, kTypeAt = 18, kNameAt = 19;
  thread_local std::vector<char> buf(64 * 1024);
  std::vector<DirEntry> out;
  for (;;) {
    long n = ::syscall(SYS_getdents64, dirfd.get(), buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) break;
    for (long at = 0; at < n;) {
      const char* rec = buf.data() + at;
      unsigned short reclen;
      std::memcpy(&reclen, rec + kReclenAt, sizeof reclen);
      const auto d_type = static_cast<unsigned char>(rec[kTypeAt]);
      const char* d_name = rec + kNameAt;
      std::uint64_t d_ino;
      std::memcpy(&d_ino, rec, sizeof d_ino);
      at += reclen;
      std::string_view name = d_name;
      if (name == "." || name == "..") continue;
      EntryType type = EntryType::Other;
      switch (d_type) {
        case DT_REG: type = EntryType::File; break;
        case DT_DIR: type = EntryType::Directory; break;
        case DT_LNK: type = EntryType::Symlink; break;
        case DT_UNKNOWN: {
          struct stat st;
          if (::fstatat(dirfd.get(), d_name, &st, AT_SYMLINK_NOFOLLOW) < 0) {
            // Removed since the listing saw it: it is no longer an entry.
            if (errno == ENOENT) continue;
            return fail(errno);
          }
          type = type_of_mode(st.st_mode);
          break;
        }
        default: type = EntryType::Other; break;
      }
      out.push_back(DirEntry{std::string(name), type, static_cast<ino_t>(d_ino)});
    }
  }
  return out;
}

Sys<void> remove_tree_at(int parent, const std::string& name, EntryType type);

// Removes everything inside the directory open at `dirfd`.
Sys<void> empty_dir(int dirfd) {
  // A fresh open file description: a dup would share (and move) the
  // offset of the caller's descriptor.
  auto again = open_beneath(dirfd, ".", O_RDONLY | O_DIRECTORY);
  if (!again) return std::unexpected(again.error());
  auto entries = list_fd(std::move(*again));
  if (!entries) return std::unexpected(entries.error());
  for (const auto& e : *entries) {
    auto r = remove_tree_at(dirfd, e.name, e.type);
    if (!r) return r;
  }
  return {};
}

// Removes the entry `name` of `parent` and, for a real directory, what is
// inside it. A link is removed as itself; the O_NOFOLLOW open makes sure a
// directory replaced by a link meanwhile is not entered.
Sys<void> remove_tree_at(int parent, const std::string& name, EntryType type) {
  if (type == EntryType::Directory) {
    int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return {};
      // Replaced by something that is not a directory: remove that instead.
      if (errno != ENOTDIR && errno != ELOOP) return fail(errno);
      type = EntryType::Other;
    } else {
      UniqueFd dir(fd);
      auto r = empty_dir(dir.get());
      if (!r) return r;
      if (change_unlinkat(parent, name.c_str(), AT_REMOVEDIR) < 0 && errno != ENOENT) {
        return fail(errno);
      }
      return {};
    }
  }
  if (change_unlinkat(parent, name.c_str(), 0) < 0) {
    if (errno == ENOENT) return {};
    if (errno == EISDIR) return remove_tree_at(parent, name, EntryType::Directory);
    return fail(errno);
  }
  return {};
}

// Copies the rest of `in` to `out` through their file offsets.
Sys<void> copy_content(int in, int out) {
  constexpr std::size_t kChunk = std::size_t{1} << 30;
  for (;;) {
    ssize_t n = change_copy_range(in, out, kChunk);
    if (n == 0) return {};
    if (n > 0) continue;
    if (errno == EINTR) continue;
    // Different file systems or one that cannot: plain reads and writes,
    // carrying on from wherever copy_file_range left both offsets.
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
    return fail(errno);
  }
  std::vector<char> buf(64 * 1024);
  for (;;) {
    ssize_t n = ::read(in, buf.data(), buf.size());
    if (n == 0) return {};
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (change_write_all(out, buf.data(), static_cast<std::size_t>(n)) < 0) return fail(errno);
  }
}

// Opens a regular file for reading; O_NONBLOCK keeps a FIFO planted in the
// tree from blocking the open, and the type check refuses it afterwards.
// The flag stays set: it changes nothing for reading a regular file.
Sys<UniqueFd> open_regular(int dirfd, const std::filesystem::path& rel, int extra,
                           struct stat* st) {
  auto fd = open_beneath(dirfd, rel.native(), O_RDONLY | O_NONBLOCK | extra);
  if (!fd) return fd;
  auto s = fstat_fd(fd->get());
  if (!s) return std::unexpected(s.error());
  if (S_ISDIR(s->st_mode)) return fail(EISDIR);
  if (!S_ISREG(s->st_mode)) return fail(EINVAL);
  *st = *s;
  return fd;
}

// Creates `rel` below `root` after its missing parents. Each step opens
// its parent afresh below `root`, so a link met on the way is judged like
// any other path.
Sys<void> make_dirs(int root, const std::filesystem::path& rel, mode_t mode) {
  auto have = open_beneath(root, rel.native(), O_PATH | O_DIRECTORY);
  if (have) return {};
  if (have.error().escape || have.error().errnum != ENOENT) return std::unexpected(have.error());
  auto leaf = split_leaf(rel);
  if (!leaf) return std::unexpected(leaf.error());
  if (!leaf->parent.empty()) {
    if (auto up = make_dirs(root, leaf->parent, mode); !up) return up;
  }
  auto parent = open_parent(root, rel);
  if (!parent) return std::unexpected(parent.error());
  if (change_mkdirat(parent->fd.get(), parent->name.c_str(), mode) == 0) return {};
  int err = errno;
  if (err == EEXIST) {
    // Made by someone else meanwhile is fine; a dangling link is not, since
    // creating through it would make a directory elsewhere.
    struct stat st;
    if (::fstatat(parent->fd.get(), parent->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(st.st_mode)) {
      return {};
    }
  }
  return fail(err);
}

// Takes a decimal number as fmt writes one (no sign, no leading zero) off
// the end of `s`; false, with `s` as it was, when there is none.
bool take_decimal_suffix(std::string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && s[s.size() - 1 - n] >= '0' && s[s.size() - 1 - n] <= '9') ++n;
  if (n == 0 || (n > 1 && s[s.size() - n] == '0')) return false;
  s.remove_suffix(n);
  return true;
}

}  // namespace

std::string temp_file_name(std::string_view leaf) {
  static std::atomic<unsigned> counter{0};
  std::string suffix = fmt::format(".tmp.{}.{}", ::getpid(), counter.fetch_add(1));
  // Kept within NAME_MAX however long the leaf is.
  std::size_t room = NAME_MAX - 1 - suffix.size();
  return fmt::format(".{}{}", leaf.substr(0, room), suffix);
}

bool is_temp_file_name(std::string_view name) {
  if (!name.starts_with('.')) return false;
  name.remove_prefix(1);
  if (!take_decimal_suffix(name) || !name.ends_with('.')) return false;  // the counter
  name.remove_suffix(1);
  if (!take_decimal_suffix(name) || !name.ends_with(".tmp.")) return false;  // the process id
  name.remove_suffix(5);
  return !name.empty();  // the leaf
}

std::expected<Dir, std::string> Dir::open(const std::filesystem::path& path) {
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(io_error_text(errno));
  return Dir(UniqueFd(fd));
}

std::expected<Dir, std::string> Dir::open_dir(const std::filesystem::path& rel, bool follow) const {
  auto fd = open_beneath(fd_.get(), rel.native(), O_RDONLY | O_DIRECTORY | (follow ? 0 : O_NOFOLLOW));
  if (!fd) return std::unexpected(text(fd.error(), rel));
  return Dir(std::move(*fd));
}

std::expected<Dir, std::string> Dir::open_dir_without_links(const std::filesystem::path& rel) const {
  auto fd = open_beneath(fd_.get(), rel.native(), O_RDONLY | O_DIRECTORY, 0, RESOLVE_NO_SYMLINKS);
  if (!fd) return std::unexpected(text(fd.error(), rel));
  return Dir(std::move(*fd));
}

std::expected<std::pair<Dir, std::vector<DirEntry>>, std::string> Dir::open_dir_listed(
    const std::filesystem::path& rel, bool follow) const {
  auto fd = open_beneath(fd_.get(), rel.native(), O_RDONLY | O_DIRECTORY | (follow ? 0 : O_NOFOLLOW));
  if (!fd) return std::unexpected(text(fd.error(), rel));
  // One open serves both: the listing moves only the offset, which no *at
  // call through the handle uses.
  auto entries = list_open_fd(fd->get());
  if (!entries) return std::unexpected(text(entries.error(), rel));
  return std::pair<Dir, std::vector<DirEntry>>(Dir(std::move(*fd)), std::move(*entries));
}

std::expected<UniqueFd, std::string> Dir::open_file(const std::filesystem::path& rel, int flags,
                                                    mode_t mode) const {
  if (flags & O_CREAT) {
    // The created name is the object: a link there is refused (ELOOP), not
    // followed to create or truncate its target.
    auto parent = open_parent(fd_.get(), rel);
    if (!parent) return std::unexpected(text(parent.error(), rel));
    int fd = change_openat(parent->fd.get(), parent->name.c_str(), flags | O_NOFOLLOW, mode);
    if (fd < 0) return std::unexpected(err_text(errno));
    return UniqueFd(fd);
  }
  auto fd = (flags & O_TRUNC) ? change_open_beneath(fd_.get(), rel.native(), flags)
                              : open_beneath(fd_.get(), rel.native(), flags);
  if (!fd) return std::unexpected(text(fd.error(), rel));
  return std::move(*fd);
}

// A path that is one plain name: it can only mean an entry of the handle's
// own directory, so a lookup that does not follow it needs no beneath walk.
static bool is_single_name(const std::filesystem::path& rel) {
  const std::string& s = rel.native();
  return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos;
}

std::expected<struct stat, std::string> Dir::stat(const std::filesystem::path& rel,
                                                  bool follow) const {
  if (!follow && is_single_name(rel)) {
    struct stat st;
    if (::fstatat(fd_.get(), rel.c_str(), &st, AT_SYMLINK_NOFOLLOW) < 0) {
      return std::unexpected(io_error_text(errno));
    }
    return st;
  }
  // An O_PATH descriptor with O_NOFOLLOW is the link itself, so one open
  // serves both cases and leaves every component, "." and ".." included,
  // to the kernel's beneath check.
  auto fd = open_beneath(fd_.get(), rel.native(), O_PATH | (follow ? 0 : O_NOFOLLOW));
  if (!fd) return std::unexpected(text(fd.error(), rel));
  auto st = fstat_fd(fd->get());
  if (!st) return std::unexpected(text(st.error(), rel));
  return *st;
}

std::expected<bool, std::string> Dir::exists(const std::filesystem::path& rel) const {
  if (is_single_name(rel)) {
    struct stat st;
    if (::fstatat(fd_.get(), rel.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno == ENOENT) return false;
    return std::unexpected(io_error_text(errno));
  }
  auto fd = open_beneath(fd_.get(), rel.native(), O_PATH | O_NOFOLLOW);
  if (fd) return true;
  // ENOTDIR: a component on the way is a file, so nothing can be there.
  if (!fd.error().escape && (fd.error().errnum == ENOENT || fd.error().errnum == ENOTDIR)) {
    return false;
  }
  return std::unexpected(text(fd.error(), rel));
}

std::expected<void, std::string> Dir::create_dirs(const std::filesystem::path& rel,
                                                  mode_t mode) const {
  auto r = make_dirs(fd_.get(), rel, mode);
  if (!r) return std::unexpected(text(r.error(), rel));
  return {};
}

std::expected<bool, std::string> Dir::create_dir_new(const std::filesystem::path& rel, mode_t mode) const {
  auto parent = open_parent(fd_.get(), rel);
  if (!parent) return std::unexpected(text(parent.error(), rel));
  if (change_mkdirat(parent->fd.get(), parent->name.c_str(), mode) == 0) return true;
  if (errno == EEXIST) return false;
  return std::unexpected(err_text(errno));
}

std::expected<std::vector<DirEntry>, std::string> Dir::list(const std::filesystem::path& rel) const {
  auto fd = open_beneath(fd_.get(), rel.native(), O_RDONLY | O_DIRECTORY);
  if (!fd) return std::unexpected(text(fd.error(), rel));
  auto entries = list_fd(std::move(*fd));
  if (!entries) return std::unexpected(text(entries.error(), rel));
  return std::move(*entries);
}

std::expected<void, std::string> Dir::copy_file(const std::filesystem::path& src_rel,
                                                const Dir& dst,
                                                const std::filesystem::path& dst_rel) const {
  struct stat src_st;
  auto src = open_regular(fd_.get(), src_rel, O_NOFOLLOW, &src_st);
  if (!src) return std::unexpected(text(src.error(), src_rel));

  auto parent = open_parent(dst.fd(), dst_rel);
  if (!parent) return std::unexpected(text(parent.error(), dst_rel));
  const int pfd = parent->fd.get();
  const char* leaf = parent->name.c_str();
  // No O_TRUNC yet: the target might be the source itself.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW;
  int out = change_openat(pfd, leaf, kFlags, 0600);
  if (out < 0 && errno == ELOOP) {
    struct stat st;
    if (::fstatat(pfd, leaf, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      if (change_unlinkat(pfd, leaf, 0) < 0 && errno != ENOENT) {
        return std::unexpected(err_text(errno));
      }
      out = change_openat(pfd, leaf, kFlags | O_EXCL, 0600);
    } else {
      errno = ELOOP;
    }
  }
  if (out < 0) return std::unexpected(err_text(errno));
  UniqueFd target(out);

  auto dst_st = fstat_fd(target.get());
  if (!dst_st) return std::unexpected(text(dst_st.error(), dst_rel));
  if (dst_st->st_dev == src_st.st_dev && dst_st->st_ino == src_st.st_ino) return {};
  if (dst_st->st_size != 0 && change_ftruncate(target.get(), 0) < 0) {
    return std::unexpected(err_text(errno));
  }
  if (auto r = copy_content(src->get(), target.get()); !r) {
    return std::unexpected(text(r.error(), src_rel));
  }
  // The source's bits exactly: the umask shaped the source already.
  if (change_fchmod(target.get(), src_st.st_mode & 07777) < 0) {
    return std::unexpected(err_text(errno));
  }
  // Every copy is made durable by a later barrier; starting its write-back
  // now lets the device work while the run goes on, so that the barrier
  // finds little left to do. Only a hint: nothing waits for it here.
  (void)::sync_file_range(target.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  return {};
}

std::expected<void, std::string> Dir::copy_link(const std::filesystem::path& src_rel, const Dir& dst,
                                                const std::filesystem::path& dst_rel) const {
  auto from = open_parent(fd_.get(), src_rel);
  if (!from) return std::unexpected(text(from.error(), src_rel));
  std::string target(PATH_MAX, '\0');
  ssize_t n = ::readlinkat(from->fd.get(), from->name.c_str(), target.data(), target.size());
  if (n < 0) return std::unexpected(io_error_text(errno));
  if (static_cast<std::size_t>(n) >= target.size()) return std::unexpected(io_error_text(ENAMETOOLONG));
  target.resize(static_cast<std::size_t>(n));

  auto to = open_parent(dst.fd(), dst_rel);
  if (!to) return std::unexpected(text(to.error(), dst_rel));
  const int pfd = to->fd.get();
  const char* leaf = to->name.c_str();
  if (change_symlinkat(target.c_str(), pfd, leaf) == 0) return {};
  if (errno != EEXIST) return std::unexpected(err_text(errno));
  // An older copy in the way: the link is made beside it and renamed over
  // it, so the name never stands empty.
  const std::string temp = temp_file_name(to->name);
  if (change_symlinkat(target.c_str(), pfd, temp.c_str()) < 0) return std::unexpected(err_text(errno));
  if (change_renameat(pfd, temp.c_str(), pfd, leaf) < 0) {
    int err = errno;
    (void)change_unlinkat(pfd, temp.c_str(), 0);
    return std::unexpected(err_text(err));
  }
  return {};
}

std::expected<void, std::string> Dir::link_file(const std::filesystem::path& src_rel, const Dir& dst,
                                                const std::filesystem::path& dst_rel) const {
  auto from = open_parent(fd_.get(), src_rel);
  if (!from) return std::unexpected(text(from.error(), src_rel));
  auto to = open_parent(dst.fd(), dst_rel);
  if (!to) return std::unexpected(text(to.error(), dst_rel));
  const int fpd = from->fd.get();
  const int tpd = to->fd.get();
  if (change_linkat(fpd, from->name.c_str(), tpd, to->name.c_str()) == 0) return {};
  if (errno != EEXIST) return std::unexpected(err_text(errno));
  struct stat a, b;
  if (::fstatat(fpd, from->name.c_str(), &a, AT_SYMLINK_NOFOLLOW) == 0 &&
      ::fstatat(tpd, to->name.c_str(), &b, AT_SYMLINK_NOFOLLOW) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino) {
    return {};  // that very file already
  }
  // Another file there: the new name is made beside it and renamed over it.
  const std::string temp = temp_file_name(to->name);
  if (change_linkat(fpd, from->name.c_str(), tpd, temp.c_str()) < 0) return std::unexpected(err_text(errno));
  if (change_renameat(tpd, temp.c_str(), tpd, to->name.c_str()) < 0) {
    int err = errno;
    InterruptChecksOff undoing;
    (void)change_unlinkat(tpd, temp.c_str(), 0);
    return std::unexpected(err_text(err));
  }
  return {};
}

std::expected<void, std::string> Dir::rename(const std::filesystem::path& src_rel, const Dir& dst,
                                             const std::filesystem::path& dst_rel) const {
  auto from = open_parent(fd_.get(), src_rel);
  if (!from) return std::unexpected(text(from.error(), src_rel));
  auto to = open_parent(dst.fd(), dst_rel);
  if (!to) return std::unexpected(text(to.error(), dst_rel));
  if (change_renameat(from->fd.get(), from->name.c_str(), to->fd.get(), to->name.c_str()) < 0) {
    return std::unexpected(err_text(errno));
  }
  return {};
}

std::expected<void, std::string> Dir::remove_file(const std::filesystem::path& rel) const {
  auto parent = open_parent(fd_.get(), rel);
  if (!parent) return std::unexpected(text(parent.error(), rel));
  if (change_unlinkat(parent->fd.get(), parent->name.c_str(), 0) < 0) {
    return std::unexpected(err_text(errno));
  }
  return {};
}

std::expected<void, std::string> Dir::remove_dir(const std::filesystem::path& rel) const {
  auto parent = open_parent(fd_.get(), rel);
  if (!parent) return std::unexpected(text(parent.error(), rel));
  if (change_unlinkat(parent->fd.get(), parent->name.c_str(), AT_REMOVEDIR) < 0) {
    return std::unexpected(err_text(errno));
  }
  return {};
}

std::expected<void, std::string> Dir::remove_all(const std::filesystem::path& rel) const {
  if (rel.empty()) {
    auto r = empty_dir(fd_.get());
    if (!r) return std::unexpected(text(r.error(), rel));
    return {};
  }
  auto parent = open_parent(fd_.get(), rel);
  if (!parent) {
    const SysErr& e = parent.error();
    if (!e.escape && (e.errnum == ENOENT || e.errnum == ENOTDIR)) return {};
    return std::unexpected(text(e, rel));
  }
  struct stat st;
  if (::fstatat(parent->fd.get(), parent->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) < 0) {
    if (errno == ENOENT) return {};
    return std::unexpected(io_error_text(errno));
  }
  auto r = remove_tree_at(parent->fd.get(), parent->name, type_of_mode(st.st_mode));
  if (!r) return std::unexpected(text(r.error(), rel));
  return {};
}

std::expected<void, std::string> Dir::write_file_atomic(const std::filesystem::path& rel,
                                                        std::string_view content,
                                                        mode_t mode) const {
  auto parent = open_parent(fd_.get(), rel, /*readable=*/true);
  if (!parent) return std::unexpected(text(parent.error(), rel));
  const int pfd = parent->fd.get();

  std::string temp;
  int fd = -1;
  // O_EXCL never reuses a leftover; a clash (same pid after a restart) just
  // takes the next name.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = temp_file_name(parent->name);
    fd = change_openat(pfd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return std::unexpected(err_text(errno));
  UniqueFd out(fd);

  auto abandon = [&](int err) -> std::expected<void, std::string> {
    out = UniqueFd();
    // The temporary file goes even when an interruption refused the step
    // before: it must not stay behind in the tree.
    InterruptChecksOff undoing;
    change_unlinkat(pfd, temp.c_str(), 0);
    return std::unexpected(err_text(err));
  };
  if (change_write_all(out.get(), content.data(), content.size()) < 0) return abandon(errno);
  if (change_fsync(out.get()) < 0) return abandon(errno);
  out = UniqueFd();
  if (change_renameat(pfd, temp.c_str(), pfd, parent->name.c_str()) < 0) return abandon(errno);
  // The new file is in place; only its durability across a crash is in
  // doubt if this fails, and the caller should know that.
  if (change_fsync(pfd) < 0) return std::unexpected(err_text(errno));
  return {};
}

std::expected<std::string, std::string> Dir::read_file(const std::filesystem::path& rel) const {
  struct stat st;
  auto fd = open_regular(fd_.get(), rel, 0, &st);
  if (!fd) return std::unexpected(text(fd.error(), rel));
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd->get(), buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_error_text(errno));
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

std::expected<void, std::string> Dir::sync_filesystem() const {
  if (change_syncfs(fd_.get()) < 0) return std::unexpected(err_text(errno));
  return {};
}

std::expected<void, std::string> Dir::sync() const {
  if (change_fsync(fd_.get()) < 0) return std::unexpected(err_text(errno));
  return {};
}

}  // namespace qvx

namespace qvx::fault_injection {

void fail_nth_change(std::uint64_t n, int errnum) {
  if (n == 0) {
    disarm();
    return;
  }
  g_fail_errnum.store(errnum, std::memory_order_relaxed);
  g_fail_at.store(g_changes.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

void raise_at_nth_change(std::uint64_t n, int sig) {
  if (n == 0) {
    g_raise_at.store(0, std::memory_order_relaxed);
    return;
  }
  g_raise_signal.store(sig, std::memory_order_relaxed);
  g_raise_at.store(g_changes.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

void disarm() {
  g_fail_at.store(0, std::memory_order_relaxed);
  g_raise_at.store(0, std::memory_order_relaxed);
}

int counted_change() { return injected_failure(); }

std::uint64_t changes_seen() { return g_changes.load(std::memory_order_relaxed); }

void reset_count() {
  const std::uint64_t seen = g_changes.exchange(0, std::memory_order_relaxed);
  // The armed change stays the same number of changes away.
  for (auto* armed : {&g_fail_at, &g_raise_at}) {
    const std::uint64_t at = armed->load(std::memory_order_relaxed);
    if (at != 0) armed->store(at - seen, std::memory_order_relaxed);
  }
}

}  // namespace qvx::fault_injection
