// Directory handles: file operations confined below an open directory.
//
// Every relative path given to a Dir is resolved by openat2 with
// RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS, so neither ".." nor a symbolic
// link (absolute or relative) can lead an operation out of the directory.
// The last component of a path that an operation creates, removes or
// renames is never followed when it is a symbolic link: the link itself is
// the object of the operation.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvx {

// An owned file descriptor, closed on destruction.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
  UniqueFd& operator=(UniqueFd&& o) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// The type of a directory entry, as far as an operation needs it. A link
// is reported as a link, never as what it points to.
enum class EntryType : std::uint8_t { File, Directory, Symlink, Other };

struct DirEntry {
  std::string name;
  EntryType type;
  // The inode number the listing gives (0 where unknown). For an entry that
  // is a mount point it is the covered folder's, not the mounted root's.
  ino_t ino = 0;
};

// The name of a temporary file beside `leaf` for a write that is renamed over
// it: "." + leaf (cut to fit NAME_MAX) + ".tmp." + the process id + "." + a
// counter of the process, both in decimal. write_file_atomic and the
// configuration merge name theirs so.
std::string temp_file_name(std::string_view leaf);

// Whether `name` has exactly the form temp_file_name gives, for any leaf,
// process id and counter.
bool is_temp_file_name(std::string_view name);

// An open directory. Errors are the I/O error's text ("{} (os error {})");
// a path that would leave the directory fails with
// "{path}: path leads outside its directory". While an interruption of the
// run is pending (core/interrupt.h), every change (as counted below) fails
// with its text, "interrupted by signal SIGTERM"; reads and lookups go on.
class Dir {
 public:
  Dir() = default;

  // Opens the directory at `path` (an ordinary path: links in it are
  // followed, as for any path the operator configured).
  static std::expected<Dir, std::string> open(const std::filesystem::path& path);

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }

  // Opens the subdirectory at `rel`; an empty `rel` opens this directory
  // again. `follow` false refuses a final symbolic link (as not a directory)
  // instead of following it below the directory.
  std::expected<Dir, std::string> open_dir(const std::filesystem::path& rel, bool follow = true) const;

  // Opens the subdirectory at `rel` only when no component of it is a
  // symbolic link: a link on the way fails with ELOOP's text, a component
  // that is no directory with ENOTDIR's, a missing one with ENOENT's.
  std::expected<Dir, std::string> open_dir_without_links(const std::filesystem::path& rel) const;

  // Opens the subdirectory at `rel` as open_dir does and lists it, with one
  // open for both. A later list() of the handle starts afresh.
  std::expected<std::pair<Dir, std::vector<DirEntry>>, std::string> open_dir_listed(
      const std::filesystem::path& rel, bool follow = true) const;

  // Opens the file at `rel` with open(2) `flags` (O_CLOEXEC is added) and,
  // when creating, `mode` as modified by the process's umask.
  std::expected<UniqueFd, std::string> open_file(const std::filesystem::path& rel, int flags,
                                                 mode_t mode = 0666) const;

  // The status of the entry at `rel`; `follow` decides whether a final
  // symbolic link is followed (still only to a target below the directory).
  std::expected<struct stat, std::string> stat(const std::filesystem::path& rel,
                                               bool follow = false) const;

  // Whether an entry exists at `rel` (a dangling link exists).
  std::expected<bool, std::string> exists(const std::filesystem::path& rel) const;

  // Creates the directory `rel` and its missing parents with `mode` as
  // modified by the umask; an existing directory is no error.
  std::expected<void, std::string> create_dirs(const std::filesystem::path& rel,
                                               mode_t mode = 0777) const;

  // Creates the directory `rel` itself (its parent must exist) with `mode`
  // as modified by the umask. False, and nothing made, when an entry of
  // that name exists already: the caller can tell a folder it made from
  // one it found.
  std::expected<bool, std::string> create_dir_new(const std::filesystem::path& rel,
                                                  mode_t mode = 0777) const;

  // The entries of the directory at `rel` (empty: this one), without "."
  // and "..", in the order the system lists them.
  std::expected<std::vector<DirEntry>, std::string> list(const std::filesystem::path& rel = {}) const;

  // Copies the regular file `src_rel` to `dst_rel` below `dst`: content and
  // permission bits; the target is created or truncated (a link at the
  // target is replaced, not written through).
  std::expected<void, std::string> copy_file(const std::filesystem::path& src_rel, const Dir& dst,
                                             const std::filesystem::path& dst_rel) const;

  // Makes `dst_rel` below `dst` a symbolic link with the same target as the
  // link `src_rel` (the link is copied, never what it points to); an entry
  // at the target that is not a directory is replaced.
  std::expected<void, std::string> copy_link(const std::filesystem::path& src_rel, const Dir& dst,
                                             const std::filesystem::path& dst_rel) const;

  // Makes `dst_rel` below `dst` a second name (hard link) of the file
  // `src_rel`, a final link not followed; an entry of another file at the
  // target is replaced. Fails with the system's text, e.g. across file
  // systems or where the kernel's link protections refuse.
  std::expected<void, std::string> link_file(const std::filesystem::path& src_rel, const Dir& dst,
                                             const std::filesystem::path& dst_rel) const;

  // Renames `src_rel` to `dst_rel` below `dst`, replacing a file there.
  std::expected<void, std::string> rename(const std::filesystem::path& src_rel, const Dir& dst,
                                          const std::filesystem::path& dst_rel) const;

  // Removes the non-directory entry (a link itself) at `rel`.
  std::expected<void, std::string> remove_file(const std::filesystem::path& rel) const;
  // Removes the empty directory at `rel`.
  std::expected<void, std::string> remove_dir(const std::filesystem::path& rel) const;
  // Removes the entry at `rel` with everything below it, never following a
  // link; a missing entry is no error. An empty `rel` empties this directory.
  std::expected<void, std::string> remove_all(const std::filesystem::path& rel) const;

  // Replaces the file at `rel` with `content` in one step: writes a
  // temporary file beside it, syncs it, renames it over `rel` and syncs the
  // directory. On failure the old file is untouched.
  std::expected<void, std::string> write_file_atomic(const std::filesystem::path& rel,
                                                     std::string_view content,
                                                     mode_t mode = 0666) const;

  // Reads the whole regular file at `rel`.
  std::expected<std::string, std::string> read_file(const std::filesystem::path& rel) const;

  // Flushes the directory itself (its entries) to storage.
  std::expected<void, std::string> sync() const;

  // Flushes everything written to the file system that holds this
  // directory (syncfs): one barrier for all files and entries at once.
  std::expected<void, std::string> sync_filesystem() const;

 private:
  explicit Dir(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

}  // namespace qvx

// For tests only: makes one tree-changing call of the directory-handle layer
// fail, to reach every failure path of the code above it. Every call that
// creates, writes, truncates, syncs, renames, removes or chmods through a Dir
// counts as one change, and so does each such call the unpacking makes with
// its own descriptors (counted_change); reads and lookups do not. The
// counter and the armed failure are process-wide; arm and read them from one
// thread at a time. Disarmed, each change pays one relaxed atomic increment
// and one load.
namespace qvx::fault_injection {

// Makes the n-th change from now (n >= 1; the next one is 1) fail with
// `errnum`, once; the changes after it succeed again. n == 0 disarms.
void fail_nth_change(std::uint64_t n, int errnum = EIO);

// Raises `sig` in this thread just before the n-th change from now (n >= 1)
// is made, once, as if the signal arrived at that moment; n == 0 disarms.
void raise_at_nth_change(std::uint64_t n, int sig);

// Cancels a failure or a raise that has not happened yet.
void disarm();

// One change made with a system call of the caller's own rather than
// through a Dir (the unpacking's writers, which keep their folders open):
// counted like a Dir's. Returns the errno an armed failure gives it, or 0
// to go ahead; a signal armed for it is raised here. Unlike a Dir's change
// it goes ahead after an interruption: the caller looks for that itself.
int counted_change();

// The number of changes made (or failed) since the last reset_count().
std::uint64_t changes_seen();

// Starts changes_seen() from zero; an armed failure keeps its place.
void reset_count();

}  // namespace qvx::fault_injection
