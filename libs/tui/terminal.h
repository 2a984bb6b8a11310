// The terminal: raw mode, the alternate screen, the cursor, the size, and a
// double-buffered frame writer, all on one file descriptor (standard output
// unless told otherwise, so that tests can drive a pty). Errors are the
// system's text, "{} (os error {})".
#pragma once

#include <unistd.h>

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tui/buffer.h"
#include "tui/frame.h"
#include "tui/geometry.h"

namespace qvx::tui {

// The size of the terminal on `fd` (TIOCGWINSZ). Fails when fd is not a
// terminal or its size cannot be read.
std::expected<Size, std::string> terminal_size(int fd = STDOUT_FILENO);

// Raw mode, process-wide as the terminal's settings are: enable saves the
// settings of the terminal on `fd` and switches off echo, line editing,
// signal keys, flow control and output processing, with reads returning
// each byte as it comes. Enabling while enabled changes nothing.
std::expected<void, std::string> enable_raw_mode(int fd = STDOUT_FILENO);
// Restores the settings that enable_raw_mode saved; nothing when raw mode is
// off. On success it allocates and locks nothing, so a crash handler may
// call it.
std::expected<void, std::string> disable_raw_mode();
bool raw_mode_enabled();

// Writes "ESC [ ? 1049 h" (enter) or "ESC [ ? 1049 l" (leave). Like
// disable_raw_mode, leaving allocates nothing on success.
std::expected<void, std::string> enter_alternate_screen(int fd = STDOUT_FILENO);
std::expected<void, std::string> leave_alternate_screen(int fd = STDOUT_FILENO);

// Writes all of `bytes` to fd, through interrupted and partial writes.
std::expected<void, std::string> write_all(int fd, std::string_view bytes);

// A full-screen terminal on a descriptor it does not own, with a front
// buffer (what the screen shows) and a back buffer (the frame being drawn).
// Only draw() writes cells; it writes the cells that changed.
class Terminal {
 public:
  // Reads the terminal's size; fails, having written nothing, when it
  // cannot be read.
  static std::expected<Terminal, std::string> open(int fd = STDOUT_FILENO);

  // Shows the cursor again when it is hidden; prints "Failed to show the
  // cursor: {}" on standard error when that fails.
  ~Terminal();
  Terminal(Terminal&& other) noexcept;
  Terminal& operator=(Terminal&&) = delete;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  int fd() const { return fd_; }
  // The size of the last frame (as read by open, draw or given to resize).
  Size size() const { return size_; }

  std::expected<void, std::string> enable_raw_mode() { return tui::enable_raw_mode(fd_); }
  std::expected<void, std::string> disable_raw_mode() { return tui::disable_raw_mode(); }
  std::expected<void, std::string> enter_alternate_screen() { return tui::enter_alternate_screen(fd_); }
  std::expected<void, std::string> leave_alternate_screen() { return tui::leave_alternate_screen(fd_); }
  // "ESC [ ? 25 l" and "ESC [ ? 25 h".
  std::expected<void, std::string> hide_cursor();
  std::expected<void, std::string> show_cursor();
  std::expected<void, std::string> set_cursor_position(Position p);
  // Clears the screen ("ESC [ 2 J"); the next frame is drawn in full.
  std::expected<void, std::string> clear();
  // Takes a new size: both buffers are resized and the screen cleared, so
  // the next frame is drawn in full. draw() does this itself when the size
  // it reads has changed.
  std::expected<void, std::string> resize(Size size);

  // Draws one frame: reads the size (resizing on a change), clears the back
  // buffer, lets `render(Frame&)` fill it, writes the cells that differ from
  // the front buffer, shows the cursor where the frame set it or hides it,
  // and swaps the buffers. Fails when the size cannot be read or writing
  // fails.
  template <typename Render>
  std::expected<void, std::string> draw(Render&& render) {
    if (auto r = begin_frame(); !r) return r;
    Frame frame(buffers_[back_]);
    std::forward<Render>(render)(frame);
    return end_frame(frame);
  }

  // What the screen shows after the last draw.
  const Buffer& front_buffer() const { return buffers_[1 - back_]; }

 private:
  explicit Terminal(int fd, Size size);
  std::expected<void, std::string> begin_frame();
  std::expected<void, std::string> end_frame(const Frame& frame);

  int fd_;
  Size size_;
  Buffer buffers_[2];
  int back_ = 0;
  bool cursor_hidden_ = false;
  std::optional<Position> cursor_;  // where the cursor stands; none when unknown
  bool owns_state_ = true;          // false once moved from
  std::string out_;                 // reused for each frame's bytes
};

}  // namespace qvx::tui
