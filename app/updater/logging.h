// Logging set-up for the updater: the daily log file, and in headless mode
// the console and the progress bars on standard error.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "log/async_writer.h"
#include "log/level.h"
#include "log/pane_layer.h"

namespace qvx::updater {

// The file's filter level from the -v and -q counts: verbose − quiet of 0 is
// info, each step up one level more verbose (trace at 2), each step down one
// less (off at −3).
log::LevelFilter verbosity_level(std::uint8_t verbose, std::uint8_t quiet);

enum class LogMode { Headless, TerminalUi };

class FileTarget;

// Holds the log writer thread. release() (or destruction) writes every
// queued line to the file, then stops the thread. In terminal-UI mode it
// also holds the log pane's lines.
class LoggingGuard {
 public:
  LoggingGuard(log::WriterGuard writer, std::shared_ptr<FileTarget> file, std::shared_ptr<log::PaneBuffer> pane)
      : writer_(std::move(writer)), file_(std::move(file)), pane_(std::move(pane)) {}
  void release() { writer_.release(); }

  // The lines the log pane shows; null in headless mode.
  const std::shared_ptr<log::PaneBuffer>& pane() const { return pane_; }

  // Makes the log file's lines go to today's file in `dir` from now on:
  // creates the directory with its parents and opens the file, failing as
  // the set-up does ("Failed to create log directory: ...", "Failed to
  // initialize log directory: ..."), in which case the lines keep going to
  // the file they went to. Safe to call from any thread; the function stays
  // usable after the guard is gone.
  std::function<std::expected<void, std::string>(const std::string& dir)> file_mover() const;

 private:
  log::WriterGuard writer_;
  std::shared_ptr<FileTarget> file_;
  std::shared_ptr<log::PaneBuffer> pane_;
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
// info and the progress bars; in terminal-UI mode instead the log pane's
// layer at `level`. In terminal-UI mode nothing of logging writes to
// standard error once it is set up: the file's notices go to the pane.
std::expected<LoggingGuard, LoggingError> setup_logging(log::LevelFilter level,
                                                        const std::optional<std::string>& log_dir, LogMode mode);

}  // namespace qvx::updater
