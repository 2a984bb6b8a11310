// A pseudo-terminal for the terminal and input tests.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qvx::tui::testing {

// A pty pair of 80 x 24: the program side (`slave`) is what the code under
// test gets as its terminal, the other side (`master`) is the test's.
struct Pty {
  int master = -1;
  int slave = -1;

  explicit Pty(unsigned short cols = 80, unsigned short rows = 24) {
    winsize ws{};
    ws.ws_col = cols;
    ws.ws_row = rows;
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) ADD_FAILURE() << "openpty failed";
  }
  ~Pty() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  // Input reaches a read of the slave byte by byte, as in raw mode.
  void make_slave_raw() const {
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
  }

  // Types bytes as the terminal's keyboard would.
  void type(std::string_view bytes) const { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

  // Everything the program side wrote, waiting until 100 ms pass without more.
  std::string output() const {
    std::string out;
    char buf[4096];
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, 100) > 0) {
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }

  void resize(unsigned short cols, unsigned short rows) const {
    winsize ws{};
    ws.ws_col = cols;
    ws.ws_row = rows;
    ::ioctl(master, TIOCSWINSZ, &ws);
  }
};

}  // namespace qvx::tui::testing
