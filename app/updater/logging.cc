#include "app/updater/logging.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

}  // namespace

std::expected<LoggingGuard, LoggingError> setup_logging(log::LevelFilter level,
                                                        const std::optional<std::string>& log_dir, LogMode mode) {
  const fs::path dir = log_dir ? fs::path(*log_dir) : fs::path("./logs");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return std::unexpected(LoggingError{fmt::format("Failed to create log directory: {}", io_error_text(ec))});

  log::RollingFileOptions options;
  options.directory = dir;
  auto file = log::RollingFile::open(std::move(options));
  if (!file) return std::unexpected(LoggingError{fmt::format("Failed to initialize log directory: {}", file.error())});

  auto writer = log::AsyncWriter::start(std::shared_ptr<log::LineSink>(std::move(*file)));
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
  // The file's writer is released after the console; each writes what it
  // holds first.
  guard.adopt(std::move(writer->guard));
  if (auto r = log::install(registry); !r) return std::unexpected(LoggingError{r.error(), true});
  if (console) log::flush_console_on_crash(console);
  return LoggingGuard(std::move(guard));
}

}  // namespace qvx::updater
