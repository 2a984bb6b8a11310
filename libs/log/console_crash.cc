#include "log/console_crash.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace qvx::log {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Read by the handlers, so only atomics and what never changes once set.
std::atomic<ProgressBarsLayer*> g_console{nullptr};
std::mutex g_install_mu;
// Keeps g_console alive; never destroyed, so that a crash during the
// process's exit still finds it. Guarded by g_install_mu.
std::shared_ptr<ProgressBarsLayer>* g_console_owner = nullptr;
bool g_installed = false;  // guarded by g_install_mu
struct sigaction g_previous[NSIG];
std::terminate_handler g_previous_terminate = nullptr;
// The thread handling a fatal signal, 0 before one came.
std::atomic<pid_t> g_crashing{0};

void flush_console() {
  if (ProgressBarsLayer* console = g_console.load()) console->flush_for_crash(kCrashFlushTimeout);
}

// Runs the handler that was installed before ours, as its own delivery
// would have: with its settings in place (reset to the default first when
// it asked for SA_RESETHAND), with its arguments; a default disposition
// takes its course once this handler returns.
void hand_over(int sig, siginfo_t* info, void* context) {
  const struct sigaction& previous = g_previous[sig];
  struct sigaction now = previous;
  if (previous.sa_flags & SA_RESETHAND) {
    now = {};
    now.sa_handler = SIG_DFL;
  }
  ::sigaction(sig, &now, nullptr);
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(sig, info, context);
  } else if (previous.sa_handler == SIG_DFL) {
    // Pending until this handler returns, since the signal is blocked here;
    // a fault would come back anyway when the instruction runs again.
    ::raise(sig);
  } else if (previous.sa_handler != SIG_IGN) {
    previous.sa_handler(sig);
  }
}

extern "C" void on_fatal_signal(int sig, siginfo_t* info, void* context) {
  const pid_t self = ::gettid();
  pid_t first = 0;
  if (!g_crashing.compare_exchange_strong(first, self) && first != self) {
    // Another thread is reporting a crash and will end the process: this
    // one (perhaps the console thread, failing as it writes for it) waits.
    for (;;) ::pause();
  }
  // A signal raised while this thread reports (abort, say) is not flushed
  // for again.
  if (first == 0) flush_console();
  hand_over(sig, info, context);
}

[[noreturn]] void on_terminate() {
  flush_console();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void flush_console_on_crash(std::shared_ptr<ProgressBarsLayer> console) {
  std::lock_guard lock(g_install_mu);
  if (g_console_owner == nullptr) g_console_owner = new std::shared_ptr<ProgressBarsLayer>();
  g_console.store(console.get());
  *g_console_owner = std::move(console);
  if (g_installed) return;
  g_installed = true;
  g_previous_terminate = std::set_terminate(on_terminate);
  for (int sig : kFatalSignals) {
    struct sigaction previous{};
    if (::sigaction(sig, nullptr, &previous) != 0) continue;
    g_previous[sig] = previous;
    struct sigaction ours{};
    ours.sa_sigaction = on_fatal_signal;
    // On the alternate stack when the handler behind us wanted it, so that
    // a stack overflow still gets its report.
    ours.sa_flags = SA_SIGINFO | (previous.sa_flags & SA_ONSTACK);
    ours.sa_mask = previous.sa_mask;
    ::sigaction(sig, &ours, nullptr);
  }
}

}  // namespace qvx::log
