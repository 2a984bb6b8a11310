// Positions, sizes and rectangles in terminal cells; (0, 0) is the top-left
// cell, x counts columns and y rows.
#pragma once

#include <algorithm>
#include <cstdint>

namespace qvx::tui {

struct Position {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  constexpr bool operator==(const Position&) const = default;
};

struct Size {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  constexpr bool operator==(const Size&) const = default;
};

// A rectangle of cells; right() and bottom() are one past its last column
// and row.
struct Rect {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;

  constexpr std::uint16_t left() const { return x; }
  constexpr std::uint16_t top() const { return y; }
  constexpr std::uint16_t right() const { return static_cast<std::uint16_t>(std::min(0xffff, x + width)); }
  constexpr std::uint16_t bottom() const { return static_cast<std::uint16_t>(std::min(0xffff, y + height)); }
  constexpr bool empty() const { return width == 0 || height == 0; }
  constexpr std::uint32_t area() const { return std::uint32_t{width} * height; }

  // The cells both rectangles cover (empty, at this one's corner, if none).
  constexpr Rect intersection(const Rect& o) const {
    std::uint16_t l = std::max(x, o.x), t = std::max(y, o.y);
    std::uint16_t r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (l >= r || t >= b) return Rect{x, y, 0, 0};
    return Rect{l, t, static_cast<std::uint16_t>(r - l), static_cast<std::uint16_t>(b - t)};
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace qvx::tui
