#include "tui/buffer.h"

#include <gtest/gtest.h>

namespace qvx::tui {
namespace {

TEST(Buffer, StringsAreCutAtTheEdgeAndAtTheirWidth) {
  Buffer buf(Rect{0, 0, 8, 2});
  EXPECT_EQ(buf.set_string(2, 0, "abcdefgh", Style{}), 8);
  EXPECT_EQ(buf.set_string(0, 1, "abcdef", Style{}, 3), 3);
  EXPECT_EQ(buf.rows(), (std::vector<std::string>{"  abcdef", "abc     "}));
  // Outside the area nothing is written.
  EXPECT_EQ(buf.set_string(0, 2, "x", Style{}), 0);
  EXPECT_EQ(buf.set_string(8, 0, "x", Style{}), 8);
}

TEST(Buffer, WideCharactersTakeTwoCells) {
  Buffer buf(Rect{0, 0, 6, 1});
  EXPECT_EQ(buf.set_string(0, 0, "中文x", Style{}), 5);
  EXPECT_EQ(buf.row_text(0), "中文x ");
  EXPECT_TRUE(buf.at(1, 0).covered());
  EXPECT_TRUE(buf.at(3, 0).covered());
  // One that would stick out past the edge is not written.
  Buffer narrow(Rect{0, 0, 3, 1});
  EXPECT_EQ(narrow.set_string(0, 0, "中文", Style{}), 2);
  EXPECT_EQ(narrow.row_text(0), "中 ");
}

TEST(Buffer, WritingOverHalfOfAWideCharacterBlanksTheOtherHalf) {
  Buffer buf(Rect{0, 0, 6, 1});
  buf.set_string(0, 0, "中文", Style{});
  buf.set_string(1, 0, "a", Style{});  // the right half of 中
  EXPECT_EQ(buf.row_text(0), " a文  ");
  buf.set_string(2, 0, "b", Style{});  // the left half of 文
  EXPECT_EQ(buf.row_text(0), " ab   ");
  buf.set_string(3, 0, "字", Style{});  // a wide one over narrow cells
  EXPECT_EQ(buf.row_text(0), " ab字 ");
  for (std::uint16_t x = 0; x < 6; ++x) EXPECT_EQ(buf.at(x, 0).covered(), x == 4) << x;
}

TEST(Buffer, ControlCharactersAreNeverWritten) {
  Buffer buf(Rect{0, 0, 10, 1});
  buf.set_string(0, 0, "a\x1b[2Jb\nc\x07", Style{});
  EXPECT_EQ(buf.row_text(0), "a[2Jbc    ");
}

TEST(Buffer, StylesLayOverWhatIsBelow) {
  Buffer buf(Rect{0, 0, 4, 1});
  buf.set_style(Rect{0, 0, 4, 1}, Style{.fg = Color::White, .bg = Color::DarkGray});
  buf.set_string(0, 0, "ab", Style{.fg = Color::Red, .add = Modifier::Bold});
  buf.set_string(2, 0, "c", Style{}.without(Modifier::Bold));
  const Cell& a = buf.at(0, 0);
  EXPECT_EQ(a.fg, Color::Red);
  EXPECT_EQ(a.bg, Color::DarkGray);  // the span named no background
  EXPECT_EQ(a.modifier, Modifier::Bold);
  EXPECT_EQ(buf.at(2, 0).fg, Color::White);
  EXPECT_EQ(buf.at(2, 0).modifier, Modifier::None);
  // A line's style lies under its spans'.
  buf.set_line(0, 0, Line({Span("x"), Span("y", Style{.fg = Color::Green})}, Style{.fg = Color::Cyan}));
  EXPECT_EQ(buf.at(0, 0).fg, Color::Cyan);
  EXPECT_EQ(buf.at(1, 0).fg, Color::Green);
}

TEST(Buffer, SetLineStopsAtMaxWidthAcrossSpans) {
  Buffer buf(Rect{0, 0, 10, 1});
  EXPECT_EQ(buf.set_line(1, 0, Line({Span("abc"), Span("defg")}), 5), 6);
  EXPECT_EQ(buf.row_text(0), " abcde    ");
}

TEST(Buffer, OffsetAreaUsesAbsoluteCoordinates) {
  Buffer buf(Rect{3, 2, 4, 2});
  buf.set_string(3, 3, "wxyz!", Style{});
  EXPECT_EQ(buf.row_text(3), "wxyz");
  EXPECT_EQ(buf.row_text(2), "    ");
}

}  // namespace
}  // namespace qvx::tui
