#include "launcher/auto_shutdown.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "launcher/console_log.h"
#include "launcher/run_claim.h"

namespace qvx::launcher {

namespace {

// The timer's state: each armed timer has its own generation number; it
// fires only while its number is still the current one.
std::mutex shutdownTimerMutex;
std::condition_variable shutdownTimerChanged;
std::uint64_t armedGeneration = 0;  // 0: none pending
std::uint64_t lastGeneration = 0;

}  // namespace

void scheduleAutoShutdown(std::chrono::milliseconds delay, std::string message) {
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(shutdownTimerMutex);
    generation = ++lastGeneration;
    armedGeneration = generation;
  }
  shutdownTimerChanged.notify_all();
  const auto due = std::chrono::steady_clock::now() + delay;
  std::thread([generation, due, message = std::move(message)] {
    {
      std::unique_lock lock(shutdownTimerMutex);
      const bool replaced =
          shutdownTimerChanged.wait_until(lock, due, [&] { return armedGeneration != generation; });
      if (replaced) return;
    }
    // A run that began meanwhile has the launcher; it arms the timer
    // again when it succeeds.
    if (!claimLauncherEnd()) return;
    logLine(message);
    exitProcess(0);
  }).detach();
}

void cancelAutoShutdown() {
  {
    std::lock_guard lock(shutdownTimerMutex);
    armedGeneration = 0;
  }
  shutdownTimerChanged.notify_all();
}

}  // namespace qvx::launcher
