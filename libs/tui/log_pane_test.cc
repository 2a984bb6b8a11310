#include "tui/log_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvx::tui {
namespace {

using Rows = std::vector<std::string>;

// A buffer of lines "line 0" ... "line n-1" at INFO.
std::shared_ptr<log::PaneBuffer> lines(int n, std::size_t capacity = log::PaneBuffer::kDefaultCapacity) {
  auto b = std::make_shared<log::PaneBuffer>(capacity);
  for (int i = 0; i < n; ++i) b->push({log::Level::Info, "line " + std::to_string(i)});
  return b;
}

Rows draw(const log::PaneBuffer& buffer, LogPaneState& state, std::uint16_t height = 3) {
  Buffer buf(Rect{0, 0, 7, height});
  LogPane(buffer).render(buf.area(), buf, state);
  return buf.rows();
}

TEST(LogPane, ShowsTheNewestLinesColouredByLevel) {
  log::PaneBuffer buffer;
  const log::Level levels[] = {log::Level::Error, log::Level::Warn, log::Level::Info, log::Level::Debug,
                               log::Level::Trace};
  for (auto level : levels) buffer.push({level, "12:00:00 x"});
  Buffer buf(Rect{0, 0, 6, 5});
  LogPaneState state;
  LogPane(buffer).render(buf.area(), buf, state);
  EXPECT_EQ(buf.rows(), (Rows{"12:00:", "12:00:", "12:00:", "12:00:", "12:00:"}));
  const Color colors[] = {Color::Red, Color::Yellow, Color::Cyan, Color::Green, Color::Magenta};
  for (std::uint16_t y = 0; y < 5; ++y) EXPECT_EQ(buf.at(0, y).fg, colors[y]) << y;

  // Fewer lines than rows fill from the top; more show the newest.
  LogPaneState s2;
  EXPECT_EQ(draw(*lines(2), s2), (Rows{"line 0 ", "line 1 ", "       "}));
  EXPECT_EQ(draw(*lines(5), s2), (Rows{"line 2 ", "line 3 ", "line 4 "}));
  EXPECT_TRUE(s2.following());
}

TEST(LogPane, InsideABlock) {
  auto buffer = lines(4);
  Buffer buf(Rect{0, 0, 9, 4});
  LogPaneState state;
  LogPane(*buffer).block(Block().borders(Borders::All)).render(buf.area(), buf, state);
  EXPECT_EQ(buf.rows(), (Rows{"┌───────┐", "│line 2 │", "│line 3 │", "└───────┘"}));
}

TEST(LogPane, PagingBackHoldsTheViewWhileLinesArrive) {
  auto buffer = lines(10);
  LogPaneState state;
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 7 ", "line 8 ", "line 9 "}));
  state.page_back();
  EXPECT_FALSE(state.following());
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 4 ", "line 5 ", "line 6 "}));
  buffer->push({log::Level::Info, "line 10"});
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 4 ", "line 5 ", "line 6 "}));
  state.page_back();
  state.page_back();
  // Past the oldest line the view stops at the first page.
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 0 ", "line 1 ", "line 2 "}));
  state.page_forward();
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 3 ", "line 4 ", "line 5 "}));
  state.page_forward();
  state.page_forward();
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 8 ", "line 9 ", "line 10"}));
  EXPECT_TRUE(state.following());
  buffer->push({log::Level::Info, "line 11"});
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 9 ", "line 10", "line 11"}));
}

TEST(LogPane, PagingWhenEverythingFitsOrNothingWasDrawn) {
  LogPaneState fresh;
  fresh.page_back();  // never drawn: no page size yet
  EXPECT_TRUE(fresh.following());
  fresh.page_forward();
  EXPECT_TRUE(fresh.following());

  auto few = lines(2);
  LogPaneState state;
  draw(*few, state);
  state.page_back();
  EXPECT_EQ(draw(*few, state), (Rows{"line 0 ", "line 1 ", "       "}));
  EXPECT_TRUE(state.following());
}

TEST(LogPane, PagedViewSurvivesOldLinesBeingDropped) {
  auto buffer = lines(10, 10);
  LogPaneState state;
  draw(*buffer, state);
  state.page_back();
  state.page_back();
  state.page_back();  // lines 0 to 2
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 0 ", "line 1 ", "line 2 "}));
  for (int i = 10; i < 15; ++i) buffer->push({log::Level::Info, "line " + std::to_string(i)});
  // Lines 0 to 4 are gone: the view moves to the oldest ones left.
  EXPECT_EQ(draw(*buffer, state), (Rows{"line 5 ", "line 6 ", "line 7 "}));
}

}  // namespace
}  // namespace qvx::tui
