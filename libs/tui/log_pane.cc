#include "tui/log_pane.h"

#include <algorithm>
#include <utility>

namespace qvx::tui {

void LogPaneState::page_back() {
  if (!drawn_) return;
  std::uint64_t from = bottom_.value_or(drawn_bottom_);
  std::uint64_t page = std::max<std::uint16_t>(page_, 1);
  // The draw moves a bottom too far back to the end of the first page.
  bottom_ = from > page ? from - page : 0;
}

void LogPaneState::page_forward() {
  if (!bottom_) return;
  // The draw goes back to following once the bottom reaches the newest line.
  *bottom_ += std::max<std::uint16_t>(page_, 1);
}

Color level_color(log::Level level) {
  switch (level) {
    case log::Level::Error: return Color::Red;
    case log::Level::Warn: return Color::Yellow;
    case log::Level::Info: return Color::Cyan;
    case log::Level::Debug: return Color::Green;
    case log::Level::Trace: return Color::Magenta;
  }
  return Color::Default;
}

LogPane LogPane::block(Block b) const {
  LogPane p = *this;
  p.block_ = std::move(b);
  return p;
}

LogPane LogPane::style(Style s) const {
  LogPane p = *this;
  p.style_ = s;
  return p;
}

void LogPane::render(const Rect& rect, Buffer& buf, const LogPaneState& state) const {
  const Rect area = rect.intersection(buf.area());
  buf.set_style(area, style_);
  Rect inner = area;
  if (block_) {
    block_->render(area, buf);
    inner = block_->inner(area);
  }
  state.page_ = inner.height;
  lines_->read([&](std::uint64_t first, const std::deque<log::PaneLine>& lines) {
    if (lines.empty() || inner.empty()) {
      state.bottom_.reset();
      state.drawn_ = false;
      return;
    }
    const std::uint64_t newest = first + lines.size() - 1;
    // The first page's last line: a view never starts before the oldest line.
    const std::uint64_t lowest = std::min(newest, first + inner.height - 1);
    std::uint64_t bottom = newest;
    if (state.bottom_) {
      bottom = std::clamp(*state.bottom_, lowest, newest);
      if (bottom == newest) state.bottom_.reset();
      else state.bottom_ = bottom;
    }
    const std::uint64_t top = bottom + 1 >= first + inner.height ? bottom + 1 - inner.height : first;
    for (std::uint64_t seq = top; seq <= bottom; ++seq) {
      const log::PaneLine& line = lines[seq - first];
      auto y = static_cast<std::uint16_t>(inner.y + (seq - top));
      buf.set_string(inner.x, y, line.text, Style{.fg = level_color(line.level)}, inner.width);
    }
    state.drawn_bottom_ = bottom;
    state.drawn_ = true;
  });
}

}  // namespace qvx::tui
