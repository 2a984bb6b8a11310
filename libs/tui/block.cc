#include "tui/block.h"

#include <utility>

namespace qvx::tui {

Block Block::borders(Borders sides) const {
  Block b = *this;
  b.borders_ = sides;
  return b;
}

Block Block::title(Line title) const {
  Block b = *this;
  b.title_ = std::move(title);
  return b;
}

Block Block::style(Style s) const {
  Block b = *this;
  b.style_ = s;
  return b;
}

Block Block::border_style(Style s) const {
  Block b = *this;
  b.border_style_ = s;
  return b;
}

Rect Block::inner(const Rect& area) const {
  int x = area.x, y = area.y, w = area.width, h = area.height;
  if (has(borders_, Borders::Left) && w > 0) ++x, --w;
  if (has(borders_, Borders::Right) && w > 0) --w;
  if ((has(borders_, Borders::Top) || title_) && h > 0) ++y, --h;
  if (has(borders_, Borders::Bottom) && h > 0) --h;
  return Rect{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(w),
              static_cast<std::uint16_t>(h)};
}

void Block::render(const Rect& rect, Buffer& buf) const {
  const Rect area = rect.intersection(buf.area());
  if (area.empty()) return;
  buf.set_style(area, style_);
  const bool top = has(borders_, Borders::Top), bottom = has(borders_, Borders::Bottom);
  const bool left = has(borders_, Borders::Left), right = has(borders_, Borders::Right);
  const std::uint16_t l = area.left(), r = static_cast<std::uint16_t>(area.right() - 1);
  const std::uint16_t t = area.top(), b = static_cast<std::uint16_t>(area.bottom() - 1);
  auto put = [&](std::uint16_t x, std::uint16_t y, const char* s) { buf.set_string(x, y, s, border_style_, 1); };
  if (top) {
    for (std::uint16_t x = l; x <= r; ++x) put(x, t, "─");
  }
  if (bottom) {
    for (std::uint16_t x = l; x <= r; ++x) put(x, b, "─");
  }
  if (left) {
    for (std::uint16_t y = t; y <= b; ++y) put(l, y, "│");
  }
  if (right) {
    for (std::uint16_t y = t; y <= b; ++y) put(r, y, "│");
  }
  if (top && left) put(l, t, "┌");
  if (top && right) put(r, t, "┐");
  if (bottom && left) put(l, b, "└");
  if (bottom && right) put(r, b, "┘");
  if (title_) {
    int x = l + (left ? 1 : 0);
    int end = area.right() - (right ? 1 : 0);
    if (x < end) buf.set_line(static_cast<std::uint16_t>(x), t, *title_, static_cast<std::uint16_t>(end - x));
  }
}

}  // namespace qvx::tui
