#include "core/prompt.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/io_error.h"

namespace qvx {
namespace {

constexpr std::string_view kPrompt = "Enter database password: ";

// What the child saw: the prompt's answer and the terminal's local flags
// before and after the call.
struct Report {
  std::optional<std::string> answer;
  tcflag_t lflag_before = 0;
  tcflag_t lflag_after = 0;
  bool handler_ran = false;
};

volatile std::sig_atomic_t g_handler_ran = 0;
extern "C" void caller_handler(int) { g_handler_ran = 1; }

void write_all(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(fd, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    s.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Runs in the child: calls the prompt and sends the report as
// present, handler, lflag_before, lflag_after, answer bytes.
[[noreturn]] void prompt_and_report(int report_fd, int tty_fd) {
  Report r;
  struct termios t {};
  if (tty_fd >= 0 && ::tcgetattr(tty_fd, &t) == 0) r.lflag_before = t.c_lflag;
  r.answer = prompt_password(kPrompt);
  if (tty_fd >= 0 && ::tcgetattr(tty_fd, &t) == 0) r.lflag_after = t.c_lflag;
  std::string msg;
  msg.push_back(r.answer ? '1' : '0');
  msg.push_back(g_handler_ran != 0 ? '1' : '0');
  msg.append(reinterpret_cast<const char*>(&r.lflag_before), sizeof r.lflag_before);
  msg.append(reinterpret_cast<const char*>(&r.lflag_after), sizeof r.lflag_after);
  if (r.answer) msg += *r.answer;
  write_all(report_fd, msg);
  ::_exit(0);
}

std::string read_to_eof(int fd) {
  std::string out;
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

std::optional<Report> decode(const std::string& msg) {
  constexpr std::size_t head = 2 + 2 * sizeof(tcflag_t);
  if (msg.size() < head) return std::nullopt;
  Report r;
  r.handler_ran = msg[1] == '1';
  std::memcpy(&r.lflag_before, msg.data() + 2, sizeof(tcflag_t));
  std::memcpy(&r.lflag_after, msg.data() + 2 + sizeof(tcflag_t), sizeof(tcflag_t));
  if (msg[0] == '1') r.answer = msg.substr(head);
  return r;
}

TEST(PromptPassword, WithoutControllingTerminalGivesNothing) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0) << io_error_text(errno);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0) << io_error_text(errno);
  if (pid == 0) {
    ::close(report[0]);
    ::setsid();  // a new session has no controlling terminal
    prompt_and_report(report[1], -1);
  }
  ::close(report[1]);
  const auto r = decode(read_to_eof(report[0]));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->answer);
}

// A pseudo-terminal whose slave becomes the controlling terminal of a
// forked child that runs the prompt; the test plays the operator on the
// master side.
class PtyPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0) << io_error_text(errno);
    ASSERT_EQ(::pipe(report_), 0) << io_error_text(errno);
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {master_, slave_, report_[0], report_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // Forks the child. Its standard input is a pipe holding a decoy line, so
  // an answer read from there instead of the terminal shows.
  void start(bool catch_sigint) {
    int decoy[2];
    ASSERT_EQ(::pipe(decoy), 0);
    write_all(decoy[1], "from standard input\n");
    ::close(decoy[1]);
    pid_ = ::fork();
    ASSERT_GE(pid_, 0) << io_error_text(errno);
    if (pid_ == 0) {
      ::close(master_);
      ::close(report_[0]);
      ::dup2(decoy[0], STDIN_FILENO);
      if (catch_sigint) {
        struct sigaction sa {};
        sa.sa_handler = caller_handler;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, nullptr);
      }
      if (::setsid() < 0 || ::ioctl(slave_, TIOCSCTTY, 0) != 0) ::_exit(3);
      prompt_and_report(report_[1], slave_);
    }
    ::close(decoy[0]);
    ::close(report_[1]);
    report_[1] = -1;
  }

  // Reads the master until `needle` has appeared or five seconds passed.
  std::string read_until(std::string_view needle) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_.find(needle) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      drain(100);
    }
    return output_;
  }

  // Appends whatever the master delivers within `timeout_ms`.
  void drain(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    while (::poll(&p, 1, timeout_ms) > 0 && (p.revents & POLLIN) != 0) {
      char buf[256];
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return;
      output_.append(buf, static_cast<std::size_t>(n));
      timeout_ms = 50;
    }
  }

  bool echo_on() const {
    struct termios t {};
    return ::tcgetattr(slave_, &t) == 0 && (t.c_lflag & ECHO) != 0;
  }

  int wait_child() {
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return status;
  }

  Report finish() {
    const std::string msg = read_to_eof(report_[0]);
    const int status = wait_child();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    drain(50);
    auto r = decode(msg);
    EXPECT_TRUE(r.has_value()) << "no report from the child";
    return r.value_or(Report{});
  }

  // What the terminal showed after the prompt text.
  std::string after_prompt() const {
    const auto at = output_.find(kPrompt);
    return at == std::string::npos ? output_ : output_.substr(at + kPrompt.size());
  }

  int master_ = -1, slave_ = -1;
  int report_[2] = {-1, -1};
  pid_t pid_ = -1;
  std::string output_;
};

struct Typed {
  const char* name;
  std::string input;
  std::optional<std::string> answer;
  bool keep_cr = false;  // ICRNL off, so a typed "\r" reaches the prompt
};

TEST_F(PtyPrompt, ReadsOneHiddenLineFromTheTerminal) {
  const Typed cases[] = {
      {"plain", "s3cr:t@\n", "s3cr:t@"},
      {"empty line", "\n", ""},
      {"blanks kept", " a b\tc \n", " a b\tc "},
      {"line end with CR", "pw\r\n", "pw", true},
      {"only the first line", "one\ntwo\n", "one"},
      {"end of input after text", "ab\x04\x04", "ab"},
      {"end of input at once", "\x04", std::nullopt},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    output_.clear();
    SetUp();
    struct termios t {};
    ASSERT_EQ(::tcgetattr(slave_, &t), 0);
    t.c_lflag |= ECHO | ICANON;
    t.c_cc[VEOF] = 0x04;
    if (c.keep_cr) t.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    ASSERT_EQ(::tcsetattr(slave_, TCSANOW, &t), 0);

    start(false);
    ASSERT_NE(read_until(kPrompt).find(kPrompt), std::string::npos) << "prompt not shown: " << output_;
    EXPECT_FALSE(echo_on()) << "echo is on while the prompt reads";
    write_all(master_, c.input);
    const Report r = finish();

    EXPECT_EQ(r.answer, c.answer);
    EXPECT_NE(r.lflag_before & ECHO, 0u);
    EXPECT_EQ(r.lflag_after, r.lflag_before) << "terminal not restored";
    // Nothing typed is shown; the answer's line end is.
    EXPECT_EQ(after_prompt(), "\r\n");
  }
}

TEST_F(PtyPrompt, InterruptedInputGivesNothingAndRestoresTheTerminal) {
  start(true);
  ASSERT_NE(read_until(kPrompt).find(kPrompt), std::string::npos);
  write_all(master_, "half");
  ASSERT_EQ(::kill(pid_, SIGINT), 0);
  const Report r = finish();
  EXPECT_FALSE(r.answer);
  EXPECT_TRUE(r.handler_ran) << "the caller's handler did not get the signal";
  EXPECT_EQ(r.lflag_after, r.lflag_before);
  EXPECT_EQ(after_prompt().find("half"), std::string::npos);
}

TEST_F(PtyPrompt, DefaultInterruptEndsTheProcessWithEchoBackOn) {
  start(false);
  ASSERT_NE(read_until(kPrompt).find(kPrompt), std::string::npos);
  ASSERT_FALSE(echo_on());
  ASSERT_EQ(::kill(pid_, SIGINT), 0);
  const int status = wait_child();
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(echo_on());
}

}  // namespace
}  // namespace qvx
