// The daily log file: "<prefix>.<UTC date>.<suffix>" in one directory,
// switched at UTC midnight, keeping only the newest few files.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "sink.h"

namespace qvx::log {

// The name of the daily file for the UTC calendar date of `when`:
// prefix + "." + "%Y-%m-%d" + "." + suffix.
std::string daily_file_name(std::string_view prefix, std::string_view suffix,
                            std::chrono::system_clock::time_point when);

struct RollingFileOptions {
  std::filesystem::path directory;  // must exist; the writer does not create it
  std::string prefix = "qvx-updater";
  std::string suffix = "log";
  // Files of the name pattern kept after a switch; 0 keeps them all.
  std::size_t max_files = 30;
  // The current time; tests pass a movable clock to cross midnight.
  std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
  // Receives the text of a notice (a failed switch or deletion); null means
  // standard error.
  std::function<void(std::string_view)> notice;
};

// Appends lines to today's file (O_APPEND|O_CREAT, mode 0666 less the umask,
// so runs of one day share it). The directory is opened once; every file is
// opened and every old one deleted relative to that handle, and only a
// regular file is ever written: a symbolic link or any other kind of file at
// a day's name is refused like a file that cannot be opened. The first line
// after UTC midnight opens the next day's file and deletes the oldest
// regular files of the pattern beyond max_files. Thread-safe; write failures
// lose the line silently. Each line's day is the clock's date at its turn,
// in a batch as for a single line.
class RollingFile : public LineSink {
 public:
  // Opens the directory and today's file. The error text names the file and
  // the reason ("Is a symbolic link (not followed)" or "Not a regular file"
  // for what is refused, else the system error); the caller prefixes
  // "Failed to initialize log directory".
  static std::expected<std::unique_ptr<RollingFile>, std::string> open(RollingFileOptions options);

  ~RollingFile() override;
  RollingFile(const RollingFile&) = delete;
  RollingFile& operator=(const RollingFile&) = delete;

  void write_line(std::string_view line) override;
  // Writes the lines with one write(2) for each run of lines of one day: a
  // batch that the clock carries past midnight is split where it does.
  void write_lines(std::string_view text, std::span<const std::size_t> ends) override;

  // The path of the file lines currently go to.
  std::filesystem::path current_path() const;

 private:
  RollingFile(RollingFileOptions options, int dir_fd, int fd, std::filesystem::path path,
              std::chrono::system_clock::time_point next_switch);

  void switch_day(std::chrono::system_clock::time_point now);
  void prune();
  void notice(const std::string& text) const;

  RollingFileOptions options_;
  mutable std::mutex mu_;
  int dir_fd_;  // the log directory, opened once
  int fd_;
  std::filesystem::path path_;
  std::chrono::system_clock::time_point next_switch_;  // the next UTC midnight
};

}  // namespace qvx::log
