#include "core/prompt.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace qvx {

namespace {

// The signals a terminal user or the system may send while the prompt
// waits. Left at their default, most of them would end or stop the process
// with echo still off, leaving the operator's shell without echo.
constexpr std::array<int, 9> kCaught = {SIGALRM, SIGHUP, SIGINT, SIGPIPE, SIGQUIT,
                                        SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU};

volatile std::sig_atomic_t g_caught[NSIG];

extern "C" void note_signal(int sig) { g_caught[sig] = 1; }

bool any_caught() {
  for (int sig : kCaught) {
    if (g_caught[sig] != 0) return true;
  }
  return false;
}

// Opened with O_NOCTTY, so a process without a controlling terminal cannot
// acquire one here by accident.
class Tty {
 public:
  Tty() : fd_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {}
  ~Tty() {
    if (fd_ >= 0) ::close(fd_);
  }
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Retries after EINTR only while no signal of ours is pending: a write is
// short and must not be what swallows the operator's interrupt.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR && !any_caught()) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// One byte at a time: the terminal may not be in canonical mode, and no
// byte after the line end may be taken from whoever reads the terminal next.
std::optional<std::string> read_line(int fd) {
  std::string line;
  for (;;) {
    if (any_caught()) return std::nullopt;
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0) return std::nullopt;  // EINTR included: the input was interrupted
    if (n == 0) {
      if (line.empty()) return std::nullopt;
      return line;
    }
    if (c == '\n') break;
    line.push_back(c);
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> prompt_password(std::string_view prompt) {
  Tty tty;
  if (tty.fd() < 0) return std::nullopt;

  for (int sig : kCaught) g_caught[sig] = 0;
  std::array<struct sigaction, kCaught.size()> previous{};
  struct sigaction catcher {};
  catcher.sa_handler = note_signal;
  sigemptyset(&catcher.sa_mask);
  catcher.sa_flags = 0;  // no SA_RESTART: a signal must end the blocking read
  for (std::size_t i = 0; i < kCaught.size(); ++i) ::sigaction(kCaught[i], &catcher, &previous[i]);

  std::optional<std::string> answer;
  struct termios saved {};
  if (::tcgetattr(tty.fd(), &saved) == 0) {
    struct termios hidden = saved;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    // TCSANOW keeps what was typed ahead of the prompt; it was echoed
    // already, but it is still the operator's answer.
    if (::tcsetattr(tty.fd(), TCSANOW, &hidden) == 0) {
      if (write_all(tty.fd(), prompt)) answer = read_line(tty.fd());
      // Restored even when a write to the terminal would fail below: the
      // operator's shell must get its echo back.
      while (::tcsetattr(tty.fd(), TCSANOW, &saved) != 0 && errno == EINTR) {
      }
      // The typed line end was not echoed; move the cursor as it would have.
      write_all(tty.fd(), "\n");
    }
  }

  for (std::size_t i = 0; i < kCaught.size(); ++i) ::sigaction(kCaught[i], &previous[i], nullptr);
  // Each caught signal now meets the disposition the process had before:
  // the default ends or stops the process with the terminal restored, a
  // handler of the caller's runs, and the answer counts as interrupted.
  bool interrupted = false;
  for (int sig : kCaught) {
    if (g_caught[sig] != 0) {
      interrupted = true;
      ::kill(::getpid(), sig);
    }
  }
  if (interrupted) return std::nullopt;
  return answer;
}

unsigned count_missing_parameters(const UpdaterConfig& config) {
  unsigned count = 0;
  if (config.package_path.empty()) ++count;
  if (config.backup_dir.empty()) ++count;
  if (config.migration_sql && !config.db_url) count += 5;
  return count;
}

}  // namespace qvx
