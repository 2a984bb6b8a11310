#include "log/rolling_file.h"

#include <fcntl.h>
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

int open_append(const std::filesystem::path& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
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
  auto path = options.directory / daily_file_name(options.prefix, options.suffix, now);
  int fd = open_append(path);
  if (fd < 0) {
    int err = errno;
    return std::unexpected(fmt::format("failed to create initial log file {}: {}", path_text(path),
                                       std::error_code(err, std::generic_category()).message()));
  }
  // The first file is not a switch: nothing is pruned until midnight, as a
  // run that starts never deletes what the day's earlier runs left.
  return std::unique_ptr<RollingFile>(new RollingFile(std::move(options), fd, std::move(path), next_utc_midnight(now)));
}

RollingFile::RollingFile(RollingFileOptions options, int fd, std::filesystem::path path,
                         system_clock::time_point next_switch)
    : options_(std::move(options)), fd_(fd), path_(std::move(path)), next_switch_(next_switch) {}

RollingFile::~RollingFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path RollingFile::current_path() const {
  std::lock_guard lock(mu_);
  return path_;
}

void RollingFile::write_line(std::string_view line) {
  std::lock_guard lock(mu_);
  auto now = options_.clock();
  if (now >= next_switch_) switch_day(now);
  const char* p = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the line is lost; logging does not report its own failures
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void RollingFile::switch_day(system_clock::time_point now) {
  // The next switch moves on even when opening fails, so a day whose file
  // cannot be opened yields one notice rather than one per line.
  next_switch_ = next_utc_midnight(now);
  auto path = options_.directory / daily_file_name(options_.prefix, options_.suffix, now);
  int fd = open_append(path);
  if (fd < 0) {
    int err = errno;
    notice(fmt::format("cannot open the log file {}: {}; still writing to {}", path_text(path),
                       std::error_code(err, std::generic_category()).message(), path_text(path_)));
  } else {
    ::close(fd_);
    fd_ = fd;
    path_ = std::move(path);
  }
  prune();
}

void RollingFile::prune() {
  if (options_.max_files == 0) return;
  struct Found {
    std::string date;
    std::filesystem::path path;
  };
  std::vector<Found> found;
  std::error_code ec;
  std::filesystem::directory_iterator it(options_.directory, ec);
  if (ec) {
    notice(fmt::format("cannot list the log directory {}: {}", path_text(options_.directory), ec.message()));
    return;
  }
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // Only regular files: a link or directory that happens to match the
    // pattern is not ours to delete.
    std::error_code sec;
    if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
    std::string name = it->path().filename().string();
    std::string_view date = date_of(name, options_.prefix, options_.suffix);
    if (date.empty()) continue;
    found.push_back({std::string(date), it->path()});
  }
  if (found.size() <= options_.max_files) return;
  // ISO dates sort as text; newest first.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.date > b.date; });
  for (std::size_t i = options_.max_files; i < found.size(); ++i) {
    if (found[i].path == path_) continue;  // never the file being written
    std::error_code rec;
    if (!std::filesystem::remove(found[i].path, rec) && rec) {
      notice(fmt::format("cannot delete the old log file {}: {}", path_text(found[i].path), rec.message()));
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
