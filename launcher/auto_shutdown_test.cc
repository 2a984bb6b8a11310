#include "launcher/auto_shutdown.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher/run_claim.h"

namespace qvx::launcher {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Ended {
  int status = -1;        // exit status, -1 when it did not exit in time
  double seconds = 0;     // from the fork to the exit
  std::string errText;    // what the child wrote on standard error
};

// Runs `body` in a child process whose standard error is collected; the
// child exits with 7 if it is still alive after `body` and `linger`.
Ended inChild(const std::function<void()>& body, std::chrono::milliseconds linger) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    body();
    std::this_thread::sleep_for(linger);
    ::_exit(7);
  }
  ::close(fds[1]);
  Ended e;
  char buf[512];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    e.errText.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  e.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (WIFEXITED(status)) e.status = WEXITSTATUS(status);
  return e;
}

TEST(AutoShutdown, FiresWithItsTimestampedMessageAndStatus0) {
  const Ended e = inChild([] { scheduleAutoShutdown(300ms, "⏱️ bye"); }, 3s);
  EXPECT_EQ(e.status, 0);
  EXPECT_GE(e.seconds, 0.29);
  EXPECT_LT(e.seconds, 1.5);
  EXPECT_THAT(e.errText, ::testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ⏱️ bye\n"));
}

TEST(AutoShutdown, ASecondArmingStartsTheDelayAgain) {
  const Ended e = inChild(
      [] {
        scheduleAutoShutdown(600ms, "first");
        std::this_thread::sleep_for(300ms);
        scheduleAutoShutdown(600ms, "second");
      },
      3s);
  EXPECT_EQ(e.status, 0);
  EXPECT_GE(e.seconds, 0.89);
  EXPECT_THAT(e.errText, ::testing::EndsWith(" second\n"));
  EXPECT_THAT(e.errText, ::testing::Not(::testing::HasSubstr("first")));
}

TEST(AutoShutdown, CancelledTimerNeverFires) {
  const Ended e = inChild(
      [] {
        scheduleAutoShutdown(200ms, "never");
        cancelAutoShutdown();
        cancelAutoShutdown();  // nothing pending: no effect
      },
      600ms);
  EXPECT_EQ(e.status, 7);
  EXPECT_EQ(e.errText, "");
}

// A run that begins just as the timer comes due has the launcher: the
// timer does not end it with the services stopped.
TEST(AutoShutdown, NoShutdownWhileARunHoldsTheLauncher) {
  const Ended e = inChild(
      [] {
        auto run = claimUpdateRun();
        if (!run) ::_exit(8);
        scheduleAutoShutdown(100ms, "during the run");
        std::this_thread::sleep_for(400ms);
      },
      0ms);
  EXPECT_EQ(e.status, 7);
  EXPECT_EQ(e.errText, "");
}

}  // namespace
}  // namespace qvx::launcher
