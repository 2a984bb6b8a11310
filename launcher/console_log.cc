#include "launcher/console_log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace qvx::launcher {

void logLine(std::string_view message) {
  static std::mutex mutex;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string line = fmt::format("{:%Y/%m/%d %H:%M:%S} {}\n", local, message);
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::string fmtWarn(std::string_view message) { return fmt::format("WARN {}", message); }

void fatal(std::string_view message) {
  logLine(message);
  exitProcess(1);
}

void exitProcess(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  // Request tasks and timers may still run: no destructors, no handlers.
  std::_Exit(status);
}

}  // namespace qvx::launcher
