#include "log/bar_screen.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qvx::log {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kReset = "\x1b[0m";

std::string spinner(std::string_view frame) { return "\x1b[32m" + std::string(frame) + kReset; }
std::string cells(std::size_t filled, bool head, std::size_t empty) {
  std::string out;
  if (filled > 0 || head) out += "\x1b[36m" + std::string(filled, '=') + (head ? ">" : "") + kReset;
  if (empty > 0) out += "\x1b[34m" + std::string(empty, '-') + kReset;
  return out;
}

BarState state(std::uint64_t len, std::uint64_t pos, std::string msg = {},
               std::optional<std::string> finish = std::nullopt) {
  return BarState{len, pos, std::move(msg), std::move(finish)};
}

TEST(RenderBars, OneBarLine) {
  const Clock::time_point t0{};
  struct Case {
    const char* name;
    BarView bar;
    Clock::duration age;
    std::string expected;
  };
  const Case cases[] = {
      {"fresh bar, no length yet", {0, state(0, 0), t0}, 0ms,
       spinner("⠁") + " [00:00:00] [" + cells(0, false, 40) + "] 0/0 "},
      {"half way, spinner on its third frame", {0, state(4, 2, "copying"), t0}, 250ms,
       spinner("⠄") + " [00:00:00] [" + cells(20, true, 19) + "] 2/4 copying"},
      {"a third: filled cells round down", {0, state(3, 1, "x"), t0}, 1500ms,
       spinner("⠈") + " [00:00:01] [" + cells(13, true, 26) + "] 1/3 x"},
      {"complete: no head", {0, state(4, 4, "copying"), t0}, 800ms,
       spinner("⠁") + " [00:00:00] [" + cells(40, false, 0) + "] 4/4 copying"},
      {"past the end stays full", {0, state(4, 9), t0}, 0ms,
       spinner("⠁") + " [00:00:00] [" + cells(40, false, 0) + "] 9/4 "},
      {"finished: full, blank spinner, finish message", {0, state(4, 1, "copying", "copied"), t0}, 300ms,
       spinner(" ") + " [00:00:00] [" + cells(40, false, 0) + "] 4/4 copied"},
      {"child of a bar", {1, state(2, 1, "report"), t0}, 0ms,
       "  ↳ " + spinner("⠁") + " [00:00:00] [" + cells(20, true, 19) + "] 1/2 report"},
      {"grandchild", {2, state(0, 0), t0}, 0ms, "    ↳ " + spinner("⠁") + " [00:00:00] [" + cells(0, false, 40) + "] 0/0 "},
      {"over an hour", {0, state(0, 0), t0}, 1h + 2min + 3s, spinner("⠐") + " [01:02:03] [" + cells(0, false, 40) + "] 0/0 "},
      {"over a hundred hours", {0, state(0, 0), t0}, 100h + 5s, spinner("⠄") + " [100:00:05] [" + cells(0, false, 40) + "] 0/0 "},
      {"control characters in the message stay on one line", {0, state(0, 0, "a\nb\x1b[2Jc\td\u0085"), t0}, 0ms,
       spinner("⠁") + " [00:00:00] [" + cells(0, false, 40) + "] 0/0 a\\x0ab\\x1b[2Jc\\x09d\\u{85}"},
      {"invalid UTF-8 in the message", {0, state(0, 0, "a\xff"), t0}, 0ms,
       spinner("⠁") + " [00:00:00] [" + cells(0, false, 40) + "] 0/0 a\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render_bars({c.bar}, t0 + c.age), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST(RenderBars, AtMostTwentyShownAndTheRestCounted) {
  const Clock::time_point t0{};
  for (std::size_t count : {20u, 21u, 25u}) {
    std::vector<BarView> bars;
    for (std::size_t i = 0; i < count; ++i) bars.push_back({0, state(0, 0, "bar " + std::to_string(i)), t0});
    auto lines = render_bars(bars, t0, 20);
    ASSERT_EQ(lines.size(), count == 20 ? 20u : 21u) << count;
    for (std::size_t i = 0; i < 20; ++i) EXPECT_TRUE(lines[i].ends_with("0/0 bar " + std::to_string(i))) << lines[i];
    if (count > 20) {
      EXPECT_EQ(lines[20], "...and " + std::to_string(count - 20) + " more not shown above.");
    }
  }
}

TEST(ClipLine, CountsCellsNotBytesOrEscapes) {
  struct Case {
    std::string line;
    std::size_t columns;
    std::string expected;
  };
  const Case cases[] = {
      {"abcdef", 4, "abcd"},
      {"abcd", 4, "abcd"},
      {"\x1b[32mab\x1b[0mcd", 4, "\x1b[32mab\x1b[0mcd"},          // fits: untouched
      {"\x1b[32mabc\x1b[0mdef", 2, "\x1b[32mab" + kReset},        // cut inside colour: reset added
      {"  ↳ ⠁ xy", 6, "  ↳ ⠁ "},                                    // arrow and braille are one cell
      {"a漢字b", 4, "a漢"},                                         // a wide character is never split
      {"e\u0301e\u0301", 2, "e\u0301e\u0301"},                      // combining marks take no cell
  };
  for (const Case& c : cases) EXPECT_EQ(clip_line(c.line, c.columns), c.expected) << c.line;
}

}  // namespace
}  // namespace qvx::log
