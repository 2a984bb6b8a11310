#define BOOST_STACKTRACE_USE_BACKTRACE
#include "app/updater/error_report.h"

#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>

#include <boost/stacktrace.hpp>
#include <fmt/format.h>

namespace qvx::updater {
namespace {

void write_stderr(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::atomic<CrashHook> g_crash_hook{nullptr};

void run_crash_hook() {
  if (CrashHook hook = g_crash_hook.load()) hook();
}

void print_backtrace() {
  std::ostringstream out;
  out << boost::stacktrace::stacktrace();
  write_stderr("\nBacktrace:\n");
  write_stderr(out.str());
}

[[noreturn]] void on_terminate() {
  run_crash_hook();
  std::string what = "unknown cause";
  if (auto e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
      what = "an exception of unknown type";
    }
  }
  write_stderr(fmt::format("The application panicked (crashed).\nMessage: {}\n", what));
  print_backtrace();
  std::abort();
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void on_fatal_signal(int sig) {
  // Symbolising is not async-signal-safe, but the process is dying anyway and
  // the backtrace is the one thing an operator can send us.
  run_crash_hook();
  char head[96];
  int n = std::snprintf(head, sizeof head, "The application crashed: signal %d (%s)\n", sig, ::strsignal(sig));
  if (n > 0) write_stderr(std::string_view(head, static_cast<std::size_t>(n)));
  print_backtrace();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

std::string render_error_report(const ErrorReport& report) {
  std::string out = fmt::format("Error: \n   0: {}\n", report.message);
  for (std::size_t i = 0; i < report.causes.size(); ++i) {
    out += fmt::format("   {}: {}\n", i + 1, report.causes[i]);
  }
  out += fmt::format("\nLocation:\n   {}:{}\n", report.location.file_name(), report.location.line());
  return out;
}

void print_error_report(const ErrorReport& report) { write_stderr(render_error_report(report)); }

CrashHook set_crash_hook(CrashHook hook) { return g_crash_hook.exchange(hook); }

std::expected<void, std::string> install_error_hooks() {
  std::set_terminate(on_terminate);
  // A stack of its own, so that a stack overflow can still be reported.
  static char alt_stack[64 * 1024];
  stack_t ss{};
  ss.ss_sp = alt_stack;
  ss.ss_size = sizeof alt_stack;
  if (::sigaltstack(&ss, nullptr) != 0) return std::unexpected(fmt::format("sigaltstack: {}", ::strerror(errno)));
  struct sigaction sa{};
  sa.sa_handler = on_fatal_signal;
  sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int sig : kFatalSignals) {
    if (::sigaction(sig, &sa, nullptr) != 0) {
      return std::unexpected(fmt::format("sigaction({}): {}", sig, ::strerror(errno)));
    }
  }
  return {};
}

}  // namespace qvx::updater
