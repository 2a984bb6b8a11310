#include "log/pane_layer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "log/log.h"
#include "log/registry.h"

namespace qvx::log {
namespace {

using namespace std::chrono_literals;

std::vector<PaneLine> lines_of(const PaneBuffer& buffer) {
  std::vector<PaneLine> out;
  buffer.read([&](std::uint64_t, const std::deque<PaneLine>& lines) { out.assign(lines.begin(), lines.end()); });
  return out;
}

// The event thread works on its own time: wait (bounded) until it has moved
// `count` lines.
std::vector<PaneLine> wait_for_lines(const PaneBuffer& buffer, std::size_t count) {
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (buffer.size() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return lines_of(buffer);
}

// "HH:MM:SS".
bool is_time_of_day(std::string_view t) {
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7}) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return t.substr(0, 2) < "24" && t.substr(3, 2) < "60" && t.substr(6, 2) <= "60";
}

struct Pane {
  std::shared_ptr<PaneBuffer> buffer = std::make_shared<PaneBuffer>();
  std::shared_ptr<PaneLayer> layer;
  std::shared_ptr<Registry> registry = std::make_shared<Registry>();

  explicit Pane(LevelFilter level) {
    auto started = PaneLayer::start(buffer);
    EXPECT_TRUE(started) << started.error();
    layer = *started;
    registry->add(layer, Filter(level));
  }
};

TEST(PaneLayer, EventFromAnotherThreadBecomesOneFormattedLine) {
  Pane pane(LevelFilter::Trace);
  std::thread emitter([&] {
    ScopedRegistry scope(pane.registry);
    info("engine", "copied", {{"path", path("/srv/a b")}, {"count", 3}, {"ok", true}});
  });
  emitter.join();
  auto lines = wait_for_lines(*pane.buffer, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, Level::Info);
  EXPECT_TRUE(is_time_of_day(lines[0].text.substr(0, 8))) << lines[0].text;
  EXPECT_EQ(lines[0].text.substr(8), R"( INFO  copied path="/srv/a b" count=3 ok=true)");
}

TEST(PaneLayer, LevelLabelsAreLeftAlignedInFiveColumns) {
  Pane pane(LevelFilter::Trace);
  ScopedRegistry scope(pane.registry);
  error("t", "m");
  warn("t", "m");
  info("t", "m");
  debug("t", "m");
  trace("t", "m");
  auto lines = wait_for_lines(*pane.buffer, 5);
  ASSERT_EQ(lines.size(), 5u);
  const char* labels[] = {"ERROR", "WARN ", "INFO ", "DEBUG", "TRACE"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].text.substr(8), fmt::format(" {} m", labels[i]));
}

TEST(PaneLayer, ControlCharactersReachThePaneEscaped) {
  // A raw ESC in a pane line would be written to the terminal as is.
  Pane pane(LevelFilter::Trace);
  ScopedRegistry scope(pane.registry);
  warn("t", "bad\x1b[2Jname", {{"file", "a\x1b"}});
  auto lines = wait_for_lines(*pane.buffer, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text.substr(8), R"( WARN  bad\x1b[2Jname file="a\u{1b}")");
}

TEST(PaneLayer, FilterLevelDecidesWhatThePaneShows) {
  Pane pane(LevelFilter::Warn);
  {
    ScopedRegistry scope(pane.registry);
    info("t", "hidden");
    debug("t", "hidden too");
    warn("t", "shown");
    error("t", "shown too");
  }
  pane.layer.reset();
  pane.registry.reset();  // the last reference: the thread drains and ends
  auto lines = lines_of(*pane.buffer);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].text.ends_with("WARN  shown"));
  EXPECT_TRUE(lines[1].text.ends_with("ERROR shown too"));
}

TEST(PaneLayer, EndingTheLayerMovesEveryQueuedEventInOrder) {
  auto buffer = std::make_shared<PaneBuffer>();
  {
    auto layer = PaneLayer::start(buffer);
    ASSERT_TRUE(layer);
    auto registry = std::make_shared<Registry>();
    registry->add(*layer, Filter(LevelFilter::Info));
    layer->reset();
    ScopedRegistry scope(registry);
    for (int i = 0; i < 2000; ++i) info("t", "n", {{"i", i}});
  }
  auto lines = lines_of(*buffer);
  ASSERT_EQ(lines.size(), 2000u);
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(lines[i].text.ends_with(fmt::format(" n i={}", i))) << lines[i].text;
}

TEST(PaneBuffer, KeepsTheNewestLinesWithTheirSequenceNumbers) {
  PaneBuffer buffer(3);
  for (int i = 0; i < 5; ++i) buffer.push({Level::Info, std::to_string(i)});
  buffer.read([](std::uint64_t first, const std::deque<PaneLine>& lines) {
    EXPECT_EQ(first, 2u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front().text, "2");
    EXPECT_EQ(lines.back().text, "4");
  });
}

TEST(PaneTime, IsTheLocalTimeOfDay) {
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 9;
  tm.tm_hour = 7;
  tm.tm_min = 5;
  tm.tm_sec = 3;
  tm.tm_isdst = -1;
  std::string out;
  format_pane_time(out, std::chrono::system_clock::from_time_t(std::mktime(&tm)));
  EXPECT_EQ(out, "07:05:03");
}

}  // namespace
}  // namespace qvx::log
