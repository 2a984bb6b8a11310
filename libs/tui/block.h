// A box around an area: borders on any of its sides and a title.
#pragma once

#include <cstdint>
#include <optional>

#include "tui/buffer.h"
#include "tui/geometry.h"
#include "tui/style.h"
#include "tui/text.h"

namespace qvx::tui {

// The sides that carry a border, as a bit set.
enum class Borders : std::uint8_t { None = 0, Top = 1, Right = 2, Bottom = 4, Left = 8, All = 15 };

constexpr Borders operator|(Borders a, Borders b) {
  return static_cast<Borders>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Borders set, Borders side) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(side)) != 0;
}

// Plain single-line borders ("─", "│" and the corners "┌┐└┘", a corner only
// where both of its sides have a border) and an optional title written on
// the top row after the corner. `style` covers the whole area, inside
// included; `border_style` is laid over it on the border cells. Built by
// chaining: Block().borders(Borders::All).style(s).
class Block {
 public:
  Block borders(Borders sides) const;
  Block title(Line title) const;
  Block style(Style s) const;
  Block border_style(Style s) const;

  // The area inside the borders; the title's row too when there is a title
  // but no top border.
  Rect inner(const Rect& area) const;
  void render(const Rect& area, Buffer& buf) const;

 private:
  Borders borders_ = Borders::None;
  std::optional<Line> title_;
  Style style_;
  Style border_style_;
};

}  // namespace qvx::tui
