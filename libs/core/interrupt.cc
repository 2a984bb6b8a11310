#include "core/interrupt.h"

#include <signal.h>

#include <array>
#include <atomic>

#include <fmt/format.h>

namespace qvx {
namespace {

constexpr std::array<int, 3> kTermination = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, so it must be lock-free to be async-signal-safe.
std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::atomic<int> g_checks_off{0};

std::array<struct sigaction, kTermination.size()> g_previous{};

// Only the first signal counts: a second one (an impatient operator, a
// supervisor repeating itself) must not change what the run reports.
extern "C" void record_signal(int sig) {
  int none = 0;
  g_signal.compare_exchange_strong(none, sig, std::memory_order_relaxed);
}

}  // namespace

InterruptHandlers::InterruptHandlers() {
  g_signal.store(0, std::memory_order_relaxed);
  struct sigaction sa {};
  sa.sa_handler = record_signal;
  // SA_RESTART: a read or write in progress carries on; the check at the
  // next file operation is what stops the stage.
  sa.sa_flags = SA_RESTART;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < kTermination.size(); ++i) {
    ::sigaction(kTermination[i], nullptr, &g_previous[i]);
    if (g_previous[i].sa_handler == SIG_IGN && !(g_previous[i].sa_flags & SA_SIGINFO)) continue;
    ::sigaction(kTermination[i], &sa, nullptr);
  }
}

InterruptHandlers::~InterruptHandlers() {
  for (std::size_t i = 0; i < kTermination.size(); ++i) ::sigaction(kTermination[i], &g_previous[i], nullptr);
}

InterruptChecksOff::InterruptChecksOff() { g_checks_off.fetch_add(1, std::memory_order_relaxed); }
InterruptChecksOff::~InterruptChecksOff() { g_checks_off.fetch_sub(1, std::memory_order_relaxed); }

int interruption_signal() { return g_signal.load(std::memory_order_relaxed); }

int pending_interruption_signal() {
  const int sig = g_signal.load(std::memory_order_relaxed);
  if (sig == 0 || g_checks_off.load(std::memory_order_relaxed) > 0) return 0;
  return sig;
}

std::string interruption_text(int sig) {
  switch (sig) {
    case SIGTERM: return "interrupted by signal SIGTERM";
    case SIGINT: return "interrupted by signal SIGINT";
    case SIGHUP: return "interrupted by signal SIGHUP";
    default: return fmt::format("interrupted by signal {}", sig);
  }
}

std::optional<std::string> pending_interruption() {
  const int sig = pending_interruption_signal();
  if (sig == 0) return std::nullopt;
  return interruption_text(sig);
}

void reset_interruption() { g_signal.store(0, std::memory_order_relaxed); }

}  // namespace qvx
