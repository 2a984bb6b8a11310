// A one-row progress gauge: a label, then a bar of filled and unfilled cells.
#pragma once

#include <cstdint>
#include <string>

#include "tui/buffer.h"
#include "tui/geometry.h"
#include "tui/style.h"
#include "tui/text.h"

namespace qvx::tui {

// Drawn on the area's first row: the label from the left edge, and right
// after it the bar over the rest of the row, whose first
// floor(numerator × bar width / denominator) cells are `filled_symbol` in
// `filled_style` and the others `unfilled_symbol` in `unfilled_style`.
// `style` covers the area first. The ratio is a fraction of integers so that
// the count is exact (0.29 × 100 is not 29 in floating point); it is
// clamped to 1, and a denominator of 0 counts as 0. Defaults: "#" and ".".
class LineGauge {
 public:
  LineGauge label(Line label) const;
  LineGauge ratio(std::uint64_t numerator, std::uint64_t denominator) const;
  LineGauge style(Style s) const;
  LineGauge filled_style(Style s) const;
  LineGauge unfilled_style(Style s) const;
  LineGauge filled_symbol(std::string symbol) const;
  LineGauge unfilled_symbol(std::string symbol) const;

  void render(const Rect& area, Buffer& buf) const;

 private:
  Line label_;
  std::uint64_t numerator_ = 0;
  std::uint64_t denominator_ = 1;
  Style style_;
  Style filled_style_;
  Style unfilled_style_;
  std::string filled_symbol_ = "#";
  std::string unfilled_symbol_ = ".";
};

}  // namespace qvx::tui
