// The cell grid: one frame of the screen, or of an off-screen area in tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tui/geometry.h"
#include "tui/style.h"
#include "tui/text.h"

namespace qvx::tui {

// One cell: the UTF-8 of one code point and its colours and attributes. The
// cell right of a two-column character holds an empty symbol: it is covered
// by that character and never written on its own.
struct Cell {
  std::string symbol = " ";
  Color fg = Color::Default;
  Color bg = Color::Default;
  Modifier modifier = Modifier::None;

  // Lays a style over the cell (what the style does not name stays).
  void set_style(const Style& style);
  bool covered() const { return symbol.empty(); }
  bool operator==(const Cell&) const = default;
};

// A rectangle of cells, blank (a space in default colours) unless written.
// Coordinates are absolute: the top-left cell is (area().x, area().y).
class Buffer {
 public:
  explicit Buffer(Rect area = {});

  const Rect& area() const { return area_; }
  // The cell at (x, y); requires the position to lie inside area().
  Cell& at(std::uint16_t x, std::uint16_t y) { return cells_[index(x, y)]; }
  const Cell& at(std::uint16_t x, std::uint16_t y) const { return cells_[index(x, y)]; }

  // Makes every cell blank.
  void reset();
  // Takes a new area; every cell is blank.
  void resize(Rect area);

  // Writes text from (x, y) rightwards, at most `max_width` columns and never
  // past the area's right edge, laying `style` over each cell written.
  // Control characters are skipped; a two-column character that does not
  // fit whole ends the text. A character written over half of a two-column
  // one blanks the other half. Returns the column after the last cell
  // written (x when nothing was, or when y lies outside the area).
  std::uint16_t set_string(std::uint16_t x, std::uint16_t y, std::string_view text, const Style& style,
                           std::uint16_t max_width = 0xffff);
  // The same for a line: each span in its style laid over the line's.
  std::uint16_t set_line(std::uint16_t x, std::uint16_t y, const Line& line, std::uint16_t max_width = 0xffff);
  // Lays a style over every cell of `rect` that lies inside the area.
  void set_style(const Rect& rect, const Style& style);

  // The symbols of one row, for tests: covered cells add nothing, so a row
  // reads as the text that shows on it.
  std::string row_text(std::uint16_t y) const;
  // All rows, top to bottom.
  std::vector<std::string> rows() const;

  bool operator==(const Buffer&) const = default;

 private:
  std::size_t index(std::uint16_t x, std::uint16_t y) const {
    return std::size_t{static_cast<std::uint16_t>(y - area_.y)} * area_.width + static_cast<std::uint16_t>(x - area_.x);
  }
  // Prepares cell (x, y) for a new symbol: a two-column character that the
  // write cuts in half leaves a blank in its other half.
  void claim(std::uint16_t x, std::uint16_t y);

  Rect area_;
  std::vector<Cell> cells_;
};

}  // namespace qvx::tui
