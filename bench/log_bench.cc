// Times the log path of the headless updater on the emitting thread.
//
// Usage: log_bench [--events N] [--log-dir DIR]   (standard error: the console)
//
// Sets up logging exactly as the headless program does (the daily log file
// behind its writer thread, and the console with its progress bars on
// standard error), then emits N INFO events with two fields, like the
// configuration merge's "appending missing property". It prints, on
// standard output, the time the emitting thread spent in those calls (wall
// clock and its own CPU time) and the time the shutdown took to write what
// was still queued. Run it with standard error sent to a file or /dev/null,
// and under `strace -c -f` to count the write calls.
#include <fmt/format.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/updater/logging.h"
#include "log/log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stdout, "log_bench: %s\n", what.c_str());
  std::exit(2);
}

double thread_cpu_ms() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  long events = 30000;
  std::optional<std::string> log_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--events" && i + 1 < argc) {
      events = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--log-dir" && i + 1 < argc) {
      log_dir = argv[++i];
    } else {
      die("usage: log_bench [--events N] [--log-dir DIR]");
    }
  }
  if (events <= 0) die("--events wants a positive count");
  if (!log_dir) {
    std::string tmpl = (fs::temp_directory_path() / "qvx-log-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) die(fmt::format("mkdtemp: {}", std::strerror(errno)));
    log_dir = tmpl;
  }

  auto logging = qvx::updater::setup_logging(qvx::log::LevelFilter::Info, log_dir, qvx::updater::LogMode::Headless);
  if (!logging) die(logging.error().message);

  const fs::path file("conf/server.properties");
  const auto start = Clock::now();
  const double cpu_start = thread_cpu_ms();
  for (long i = 0; i < events; ++i) {
    qvx::log::info("prop_patcher", "appending missing property",
                   {{"key", qvx::log::display(fmt::format("server.pool.entry{}", i))},
                    {"file", qvx::log::path(file)}});
  }
  const double emit_ms = ms_since(start);
  const double emit_cpu_ms = thread_cpu_ms() - cpu_start;

  const auto release_start = Clock::now();
  logging->release();
  const double release_ms = ms_since(release_start);

  std::fprintf(stdout, "events:                   %ld\n", events);
  std::fprintf(stdout, "emitting thread, wall:    %.1f ms (%.2f us per event)\n", emit_ms,
               emit_ms * 1e3 / static_cast<double>(events));
  std::fprintf(stdout, "emitting thread, CPU:     %.1f ms\n", emit_cpu_ms);
  std::fprintf(stdout, "shutdown (drain, join):   %.1f ms\n", release_ms);
  std::fprintf(stdout, "total:                    %.1f ms\n", emit_ms + release_ms);
  std::fprintf(stdout, "log directory:            %s\n", log_dir->c_str());
  return 0;
}
