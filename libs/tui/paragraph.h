// Lines of styled text in an area, cut at its right edge (never wrapped).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tui/block.h"
#include "tui/buffer.h"
#include "tui/geometry.h"
#include "tui/style.h"
#include "tui/text.h"

namespace qvx::tui {

// `style` covers the whole area (block included) before anything is drawn,
// so lines and spans that name no colour take it. With a block the lines go
// inside it. Line `scroll` is the top row (0 = the first line); lines beyond
// the area's height are not drawn.
class Paragraph {
 public:
  explicit Paragraph(std::vector<Line> lines);

  Paragraph block(Block b) const;
  Paragraph style(Style s) const;
  Paragraph scroll(std::uint16_t first_line) const;

  void render(const Rect& area, Buffer& buf) const;

 private:
  std::vector<Line> lines_;
  std::optional<Block> block_;
  Style style_;
  std::uint16_t scroll_ = 0;
};

}  // namespace qvx::tui
