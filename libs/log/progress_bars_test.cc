#include "log/progress_bars.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "log/registry.h"
#include "log/span.h"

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

// Drains a reading end (pipe or pseudo-terminal master) on a thread of its
// own, so the layer never blocks on a full buffer.
class Drain {
 public:
  explicit Drain(int fd) : fd_(fd), thread_([this] { run(); }) {}
  ~Drain() {
    stop_ = true;
    thread_.join();
  }

  std::string text() const {
    std::lock_guard lock(mu_);
    return text_;
  }
  bool wait_for(const std::function<bool(const std::string&)>& pred, std::chrono::milliseconds timeout = 5s) const {
    auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
      if (pred(text())) return true;
      std::this_thread::sleep_for(5ms);
    }
    return pred(text());
  }
  // Waits until the writing end is closed everywhere.
  bool wait_closed() const { return wait_for([this](const std::string&) { return closed_.load(); }); }

 private:
  void run() {
    char buf[4096];
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) {  // EOF on a pipe, EIO on a master whose terminal is closed
        closed_ = true;
        return;
      }
      std::lock_guard lock(mu_);
      text_.append(buf, static_cast<std::size_t>(n));
    }
  }

  int fd_;
  mutable std::mutex mu_;
  std::string text_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> closed_{false};
  std::thread thread_;
};

// A raw pseudo-terminal: what the layer writes to `slave` arrives unchanged
// at the master.
struct Pty {
  explicit Pty(unsigned short rows = 40, unsigned short cols = 120) {
    termios raw{};
    cfmakeraw(&raw);
    winsize ws{rows, cols, 0, 0};
    if (::openpty(&master, &slave, nullptr, &raw, &ws) != 0) ADD_FAILURE() << "openpty failed";
  }
  ~Pty() {
    close_slave();
    ::close(master);
  }
  void close_slave() {
    if (slave >= 0) ::close(slave);
    slave = -1;
  }
  int master = -1;
  int slave = -1;
};

// The text a terminal would show after this output: handles the line feed,
// carriage return, cursor up, erase below and colour escapes (dropped), which
// is all the layer writes.
std::vector<std::string> screen(std::string_view out) {
  std::vector<std::string> lines(1);
  std::size_t row = 0;
  bool at_start = true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    char c = out[i];
    if (c == '\x1b' && i + 1 < out.size() && out[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < out.size() && !(out[j] >= 0x40 && out[j] <= 0x7E)) ++j;
      if (j == out.size()) break;
      std::string param(out.substr(i + 2, j - i - 2));
      if (out[j] == 'A') row -= std::min(row, param.empty() ? std::size_t{1} : std::stoul(param));
      if (out[j] == 'J') {
        lines.resize(row + 1);
        if (at_start) lines[row].clear();
      }
      i = j;
    } else if (c == '\n') {
      if (++row == lines.size()) lines.emplace_back();
      at_start = true;
    } else if (c == '\r') {
      at_start = true;
    } else {
      if (at_start) lines[row].clear();  // the layer rewrites lines from their start only
      at_start = false;
      lines[row] += c;
    }
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::size_t occurrences(std::string_view text, std::string_view needle) {
  std::size_t n = 0;
  for (auto p = text.find(needle); p != std::string_view::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

// The layer as the only output of this thread's registry.
struct Installed {
  explicit Installed(std::shared_ptr<ProgressBarsLayer> l) : layer(std::move(l)), scope(registry_for(layer)) {}
  static std::shared_ptr<const Registry> registry_for(std::shared_ptr<ProgressBarsLayer> layer) {
    auto reg = std::make_shared<Registry>();
    reg->add(std::move(layer), Filter(LevelFilter::Trace));
    return reg;
  }
  std::shared_ptr<ProgressBarsLayer> layer;
  ScopedRegistry scope;
};

TEST(ProgressBarsLayer, WithoutATerminalOnlyLinesPass) {
  struct Case {
    const char* name;
    bool use_pty;
    TerminalMode mode;
    bool expect_bars;
  };
  const Case cases[] = {
      {"pipe, detected", false, TerminalMode::Detect, false},
      {"pipe, forced off", false, TerminalMode::Off, false},
      {"terminal, forced off", true, TerminalMode::Off, false},
      {"pipe, forced on", false, TerminalMode::On, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pty pty;
    int fds[2] = {-1, -1};
    int read_fd = pty.master, write_fd = pty.slave;
    if (!c.use_pty) {
      ASSERT_EQ(::pipe(fds), 0);
      read_fd = fds[0];
      write_fd = fds[1];
    }
    Drain drain(read_fd);
    {
      Installed bars(std::make_shared<ProgressBarsLayer>(write_fd, c.mode));
      EXPECT_EQ(bars.layer->terminal(), c.expect_bars);
      Span outer(Level::Info, "engine", "file_ops", true);
      outer.enter();
      outer.set_length(2);
      outer.inc();
      bars.layer->write_line("first\n");
      {
        Span child(Level::Info, "engine", "compliance_report_path", true);
        child.enter();
        child.finish_with_message("written");
      }
      outer.inc();
      std::this_thread::sleep_for(120ms);  // long enough for a spinner tick, were one running
      bars.layer->write_line("second\n");
    }
    if (c.use_pty) {
      pty.close_slave();
    } else {
      ::close(fds[1]);
    }
    ASSERT_TRUE(drain.wait_closed());
    if (c.expect_bars) {
      EXPECT_NE(drain.text().find("\x1b["), std::string::npos);
    } else {
      EXPECT_EQ(drain.text(), "first\nsecond\n");
    }
    if (!c.use_pty) ::close(fds[0]);
  }
}

TEST(ProgressBarsLayer, LineIsWrittenAboveTheBar) {
  Pty pty;
  Drain drain(pty.master);
  Installed bars(std::make_shared<ProgressBarsLayer>(pty.slave));
  ASSERT_TRUE(bars.layer->terminal());
  Span span(Level::Info, "engine", "file_ops", true);
  span.enter();
  span.set_length(4);
  span.set_position(2);
  span.set_message("copying");
  ASSERT_TRUE(drain.wait_for([](const std::string& s) { return s.find("2/4 copying") != std::string::npos; }));

  bars.layer->write_line("hello\n");
  ASSERT_TRUE(drain.wait_for([](const std::string& s) {
    auto line = s.find("hello\n");
    return line != std::string::npos && s.find("2/4 copying", line) != std::string::npos;
  }));
  // One write: the bar erased, the line, the bar drawn again below it.
  const std::string out = drain.text();
  const std::string erase = "\r\x1b[1A\x1b[J";
  const auto line = out.find("hello\n");
  ASSERT_GE(line, erase.size());
  EXPECT_EQ(out.substr(line - erase.size(), erase.size()), erase);
  const std::string after = out.substr(line + 6, out.find('\n', line + 6) - (line + 6));
  EXPECT_TRUE(after.starts_with("\x1b[32m")) << after;
  EXPECT_TRUE(after.ends_with("] 2/4 copying")) << after;

  auto shown = screen(out);
  ASSERT_EQ(shown.size(), 2u) << out;
  EXPECT_EQ(shown[0], "hello");
  EXPECT_TRUE(shown[1].ends_with("[====================>-------------------] 2/4 copying")) << shown[1];
}

TEST(ProgressBarsLayer, FinishedChildLineStaysAboveTheRemainingBars) {
  Pty pty;
  Drain drain(pty.master);
  Installed bars(std::make_shared<ProgressBarsLayer>(pty.slave));
  auto shows = [&](std::vector<std::string> expected) {
    return drain.wait_for([&](const std::string& s) {
      auto lines = screen(s);
      if (lines.size() != expected.size()) return false;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with(expected[i]) && lines[i] != expected[i]) return false;
      }
      return true;
    });
  };
  {
    Span outer(Level::Info, "engine", "file_ops", true);
    outer.enter();
    outer.set_length(2);
    outer.set_message("files");
    {
      Span child(Level::Info, "engine", "compliance_report_path", true);
      child.enter();
      child.set_length(3);
      child.set_position(1);
      ASSERT_TRUE(shows({"0/2 files", "1/3 "})) << ::testing::PrintToString(screen(drain.text()));
      EXPECT_TRUE(screen(drain.text())[1].starts_with("  ↳ ")) << screen(drain.text())[1];
      child.finish_with_message("report written");
    }
    ASSERT_TRUE(shows({"3/3 report written", "0/2 files"})) << ::testing::PrintToString(screen(drain.text()));
    EXPECT_TRUE(screen(drain.text())[0].starts_with("  ↳   [")) << screen(drain.text())[0];

    bars.layer->write_line("after\n");
    outer.set_position(2);
    ASSERT_TRUE(shows({"3/3 report written", "after", "2/2 files"}))
        << ::testing::PrintToString(screen(drain.text()));
  }
  // Without a finish message the closing bar just goes.
  ASSERT_TRUE(shows({"3/3 report written", "after"})) << ::testing::PrintToString(screen(drain.text()));
  bars.layer->write_line("last\n");
  ASSERT_TRUE(shows({"3/3 report written", "after", "last"}));
}

TEST(ProgressBarsLayer, RapidUpdatesCoalesceButTheLastStateIsDrawn) {
  Pty pty;
  Drain drain(pty.master);
  Installed bars(std::make_shared<ProgressBarsLayer>(pty.slave));
  Span span(Level::Info, "engine", "file_ops", true);
  span.enter();
  span.set_length(100);
  ASSERT_TRUE(drain.wait_for([](const std::string& s) { return s.find("0/100 ") != std::string::npos; }));
  const auto start = Clock::now();
  for (int i = 0; i < 100; ++i) span.inc();
  ASSERT_TRUE(drain.wait_for([](const std::string& s) {
    auto lines = screen(s);
    return lines.size() == 1 && lines[0].ends_with("100/100 ");
  }));
  const auto took = Clock::now() - start;
  const std::string out = drain.text();
  // Frames: the first one, at most one per 50 ms after it, plus slack for a slow machine.
  const std::size_t frames = occurrences(out, "/100 ");
  const auto allowed = 3 + static_cast<std::size_t>(took / ProgressBarsLayer::kFrameInterval);
  EXPECT_LE(frames, allowed) << out;
  EXPECT_LT(frames, 20u) << out;
  EXPECT_TRUE(out.substr(out.rfind("/100 ") - 3, 8) == "100/100 ") << out;
}

TEST(ProgressBarsLayer, BarsAndFooterFitAShortTerminal) {
  Pty pty(5, 120);  // four lines above the cursor's line
  Drain drain(pty.master);
  Installed bars(std::make_shared<ProgressBarsLayer>(pty.slave));
  std::vector<Span> spans;
  for (int i = 0; i < 6; ++i) {
    spans.emplace_back(Level::Info, "engine", "file_ops", true);
    spans.back().enter();
    spans.back().exit();  // siblings, not nested
    spans.back().set_message("bar " + std::to_string(i));
  }
  ASSERT_TRUE(drain.wait_for([](const std::string& s) {
    auto lines = screen(s);
    return lines.size() == 4 && lines[3] == "...and 3 more not shown above." && lines[2].ends_with("0/0 bar 2");
  })) << ::testing::PrintToString(screen(drain.text()));
  EXPECT_TRUE(screen(drain.text())[0].ends_with("0/0 bar 0"));
}

}  // namespace
}  // namespace qvx::log
