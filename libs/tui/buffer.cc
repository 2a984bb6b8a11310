#include "tui/buffer.h"

#include <algorithm>

#include "tui/width.h"

namespace qvx::tui {

void Cell::set_style(const Style& style) {
  if (style.fg) fg = *style.fg;
  if (style.bg) bg = *style.bg;
  modifier = (modifier & ~style.sub) | style.add;
}

Buffer::Buffer(Rect area) : area_(area), cells_(area.area()) {}

void Buffer::reset() { std::ranges::fill(cells_, Cell{}); }

void Buffer::resize(Rect area) {
  area_ = area;
  cells_.assign(area.area(), Cell{});
}

void Buffer::claim(std::uint16_t x, std::uint16_t y) {
  if (at(x, y).covered() && x > area_.x) at(x - 1, y).symbol = " ";
  if (x + 1 < area_.right() && at(x + 1, y).covered()) at(x + 1, y).symbol = " ";
}

std::uint16_t Buffer::set_string(std::uint16_t x, std::uint16_t y, std::string_view text, const Style& style,
                                 std::uint16_t max_width) {
  if (y < area_.y || y >= area_.bottom() || x < area_.x || x >= area_.right()) return x;
  const std::uint16_t limit = static_cast<std::uint16_t>(std::min<int>(area_.right(), x + max_width));
  std::uint16_t col = x;
  std::string symbol;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = next_code_point(text, i);
    int w = code_point_width(cp);
    if (w == 0) continue;
    if (col + w > limit) break;
    symbol.clear();
    append_utf8(symbol, cp);
    claim(col, y);
    if (w == 2) claim(col + 1, y);
    Cell& c = at(col, y);
    c.symbol = symbol;
    c.set_style(style);
    if (w == 2) {
      Cell& rest = at(col + 1, y);
      rest.symbol.clear();
      rest.set_style(style);
    }
    col = static_cast<std::uint16_t>(col + w);
  }
  return col;
}

std::uint16_t Buffer::set_line(std::uint16_t x, std::uint16_t y, const Line& line, std::uint16_t max_width) {
  std::uint16_t col = x;
  const int end = std::min<int>(0xffff, x + max_width);
  for (const Span& span : line.spans) {
    if (col >= end) break;
    col = set_string(col, y, span.content, line.style.patch(span.style), static_cast<std::uint16_t>(end - col));
  }
  return col;
}

void Buffer::set_style(const Rect& rect, const Style& style) {
  Rect r = rect.intersection(area_);
  for (std::uint16_t y = r.y; y < r.bottom(); ++y) {
    for (std::uint16_t x = r.x; x < r.right(); ++x) at(x, y).set_style(style);
  }
}

std::string Buffer::row_text(std::uint16_t y) const {
  std::string out;
  for (std::uint16_t x = area_.x; x < area_.right(); ++x) out += at(x, y).symbol;
  return out;
}

std::vector<std::string> Buffer::rows() const {
  std::vector<std::string> out;
  for (std::uint16_t y = area_.y; y < area_.bottom(); ++y) out.push_back(row_text(y));
  return out;
}

}  // namespace qvx::tui
