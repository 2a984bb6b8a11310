// The constraint layout: a rectangle split into consecutive parts, top to
// bottom or left to right.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "tui/geometry.h"

namespace qvx::tui {

// How large one part wants to be.
//   Length(n)      exactly n cells
//   Min(n)         at least n cells, and grows into space left over
//   Percentage(p)  floor(p % of the whole)
//   Ratio(a, b)    floor(a / b of the whole); 0 when b is 0
//   Fill(w)        nothing of its own; takes the space left over, by weight w
struct Constraint {
  enum class Kind : std::uint8_t { Length, Min, Percentage, Ratio, Fill };
  Kind kind;
  std::uint16_t a = 0;
  std::uint16_t b = 0;

  static constexpr Constraint Length(std::uint16_t n) { return {Kind::Length, n, 0}; }
  static constexpr Constraint Min(std::uint16_t n) { return {Kind::Min, n, 0}; }
  static constexpr Constraint Percentage(std::uint16_t p) { return {Kind::Percentage, p, 0}; }
  static constexpr Constraint Ratio(std::uint16_t num, std::uint16_t den) { return {Kind::Ratio, num, den}; }
  static constexpr Constraint Fill(std::uint16_t weight = 1) { return {Kind::Fill, weight, 0}; }
};

enum class Direction : std::uint8_t { Vertical, Horizontal };

// Splits `area` into one part per constraint, in order and without gaps.
// First each part gets its own size (Length, Min, Percentage, Ratio), the
// earlier parts first: when the whole is too small the later parts are cut,
// down to 0. Space left over goes to the Fill parts by weight, or, with none,
// to the Min parts in equal shares; a remainder that does not divide goes
// one cell each to the earliest of them. With neither, it stays unused at
// the end.
std::vector<Rect> split(const Rect& area, Direction direction, std::span<const Constraint> constraints);

// split() top to bottom.
inline std::vector<Rect> vertical(const Rect& area, std::initializer_list<Constraint> constraints) {
  return split(area, Direction::Vertical, std::span<const Constraint>(constraints.begin(), constraints.size()));
}
// split() left to right.
inline std::vector<Rect> horizontal(const Rect& area, std::initializer_list<Constraint> constraints) {
  return split(area, Direction::Horizontal, std::span<const Constraint>(constraints.begin(), constraints.size()));
}

}  // namespace qvx::tui
