#include "tui/layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace qvx::tui {
namespace {

using C = Constraint;

// The sizes of the parts along the split.
std::vector<int> sizes(const std::vector<Rect>& parts, Direction d) {
  std::vector<int> out;
  for (const Rect& r : parts) out.push_back(d == Direction::Vertical ? r.height : r.width);
  return out;
}

TEST(Layout, ScreenSplits) {
  struct Case {
    const char* name;
    Direction dir;
    std::uint16_t extent;
    std::vector<Constraint> constraints;
    std::vector<int> sizes;
  };
  const std::vector<C> run_view = {C::Length(3), C::Length(8), C::Length(2), C::Min(1), C::Length(2)};
  const std::vector<C> form = {C::Length(3), C::Min(1), C::Length(2)};
  const std::vector<C> gauges = {C::Min(37), C::Length(3), C::Min(38)};
  const Case cases[] = {
      {"run view 80x24", Direction::Vertical, 24, run_view, {3, 8, 2, 9, 2}},
      {"run view 40 rows", Direction::Vertical, 40, run_view, {3, 8, 2, 25, 2}},
      {"form 24 rows", Direction::Vertical, 24, form, {3, 19, 2}},
      {"report viewer", Direction::Vertical, 24, {C::Length(1), C::Min(1)}, {1, 23}},
      {"gauges at 80 columns (78 inside)", Direction::Horizontal, 78, gauges, {37, 3, 38}},
      {"gauges one wider: the extra cell goes left", Direction::Horizontal, 79, gauges, {38, 3, 38}},
      {"gauges two wider: shared equally", Direction::Horizontal, 80, gauges, {38, 3, 39}},
      {"gauges at 120 columns", Direction::Horizontal, 118, gauges, {57, 3, 58}},
      {"too small: later parts cut", Direction::Vertical, 10, run_view, {3, 7, 0, 0, 0}},
      {"percentages", Direction::Horizontal, 80, {C::Percentage(25), C::Percentage(50), C::Percentage(25)}, {20, 40, 20}},
      {"percentages round down, rest unused", Direction::Horizontal, 7, {C::Percentage(50), C::Percentage(50)}, {3, 3}},
      {"ratios", Direction::Horizontal, 90, {C::Ratio(1, 3), C::Ratio(2, 3)}, {30, 60}},
      {"ratio with no denominator", Direction::Horizontal, 90, {C::Ratio(1, 0), C::Length(4)}, {0, 4}},
      {"fill by weight", Direction::Horizontal, 20, {C::Length(2), C::Fill(1), C::Fill(3)}, {2, 5, 13}},
      {"fill takes the rest before min does", Direction::Horizontal, 20, {C::Min(5), C::Fill()}, {5, 15}},
      {"lengths only: rest unused", Direction::Vertical, 10, {C::Length(3), C::Length(3)}, {3, 3}},
  };
  for (const Case& c : cases) {
    Rect area = c.dir == Direction::Vertical ? Rect{0, 0, 80, c.extent} : Rect{0, 0, c.extent, 1};
    auto parts = split(area, c.dir, c.constraints);
    EXPECT_EQ(sizes(parts, c.dir), c.sizes) << c.name;
  }
}

TEST(Layout, PartsAreConsecutiveWithinTheArea) {
  const Rect area{1, 2, 78, 1};
  auto parts = horizontal(area, {C::Min(37), C::Length(3), C::Min(38)});
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], (Rect{1, 2, 37, 1}));
  EXPECT_EQ(parts[1], (Rect{38, 2, 3, 1}));
  EXPECT_EQ(parts[2], (Rect{41, 2, 38, 1}));
  auto rows = vertical(Rect{0, 5, 80, 24}, {C::Length(3), C::Min(1), C::Length(2)});
  EXPECT_EQ(rows[1], (Rect{0, 8, 80, 19}));
  EXPECT_EQ(rows[2], (Rect{0, 27, 80, 2}));
}

}  // namespace
}  // namespace qvx::tui
