#include "log/console_crash.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include <fmt/format.h>

#include "log/line_format.h"
#include "log/log.h"
#include "log/registry.h"

namespace qvx::log {
namespace {

constexpr int kLines = 500;

// The program's own crash reports, as app/updater installs them before the
// console: a line on the console's descriptor, then the end of the process.
int g_report_fd = -1;

void report(std::string_view text) { [[maybe_unused]] ssize_t n = ::write(g_report_fd, text.data(), text.size()); }

void report_signal(int sig) {
  report(fmt::format("report: signal {}\n", sig));
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

[[noreturn]] void report_terminate() {
  report("report: terminate\n");
  std::abort();
}

struct Crashed {
  std::string output;  // what reached the descriptor, in order
  int signal = 0;      // the signal that ended the child, 0 if none
};

// Runs, in a child process, a console on a pipe behind the crash handlers,
// logs kLines events and then `crash`.
Crashed crash_child(const std::function<void()>& crash) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    g_report_fd = fds[1];
    struct sigaction sa{};
    sa.sa_handler = report_signal;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGSEGV, &sa, nullptr);
    std::set_terminate(report_terminate);

    ConsoleOptions options;
    options.fd = fds[1];
    options.mode = TerminalMode::Off;
    options.event_style = file_style();
    auto console = std::make_shared<ProgressBarsLayer>(std::move(options));
    flush_console_on_crash(console);
    auto registry = std::make_shared<Registry>();
    registry->add(console, Filter(LevelFilter::Info));
    ScopedRegistry scope(registry);
    for (int i = 0; i < kLines; ++i) info("engine", "before the crash", {{"i", i}});
    crash();
    ::_exit(0);
  }
  ::close(fds[1]);
  Crashed result;
  char buf[4096];
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) {
      ADD_FAILURE() << "the child hangs";
      ::kill(pid, SIGKILL);
      break;
    }
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    result.output.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

TEST(ConsoleCrash, TheLoggedLinesComeBeforeTheCrashReport) {
  struct Case {
    const char* name;
    std::function<void()> crash;
    std::string report;
    int signal;
  };
  const Case cases[] = {
      {"fatal signal", [] { ::raise(SIGSEGV); }, "report: signal 11\n", SIGSEGV},
      // The report handler aborts, and SIGABRT passes our handler too.
      {"std::terminate", [] { std::terminate(); }, "report: terminate\n", SIGABRT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Crashed crashed = crash_child(c.crash);
    EXPECT_EQ(crashed.signal, c.signal);
    ASSERT_TRUE(crashed.output.ends_with(c.report)) << crashed.output.substr(crashed.output.size() - 200);
    const std::string lines = crashed.output.substr(0, crashed.output.size() - c.report.size());
    std::size_t at = 0;
    for (int i = 0; i < kLines; ++i) {
      const std::size_t end = lines.find('\n', at);
      ASSERT_NE(end, std::string::npos) << "line " << i << " missing";
      ASSERT_TRUE(lines.substr(at, end - at).ends_with(fmt::format(" INFO before the crash i={}", i)))
          << lines.substr(at, end - at);
      at = end + 1;
    }
    EXPECT_EQ(at, lines.size()) << "nothing but the lines before the report";
  }
}

}  // namespace
}  // namespace qvx::log
