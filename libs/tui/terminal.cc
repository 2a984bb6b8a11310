#include "tui/terminal.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <atomic>
#include <cstdio>

#include "tui/os_error.h"
#include "tui/screen_diff.h"

namespace qvx::tui {
namespace {

// The settings saved by enable_raw_mode. g_raw_fd is -1 while raw mode is
// off; it is set after g_saved is written, so a reader that sees the
// descriptor sees the settings too.
termios g_saved{};
std::atomic<int> g_raw_fd{-1};

constexpr std::string_view kEnterAlt = "\x1b[?1049h";
constexpr std::string_view kLeaveAlt = "\x1b[?1049l";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kClear = "\x1b[2J";

// write_all without building an error text: 0 or the errno value.
int write_all_errno(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, -1);
      continue;
    }
    return n < 0 ? errno : EIO;
  }
  return 0;
}

std::expected<void, std::string> result_of(int err) {
  if (err != 0) return std::unexpected(os_error_text(err));
  return {};
}

}  // namespace

std::expected<Size, std::string> terminal_size(int fd) {
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) != 0) return std::unexpected(os_error_text(errno));
  return Size{ws.ws_col, ws.ws_row};
}

std::expected<void, std::string> enable_raw_mode(int fd) {
  if (g_raw_fd.load(std::memory_order_acquire) >= 0) return {};
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return std::unexpected(os_error_text(errno));
  termios raw = saved;
  ::cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(fd, TCSANOW, &raw) != 0) return std::unexpected(os_error_text(errno));
  g_saved = saved;
  g_raw_fd.store(fd, std::memory_order_release);
  return {};
}

std::expected<void, std::string> disable_raw_mode() {
  int fd = g_raw_fd.exchange(-1, std::memory_order_acq_rel);
  if (fd < 0) return {};
  if (::tcsetattr(fd, TCSANOW, &g_saved) != 0) {
    int err = errno;
    g_raw_fd.store(fd, std::memory_order_release);  // still raw: a later call may try again
    return std::unexpected(os_error_text(err));
  }
  return {};
}

bool raw_mode_enabled() { return g_raw_fd.load(std::memory_order_acquire) >= 0; }

std::expected<void, std::string> enter_alternate_screen(int fd) { return result_of(write_all_errno(fd, kEnterAlt)); }

std::expected<void, std::string> leave_alternate_screen(int fd) { return result_of(write_all_errno(fd, kLeaveAlt)); }

std::expected<void, std::string> write_all(int fd, std::string_view bytes) {
  return result_of(write_all_errno(fd, bytes));
}

std::expected<Terminal, std::string> Terminal::open(int fd) {
  auto size = terminal_size(fd);
  if (!size) return std::unexpected(size.error());
  return Terminal(fd, *size);
}

Terminal::Terminal(int fd, Size size)
    : fd_(fd),
      size_(size),
      buffers_{Buffer(Rect{0, 0, size.width, size.height}), Buffer(Rect{0, 0, size.width, size.height})} {}

Terminal::Terminal(Terminal&& other) noexcept
    : fd_(other.fd_),
      size_(other.size_),
      buffers_{std::move(other.buffers_[0]), std::move(other.buffers_[1])},
      back_(other.back_),
      cursor_hidden_(other.cursor_hidden_),
      cursor_(other.cursor_),
      owns_state_(std::exchange(other.owns_state_, false)),
      out_(std::move(other.out_)) {}

Terminal::~Terminal() {
  if (!owns_state_ || !cursor_hidden_) return;
  if (auto r = show_cursor(); !r) std::fprintf(stderr, "Failed to show the cursor: %s\n", r.error().c_str());
}

std::expected<void, std::string> Terminal::hide_cursor() {
  if (auto r = write_all(fd_, kHideCursor); !r) return r;
  cursor_hidden_ = true;
  return {};
}

std::expected<void, std::string> Terminal::show_cursor() {
  if (auto r = write_all(fd_, kShowCursor); !r) return r;
  cursor_hidden_ = false;
  return {};
}

std::expected<void, std::string> Terminal::set_cursor_position(Position p) {
  std::string seq;
  append_cursor_move(seq, p);
  cursor_.reset();
  if (auto r = write_all(fd_, seq); !r) return r;
  cursor_ = p;
  return {};
}

std::expected<void, std::string> Terminal::clear() {
  if (auto r = write_all(fd_, kClear); !r) return r;
  // The screen is blank now, whatever the front buffer said.
  buffers_[1 - back_].reset();
  return {};
}

std::expected<void, std::string> Terminal::resize(Size size) {
  const Rect area{0, 0, size.width, size.height};
  buffers_[0].resize(area);
  buffers_[1].resize(area);
  size_ = size;
  return clear();
}

std::expected<void, std::string> Terminal::begin_frame() {
  auto size = terminal_size(fd_);
  if (!size) return std::unexpected(size.error());
  if (*size != size_) {
    if (auto r = resize(*size); !r) return r;
  }
  buffers_[back_].reset();
  return {};
}

std::expected<void, std::string> Terminal::end_frame(const Frame& frame) {
  out_.clear();
  append_diff(out_, buffers_[1 - back_], buffers_[back_], cursor_);
  bool hide = false;
  if (const auto& want = frame.cursor()) {
    if (cursor_ != *want) append_cursor_move(out_, *want);
    cursor_ = *want;
    if (cursor_hidden_) out_ += kShowCursor;
  } else if (!cursor_hidden_) {
    out_ += kHideCursor;
    hide = true;
  }
  if (auto r = write_all(fd_, out_); !r) {
    cursor_.reset();
    return r;
  }
  if (frame.cursor()) cursor_hidden_ = false;
  if (hide) cursor_hidden_ = true;
  back_ = 1 - back_;
  return {};
}

}  // namespace qvx::tui
