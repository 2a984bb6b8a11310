#include "tui/line_gauge.h"

#include <algorithm>
#include <utility>

namespace qvx::tui {
namespace {

// Counts of bytes or files can be large; their product with the width must not overflow.
__extension__ using Wide = unsigned __int128;

}  // namespace

LineGauge LineGauge::label(Line label) const {
  LineGauge g = *this;
  g.label_ = std::move(label);
  return g;
}

LineGauge LineGauge::ratio(std::uint64_t numerator, std::uint64_t denominator) const {
  LineGauge g = *this;
  g.numerator_ = numerator;
  g.denominator_ = denominator;
  return g;
}

LineGauge LineGauge::style(Style s) const {
  LineGauge g = *this;
  g.style_ = s;
  return g;
}

LineGauge LineGauge::filled_style(Style s) const {
  LineGauge g = *this;
  g.filled_style_ = s;
  return g;
}

LineGauge LineGauge::unfilled_style(Style s) const {
  LineGauge g = *this;
  g.unfilled_style_ = s;
  return g;
}

LineGauge LineGauge::filled_symbol(std::string symbol) const {
  LineGauge g = *this;
  g.filled_symbol_ = std::move(symbol);
  return g;
}

LineGauge LineGauge::unfilled_symbol(std::string symbol) const {
  LineGauge g = *this;
  g.unfilled_symbol_ = std::move(symbol);
  return g;
}

void LineGauge::render(const Rect& rect, Buffer& buf) const {
  const Rect area = rect.intersection(buf.area());
  if (area.empty()) return;
  buf.set_style(area, style_);
  const std::uint16_t y = area.y;
  const std::uint16_t bar_start = buf.set_line(area.x, y, label_, area.width);
  const std::uint64_t width = area.right() - bar_start;
  const std::uint64_t filled =
      denominator_ == 0 ? 0
                        : static_cast<std::uint64_t>(Wide{width} * std::min(numerator_, denominator_) / denominator_);
  for (std::uint64_t i = 0; i < width; ++i) {
    auto x = static_cast<std::uint16_t>(bar_start + i);
    if (i < filled) {
      buf.set_string(x, y, filled_symbol_, filled_style_, 1);
    } else {
      buf.set_string(x, y, unfilled_symbol_, unfilled_style_, 1);
    }
  }
}

}  // namespace qvx::tui
