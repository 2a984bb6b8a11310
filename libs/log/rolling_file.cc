#include "log/rolling_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "log/utf8.h"

namespace qvx::log {
namespace {

using std::chrono::system_clock;

std::string utc_date(system_clock::time_point when) {
  std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(when)};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()));
}

system_clock::time_point next_utc_midnight(system_clock::time_point when) {
  return std::chrono::floor<std::chrono::days>(when) + std::chrono::days(1);
}

// The date part of a file name of the pattern, or "" when the name is not
// one: only such files are counted and pruned, anything else in the log
// directory is left alone.
std::string_view date_of(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (!prefix.empty()) {
    if (!name.starts_with(prefix) || name.substr(prefix.size(), 1) != ".") return {};
    name.remove_prefix(prefix.size() + 1);
  }
  if (!suffix.empty()) {
    if (!name.ends_with(suffix) || name.size() < suffix.size() + 1 ||
        name[name.size() - suffix.size() - 1] != '.') {
      return {};
    }
    name.remove_suffix(suffix.size() + 1);
  }
  if (name.size() != 10 || name[4] != '-' || name[7] != '-') return {};
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (name[i] < '0' || name[i] > '9') return {};
  }
  auto num = [&](std::size_t at, std::size_t len) {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (name[i] - '0');
    return v;
  };
  std::chrono::year_month_day ymd{std::chrono::year(num(0, 4)), std::chrono::month(static_cast<unsigned>(num(5, 2))),
                                  std::chrono::day(static_cast<unsigned>(num(8, 2)))};
  if (!ymd.ok()) return {};
  return name;
}

std::string system_text(int err) { return std::error_code(err, std::generic_category()).message(); }

// What a day's name is refused for, in the words of a system error.
constexpr std::string_view kLinkRefused = "Is a symbolic link (not followed)";
constexpr std::string_view kNotRegular = "Not a regular file";

// Opens the log directory once: its path is the operator's setting, so links
// in it are followed like in any configured path. Every file operation after
// this goes relative to the handle.
std::expected<int, std::string> open_directory(const std::filesystem::path& directory) {
  int fd;
  do fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(system_text(errno));
  return fd;
}

// Opens the day's file `name` in the directory `dir_fd` for appending, only
// ever as a regular file. O_NOFOLLOW refuses a link at the name (ELOOP) rather
// than appending wherever it points or creating its target. O_NONBLOCK keeps a
// FIFO there from blocking the open (without a reader it fails with ENXIO),
// and the type of what was actually opened decides the rest, so no check can
// be raced by swapping the name between it and the open.
std::expected<int, std::string> open_append(int dir_fd, const std::string& name) {
  int fd;
  do fd = ::openat(dir_fd, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP) return std::unexpected(std::string(kLinkRefused));
    if (err == ENXIO) return std::unexpected(std::string(kNotRegular));
    return std::unexpected(system_text(err));
  }
  struct stat st;
  if (::fstat(fd, &st) < 0) {
    const int err = errno;
    ::close(fd);
    return std::unexpected(system_text(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::unexpected(std::string(kNotRegular));
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    const int err = errno;
    ::close(fd);
    return std::unexpected(system_text(err));
  }
  return fd;
}

// Writes all of data, retrying after signals and short writes. A failure
// loses the rest: logging does not report its own failures.
void write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Whether the entry `e` of the directory `dir_fd` is a regular file; a link
// is not, whatever it points to.
bool is_regular_entry(int dir_fd, const struct dirent& e) {
  if (e.d_type != DT_UNKNOWN) return e.d_type == DT_REG;
  struct stat st;
  return ::fstatat(dir_fd, e.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string daily_file_name(std::string_view prefix, std::string_view suffix, system_clock::time_point when) {
  std::string name;
  if (!prefix.empty()) {
    name += prefix;
    name += '.';
  }
  name += utc_date(when);
  if (!suffix.empty()) {
    name += '.';
    name += suffix;
  }
  return name;
}

std::expected<std::unique_ptr<RollingFile>, std::string> RollingFile::open(RollingFileOptions options) {
  auto now = options.clock();
  const std::string name = daily_file_name(options.prefix, options.suffix, now);
  auto path = options.directory / name;
  auto failed = [&](const std::string& reason) {
    return std::unexpected(fmt::format("failed to create initial log file {}: {}", path_text(path), reason));
  };
  auto dir_fd = open_directory(options.directory);
  if (!dir_fd) return failed(dir_fd.error());
  auto fd = open_append(*dir_fd, name);
  if (!fd) {
    ::close(*dir_fd);
    return failed(fd.error());
  }
  std::unique_ptr<RollingFile> file(
      new RollingFile(std::move(options), *dir_fd, *fd, std::move(path), next_utc_midnight(now)));
  // Kept to the newest files at every start too, not only when a run
  // crosses midnight: with one short run a day the folder would grow without
  // end. Today's file is one of the newest, so the day's earlier runs keep
  // theirs.
  std::lock_guard lock(file->mu_);
  file->prune();
  return file;
}

RollingFile::RollingFile(RollingFileOptions options, int dir_fd, int fd, std::filesystem::path path,
                         system_clock::time_point next_switch)
    : options_(std::move(options)), dir_fd_(dir_fd), fd_(fd), path_(std::move(path)), next_switch_(next_switch) {}

RollingFile::~RollingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (dir_fd_ >= 0) ::close(dir_fd_);
}

std::filesystem::path RollingFile::current_path() const {
  std::lock_guard lock(mu_);
  return path_;
}

void RollingFile::write_line(std::string_view line) {
  const std::size_t end = line.size();
  write_lines(line, std::span(&end, 1));
}

void RollingFile::write_lines(std::string_view text, std::span<const std::size_t> ends) {
  std::lock_guard lock(mu_);
  // The clock is read for every line, as when lines came one at a time, so
  // that batching moves no line into another day's file; lines of one day
  // are written together, up to the one that finds the day over.
  std::size_t run = 0;    // start of the lines not yet written
  std::size_t begin = 0;  // start of the line at hand
  for (std::size_t end : ends) {
    const auto now = options_.clock();
    if (now >= next_switch_) {
      write_all(fd_, text.substr(run, begin - run));
      switch_day(now);
      run = begin;
    }
    begin = end;
  }
  write_all(fd_, text.substr(run, begin - run));
}

void RollingFile::switch_day(system_clock::time_point now) {
  // The next switch moves on even when opening fails, so a day whose file
  // cannot be opened yields one notice rather than one per line.
  next_switch_ = next_utc_midnight(now);
  const std::string name = daily_file_name(options_.prefix, options_.suffix, now);
  auto fd = open_append(dir_fd_, name);
  if (!fd) {
    notice(fmt::format("cannot open the log file {}: {}; still writing to {}", path_text(options_.directory / name),
                       fd.error(), path_text(path_)));
  } else {
    ::close(fd_);
    fd_ = *fd;
    path_ = options_.directory / name;
  }
  prune();
}

void RollingFile::prune() {
  if (options_.max_files == 0) return;
  struct Found {
    std::string date;
    std::string name;
  };
  std::vector<Found> found;
  // A descriptor of its own for the listing: reading moves the offset of the
  // open file description, which the handle must not share.
  int list_fd;
  do list_fd = ::openat(dir_fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (list_fd < 0 && errno == EINTR);
  DIR* dir = list_fd < 0 ? nullptr : ::fdopendir(list_fd);
  if (dir == nullptr) {
    const int err = errno;
    if (list_fd >= 0) ::close(list_fd);
    notice(fmt::format("cannot list the log directory {}: {}", path_text(options_.directory), system_text(err)));
    return;
  }
  while (struct dirent* e = ::readdir(dir)) {
    std::string_view date = date_of(e->d_name, options_.prefix, options_.suffix);
    if (date.empty()) continue;
    // Only regular files: a link or directory that happens to match the
    // pattern is not ours to delete.
    if (!is_regular_entry(list_fd, *e)) continue;
    found.push_back({std::string(date), e->d_name});
  }
  ::closedir(dir);
  if (found.size() <= options_.max_files) return;
  // ISO dates sort as text; newest first.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.date > b.date; });
  const std::string current = path_.filename().string();
  for (std::size_t i = options_.max_files; i < found.size(); ++i) {
    if (found[i].name == current) continue;  // never the file being written
    // unlinkat acts on the name itself: had a link taken the file's place
    // since the listing, the link goes, never what it points to.
    if (::unlinkat(dir_fd_, found[i].name.c_str(), 0) < 0 && errno != ENOENT) {
      const int err = errno;
      notice(fmt::format("cannot delete the old log file {}: {}", path_text(options_.directory / found[i].name),
                         system_text(err)));
    }
  }
}

void RollingFile::notice(const std::string& text) const {
  if (options_.notice) {
    options_.notice(text);
    return;
  }
  std::string line = fmt::format("qvx-updater: log: {}\n", text);
  // Best effort: standard error may be closed, and there is nowhere else to say so.
  [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace qvx::log
