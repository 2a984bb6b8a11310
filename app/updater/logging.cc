#include "app/updater/logging.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <span>

#include <fmt/format.h>

#include "core/io_error.h"
#include "log/console_crash.h"
#include "log/filter.h"
#include "log/format_layer.h"
#include "log/line_format.h"
#include "log/progress_bars.h"
#include "log/registry.h"
#include "log/rolling_file.h"

namespace qvx::updater {
namespace fs = std::filesystem;

log::LevelFilter verbosity_level(std::uint8_t verbose, std::uint8_t quiet) {
  int d = static_cast<int>(verbose) - static_cast<int>(quiet);
  if (d <= -3) return log::LevelFilter::Off;
  if (d == -2) return log::LevelFilter::Error;
  if (d == -1) return log::LevelFilter::Warn;
  if (d == 0) return log::LevelFilter::Info;
  if (d == 1) return log::LevelFilter::Debug;
  return log::LevelFilter::Trace;
}

namespace {

// The file's filter: the verbosity level as default, then the directives of
// QVX_LOG; a directive that does not parse is skipped with a notice.
log::Filter file_filter(log::LevelFilter level) {
  log::Filter filter(level);
  const char* env = std::getenv(kLogFilterEnv);
  if (!env || !*env) return filter;
  auto parsed = log::parse_directives(env);
  for (auto& d : parsed.directives) filter.add(std::move(d));
  for (const auto& bad : parsed.rejected) {
    std::fprintf(stderr, "ignoring `%s` in %s: not a level or target=level directive\n", bad.c_str(),
                 kLogFilterEnv);
  }
  return filter;
}

// Where the notice of a daily file that cannot be switched or pruned goes:
// standard error, or the log pane while the terminal UI owns the screen.
using Notice = std::function<void(std::string_view)>;

Notice pane_notice(std::shared_ptr<log::PaneBuffer> pane) {
  return [pane = std::move(pane)](std::string_view text) {
    log::PaneLine line{log::Level::Warn, {}};
    log::format_pane_time(line.text, std::chrono::system_clock::now());
    line.text += " WARN  log: ";
    line.text += text;
    pane->push(std::move(line));
  };
}

std::expected<std::unique_ptr<log::RollingFile>, LoggingError> open_file(const fs::path& dir, const Notice& notice) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return std::unexpected(LoggingError{fmt::format("Failed to create log directory: {}", io_error_text(ec))});
  log::RollingFileOptions options;
  options.directory = dir;
  options.notice = notice;
  auto file = log::RollingFile::open(std::move(options));
  if (!file) return std::unexpected(LoggingError{fmt::format("Failed to initialize log directory: {}", file.error())});
  return std::move(*file);
}

}  // namespace

// The writer thread's target: the daily file, which can be exchanged for one
// in another directory while lines are being written.
class FileTarget : public log::LineSink {
 public:
  FileTarget(std::unique_ptr<log::RollingFile> file, Notice notice)
      : file_(std::move(file)), notice_(std::move(notice)) {}

  void write_line(std::string_view line) override {
    std::lock_guard lock(mu_);
    file_->write_line(line);
  }

  // A batch goes to the file as one, which writes each day's lines at once.
  void write_lines(std::string_view text, std::span<const std::size_t> ends) override {
    std::lock_guard lock(mu_);
    file_->write_lines(text, ends);
  }

  std::expected<void, std::string> move_to(const fs::path& dir) {
    auto file = open_file(dir, notice_);
    if (!file) return std::unexpected(std::move(file.error().message));
    std::lock_guard lock(mu_);
    file_ = std::move(*file);
    return {};
  }

 private:
  std::mutex mu_;
  std::unique_ptr<log::RollingFile> file_;  // guarded by mu_
  const Notice notice_;
};

std::function<std::expected<void, std::string>(const std::string&)> LoggingGuard::file_mover() const {
  return [file = file_](const std::string& dir) { return file->move_to(fs::path(dir)); };
}

std::expected<LoggingGuard, LoggingError> setup_logging(log::LevelFilter level,
                                                        const std::optional<std::string>& log_dir, LogMode mode) {
  const fs::path dir = log_dir ? fs::path(*log_dir) : fs::path("./logs");
  std::shared_ptr<log::PaneBuffer> pane;
  Notice notice;
  if (mode == LogMode::TerminalUi) {
    pane = std::make_shared<log::PaneBuffer>();
    notice = pane_notice(pane);
  }
  auto file = open_file(dir, notice);
  if (!file) return std::unexpected(std::move(file.error()));
  auto target = std::make_shared<FileTarget>(std::move(*file), notice);

  auto writer = log::AsyncWriter::start(target);
  if (!writer) return std::unexpected(LoggingError{fmt::format("Failed to start the log writer thread: {}", writer.error())});

  auto registry = std::make_shared<log::Registry>();
  registry->add(std::make_shared<log::FormatLayer>(writer->writer, log::file_style()), file_filter(level));
  log::WriterGuard guard;
  std::shared_ptr<log::ProgressBarsLayer> console;
  if (mode == LogMode::Headless) {
    // The console layer prints the lines above its bars, formatted and
    // written on its own thread; it shows everything at info and above,
    // whatever -v and -q say.
    log::ConsoleOptions options;
    options.fd = 2;
    options.event_style = log::console_style_from_env();
    console = std::make_shared<log::ProgressBarsLayer>(std::move(options));
    registry->add(console, log::Filter(log::LevelFilter::Info));
    guard = log::WriterGuard([console] { console->release(); });
  }
  if (mode == LogMode::TerminalUi) {
    auto layer = log::PaneLayer::start(pane);
    if (!layer) return std::unexpected(LoggingError{layer.error()});
    registry->add(std::move(*layer), log::Filter(level));
  }
  // The file's writer is released after the console; each writes what it
  // holds first.
  guard.adopt(std::move(writer->guard));
  if (auto r = log::install(registry); !r) return std::unexpected(LoggingError{r.error(), true});
  if (console) log::flush_console_on_crash(console);
  return LoggingGuard(std::move(guard), std::move(target), std::move(pane));
}

}  // namespace qvx::updater
