// One frame being drawn: the buffer that widgets render into, and where the
// terminal's cursor should show.
#pragma once

#include <optional>

#include "tui/buffer.h"
#include "tui/geometry.h"

namespace qvx::tui {

// Widgets are plain values with `void render(const Rect&, Buffer&) const`
// (or, with a state, `render(const Rect&, Buffer&, State&) const`). A Frame
// over any buffer works off-screen too, so a screen can be drawn in a test
// and read back with Buffer::rows().
class Frame {
 public:
  explicit Frame(Buffer& buffer) : buffer_(&buffer) {}

  // The whole drawing area (the terminal's size when drawn by Terminal).
  Rect area() const { return buffer_->area(); }
  Buffer& buffer() { return *buffer_; }

  template <typename Widget>
  void render(const Widget& widget, const Rect& area) {
    widget.render(area, *buffer_);
  }
  template <typename Widget, typename State>
  void render(const Widget& widget, const Rect& area, State& state) {
    widget.render(area, *buffer_, state);
  }

  // Shows the cursor at `p` after the frame; without a call it is hidden.
  void set_cursor(Position p) { cursor_ = p; }
  const std::optional<Position>& cursor() const { return cursor_; }

 private:
  Buffer* buffer_;
  std::optional<Position> cursor_;
};

}  // namespace qvx::tui
