#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/block.h"
#include "tui/frame.h"
#include "tui/layout.h"
#include "tui/line_gauge.h"
#include "tui/paragraph.h"

namespace qvx::tui {
namespace {

using Rows = std::vector<std::string>;

TEST(Block, BordersOnChosenSides) {
  struct Case {
    const char* name;
    Borders borders;
    Rows rows;
    Rect inner;
  };
  const Case cases[] = {
      {"all", Borders::All, {"┌────┐", "│    │", "└────┘"}, Rect{1, 1, 4, 1}},
      {"no top", Borders::Left | Borders::Right | Borders::Bottom, {"│    │", "│    │", "└────┘"}, Rect{1, 0, 4, 2}},
      {"top and bottom", Borders::Top | Borders::Bottom, {"──────", "      ", "──────"}, Rect{0, 1, 6, 1}},
      {"left only", Borders::Left, {"│     ", "│     ", "│     "}, Rect{1, 0, 5, 3}},
      {"none", Borders::None, {"      ", "      ", "      "}, Rect{0, 0, 6, 3}},
  };
  for (const Case& c : cases) {
    Buffer buf(Rect{0, 0, 6, 3});
    Block b = Block().borders(c.borders);
    b.render(buf.area(), buf);
    EXPECT_EQ(buf.rows(), c.rows) << c.name;
    EXPECT_EQ(b.inner(buf.area()), c.inner) << c.name;
  }
}

TEST(Block, TitleAndStyles) {
  Buffer buf(Rect{0, 0, 10, 3});
  Block()
      .borders(Borders::All)
      .title(Line(" Log that is long "))
      .style(Style{.fg = Color::Red, .add = Modifier::Reversed})
      .border_style(Style{.fg = Color::Yellow})
      .render(buf.area(), buf);
  EXPECT_EQ(buf.rows(), (Rows{"┌ Log tha┐", "│        │", "└────────┘"}));
  // The block's style covers the inside; the border style lies over it.
  EXPECT_EQ(buf.at(4, 1).fg, Color::Red);
  EXPECT_EQ(buf.at(4, 1).modifier, Modifier::Reversed);
  EXPECT_EQ(buf.at(0, 1).fg, Color::Yellow);
  EXPECT_EQ(buf.at(0, 1).modifier, Modifier::Reversed);
  // A title without a top border takes the first row.
  EXPECT_EQ(Block().title(Line("t")).inner(Rect{0, 0, 5, 3}), (Rect{0, 1, 5, 2}));
}

TEST(Paragraph, LinesAreCutNotWrappedAndInheritTheStyle) {
  Buffer buf(Rect{0, 0, 12, 3});
  Paragraph({Line("a line longer than the box"), Line({Span("ok ", Style{.fg = Color::Red}), Span("中文字")})})
      .block(Block().borders(Borders::All))
      .style(Style{.fg = Color::White, .bg = Color::DarkGray})
      .render(buf.area(), buf);
  EXPECT_EQ(buf.rows(), (Rows{"┌──────────┐", "│a line lon│", "└──────────┘"}));

  Buffer two(Rect{0, 0, 8, 2});
  Paragraph({Line("x"), Line({Span("ok ", Style{.fg = Color::Red}), Span("中文字")})})
      .style(Style{.fg = Color::White, .bg = Color::DarkGray})
      .render(two.area(), two);
  EXPECT_EQ(two.rows(), (Rows{"x       ", "ok 中文 "}));  // 字 would stick out: cut before it
  EXPECT_EQ(two.at(0, 1).fg, Color::Red);
  EXPECT_EQ(two.at(0, 1).bg, Color::DarkGray);  // the span named no background
  EXPECT_EQ(two.at(3, 1).fg, Color::White);     // a span with no colour takes the paragraph's
  EXPECT_EQ(two.at(7, 0).bg, Color::DarkGray);  // the style covers the whole area
}

TEST(Paragraph, ScrollChoosesTheTopLine) {
  std::vector<Line> lines;
  for (int i = 0; i < 5; ++i) lines.emplace_back("line " + std::to_string(i));
  struct Case {
    std::uint16_t scroll;
    Rows rows;
  };
  const Case cases[] = {
      {0, {"line 0", "line 1", "line 2"}},
      {3, {"line 3", "line 4", "      "}},
      {4, {"line 4", "      ", "      "}},
      {9, {"      ", "      ", "      "}},
  };
  for (const Case& c : cases) {
    Buffer buf(Rect{0, 0, 6, 3});
    Paragraph(lines).scroll(c.scroll).render(buf.area(), buf);
    EXPECT_EQ(buf.rows(), c.rows) << c.scroll;
  }
}

TEST(LineGauge, LabelThenBarOfFloorRatioCells) {
  const Style cyan{.fg = Color::Cyan}, gray{.fg = Color::DarkGray};
  struct Case {
    const char* label;
    std::uint16_t width;
    std::uint64_t num, den;
    const char* row;
  };
  const Case cases[] = {
      {"Stage 3/6 ", 37, 3, 6, "Stage 3/6 #############.............."},  // 27 cells, 13 filled
      {"Task 005% ", 38, 5, 100, "Task 005% #..........................."},
      {"Task 100% ", 38, 100, 100, "Task 100% ############################"},
      {"Stage 0/6 ", 37, 0, 6, "Stage 0/6 ..........................."},
      {"Task 029% ", 110, 29, 100, nullptr},  // 100-cell bar: exactly 29 filled
      {"over ", 10, 7, 5, "over #####"},
      {"no denominator ", 20, 1, 0, "no denominator ....."},
      {"label wider than the row", 8, 1, 2, "label wi"},
  };
  for (const Case& c : cases) {
    Buffer buf(Rect{0, 0, c.width, 1});
    LineGauge()
        .label(Line(c.label))
        .ratio(c.num, c.den)
        .filled_style(cyan)
        .unfilled_style(gray)
        .render(buf.area(), buf);
    std::string row = buf.row_text(0);
    if (c.row) {
      EXPECT_EQ(row, c.row) << c.label;
    }
    std::size_t label_len = std::min<std::size_t>(std::string(c.label).size(), c.width);
    std::size_t bar = c.width - label_len;
    std::size_t filled = c.den == 0 ? 0 : bar * std::min(c.num, c.den) / c.den;
    EXPECT_EQ(row.substr(label_len), std::string(filled, '#') + std::string(bar - filled, '.')) << c.label;
    for (std::uint16_t x = static_cast<std::uint16_t>(label_len); x < c.width; ++x) {
      EXPECT_EQ(buf.at(x, 0).fg, x < label_len + filled ? Color::Cyan : Color::DarkGray) << c.label << " " << x;
    }
  }
}

TEST(Widgets, GaugeRowOfTheRunViewAt80Columns) {
  // The box with left, right and bottom borders and the two gauges, as the
  // run view lays them out.
  Buffer buf(Rect{0, 0, 80, 2});
  Frame frame(buf);
  Block box = Block().borders(Borders::Left | Borders::Right | Borders::Bottom);
  frame.render(box, frame.area());
  auto parts = horizontal(box.inner(frame.area()), {Constraint::Min(37), Constraint::Length(3), Constraint::Min(38)});
  frame.render(LineGauge().label(Line("Stage 3/6 ")).ratio(3, 6).filled_style(Style{.fg = Color::Cyan}), parts[0]);
  frame.render(LineGauge().label(Line("Task 005% ")).ratio(5, 100).filled_style(Style{.fg = Color::Green}), parts[2]);
  EXPECT_EQ(buf.rows(), (Rows{"│Stage 3/6 #############..............   Task 005% #...........................│",
                              "└" + [] {
                                std::string s;
                                for (int i = 0; i < 78; ++i) s += "─";
                                return s;
                              }() + "┘"}));
  EXPECT_FALSE(frame.cursor());
  frame.set_cursor(Position{3, 0});
  EXPECT_EQ(frame.cursor(), (Position{3, 0}));
}

}  // namespace
}  // namespace qvx::tui
