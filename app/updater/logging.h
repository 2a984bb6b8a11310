// Logging set-up for the updater: the daily log file, and in headless mode
// the console and the progress bars on standard error.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "log/async_writer.h"
#include "log/level.h"

namespace qvx::updater {

// The file's filter level from the -v and -q counts: verbose − quiet of 0 is
// info, each step up one level more verbose (trace at 2), each step down one
// less (off at −3).
log::LevelFilter verbosity_level(std::uint8_t verbose, std::uint8_t quiet);

enum class LogMode { Headless, TerminalUi };

// Holds the log writer thread. release() (or destruction) writes every
// queued line to the file, then stops the thread.
class LoggingGuard {
 public:
  explicit LoggingGuard(log::WriterGuard writer) : writer_(std::move(writer)) {}
  void release() { writer_.release(); }

 private:
  log::WriterGuard writer_;
};

// Why the set-up failed: the text for standard error, and whether it is an
// error of the logger's installation (reported as an error report) rather
// than of the log directory or the writer.
struct LoggingError {
  std::string message;
  bool install_failed = false;
};

// The name of the environment variable holding the file's filter directives.
inline constexpr const char* kLogFilterEnv = "QVX_LOG";

// Creates the log directory ("./logs" when unset), opens the daily file
// behind the background writer and installs the process-wide logger: the
// file layer (filter from `level` and QVX_LOG) and, headless, the console at
// info and the progress bars.
std::expected<LoggingGuard, LoggingError> setup_logging(log::LevelFilter level,
                                                        const std::optional<std::string>& log_dir, LogMode mode);

}  // namespace qvx::updater
