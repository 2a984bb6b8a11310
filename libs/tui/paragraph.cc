#include "tui/paragraph.h"

#include <utility>

namespace qvx::tui {

Paragraph::Paragraph(std::vector<Line> lines) : lines_(std::move(lines)) {}

Paragraph Paragraph::block(Block b) const {
  Paragraph p = *this;
  p.block_ = std::move(b);
  return p;
}

Paragraph Paragraph::style(Style s) const {
  Paragraph p = *this;
  p.style_ = s;
  return p;
}

Paragraph Paragraph::scroll(std::uint16_t first_line) const {
  Paragraph p = *this;
  p.scroll_ = first_line;
  return p;
}

void Paragraph::render(const Rect& rect, Buffer& buf) const {
  const Rect area = rect.intersection(buf.area());
  if (area.empty()) return;
  buf.set_style(area, style_);
  Rect inner = area;
  if (block_) {
    block_->render(area, buf);
    inner = block_->inner(area);
  }
  for (std::uint16_t row = 0; row < inner.height; ++row) {
    std::size_t i = std::size_t{scroll_} + row;
    if (i >= lines_.size()) break;
    buf.set_line(inner.x, static_cast<std::uint16_t>(inner.y + row), lines_[i], inner.width);
  }
}

}  // namespace qvx::tui
