#include "log/progress_bars.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "log/line_format.h"
#include "log/log.h"
#include "log/registry.h"
#include "log/span.h"

namespace qvx::log {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kReset = "\x1b[0m";
const LineStyle kConsoleStyle{true, true};

std::string spinner(std::string_view frame) { return "\x1b[32m" + std::string(frame) + kReset; }
std::string cells(std::size_t filled, bool head, std::size_t empty) {
  std::string out;
  if (filled > 0 || head) out += "\x1b[36m" + std::string(filled, '=') + (head ? ">" : "") + kReset;
  if (empty > 0) out += "\x1b[34m" + std::string(empty, '-') + kReset;
  return out;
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

// The console with fixed clocks: every line stamped with one wall time,
// every call made at one steady instant (late enough after the clock's
// epoch that the first bar is drawn at once).
const std::chrono::system_clock::time_point kWhen = std::chrono::system_clock::time_point{} + 1700000000s;
const Clock::time_point kAt = Clock::time_point{} + 1h;

ConsoleOptions fixed_console(int fd, LineStyle style) {
  ConsoleOptions o;
  o.fd = fd;
  o.event_style = style;
  o.wall_clock = [] { return kWhen; };
  o.steady_clock = [] { return kAt; };
  return o;
}

std::shared_ptr<const Registry> registry_of(std::shared_ptr<Layer> layer) {
  auto reg = std::make_shared<Registry>();
  reg->add(std::move(layer), Filter(LevelFilter::Info));
  return reg;
}

// A line as the old console (a format layer in front of the bar layer)
// wrote it for the event, at kWhen.
std::string old_line(Level level, std::string_view message, std::initializer_list<Field> fields,
                     LineStyle style = kConsoleStyle) {
  std::string stamp, line;
  format_local_timestamp(stamp, kWhen);
  const std::vector<Field> f(fields);
  format_line(line, Event{level, "engine", message, f, 0}, style, stamp);
  return line;
}

std::string erase(int lines) { return "\r\x1b[" + std::to_string(lines) + "A\x1b[J"; }

TEST(ProgressBarsLayer, ConsoleWritesTheBytesTheSynchronousConsoleWrote) {
  // A fixed run: lines before, between and after bars, a nested bar that
  // finishes, bar changes that wait for a frame. `pause` comes between calls.
  auto run = [](const std::function<void()>& pause) {
    info("engine", "run started", {{"version", display("0.3.4")}, {"path", path("/opt/qvx")}});
    pause();
    Span outer(Level::Info, "engine", "file_ops", true);
    outer.enter();
    pause();
    outer.set_length(3);
    outer.inc();
    pause();
    warn("engine", "replacing file", {{"path", path("a\tb")}});
    {
      Span child(Level::Info, "engine", "compliance_report_path", true);
      child.enter();
      child.set_length(2);
      child.set_position(1);
      pause();
      info("engine", "line while both");
      pause();
      child.finish_with_message("report written");
    }
    pause();
    error("engine", "message with \x1b escape", {{"n", -5}, {"ok", true}, {"count", 7u}});
    outer.set_position(3);
    outer.set_message("files");
    outer = Span();  // closes it
    pause();
    info("engine", "after bars");
  };
  // What the synchronous console wrote for this run when it took well under
  // a frame interval (as a run without pauses does): no frame of its own.
  const std::string l1 =
      old_line(Level::Info, "run started", {{"version", display("0.3.4")}, {"path", path("/opt/qvx")}});
  const std::string l2 = old_line(Level::Warn, "replacing file", {{"path", path("a\tb")}});
  const std::string l3 = old_line(Level::Info, "line while both", {});
  const std::string l4 = old_line(Level::Error, "message with \x1b escape", {{"n", -5}, {"ok", true}, {"count", 7u}});
  const std::string l5 = old_line(Level::Info, "after bars", {});
  const std::string top0 = spinner("⠁") + " [00:00:00] [" + cells(0, false, 40) + "] 0/0 \n";
  const std::string top1 = spinner("⠁") + " [00:00:00] [" + cells(13, true, 26) + "] 1/3 \n";
  const std::string child1 = "  ↳ " + spinner("⠁") + " [00:00:00] [" + cells(20, true, 19) + "] 1/2 \n";
  const std::string child_done =
      "  ↳ " + spinner(" ") + " [00:00:00] [" + cells(40, false, 0) + "] 2/2 report written\n";
  const std::string on_terminal = l1 + top0 + erase(1) + l2 + top1 + erase(1) + l3 + top1 + child1 + erase(2) +
                                  child_done + top1 + erase(1) + l4 + top1 + erase(1) + l5;
  const std::string on_pipe = l1 + l2 + l3 + l4 + l5;

  struct Case {
    const char* name;
    bool use_pty;
    std::chrono::milliseconds pause;  // longer than the console gathers: one call a batch
  };
  const Case cases[] = {
      {"terminal, calls queued together", true, 0ms},
      {"terminal, one call at a time", true, 10ms},
      {"pipe, calls queued together", false, 0ms},
      {"pipe, one call at a time", false, 10ms},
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
      auto console = std::make_shared<ProgressBarsLayer>(fixed_console(write_fd, kConsoleStyle));
      ScopedRegistry scope(registry_of(console));
      run([&] { std::this_thread::sleep_for(c.pause); });
      console->release();
    }
    if (c.use_pty) {
      pty.close_slave();
    } else {
      ::close(fds[1]);
    }
    ASSERT_TRUE(drain.wait_closed());
    EXPECT_EQ(drain.text(), c.use_pty ? on_terminal : on_pipe);
    if (!c.use_pty) ::close(fds[0]);
  }
}

TEST(ProgressBarsLayer, EveryThreadsLinesArriveInItsOrder) {
  constexpr int kThreads = 8;
  constexpr int kEvents = 3000;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  Drain drain(fds[0]);
  {
    auto console = std::make_shared<ProgressBarsLayer>(fixed_console(fds[1], file_style()));
    auto reg = registry_of(console);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        ScopedRegistry scope(reg);
        for (int i = 0; i < kEvents; ++i) info("engine", "step", {{"t", t}, {"i", i}});
      });
    }
    for (auto& th : threads) th.join();
    console->release();
  }
  ::close(fds[1]);
  ASSERT_TRUE(drain.wait_closed());
  ::close(fds[0]);
  std::vector<int> next(kThreads, 0);
  int total = 0;
  const std::string text = drain.text();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "a cut last line";
    const std::string line = text.substr(at, end + 1 - at);
    int t = -1, i = -1;
    const auto tail = line.find(" step t=");
    ASSERT_NE(tail, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + tail, " step t=%d i=%d", &t, &i), 2) << line;
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    ASSERT_EQ(i, next[t]) << "thread " << t << " out of order";
    ASSERT_EQ(line, old_line(Level::Info, "step", {{"t", t}, {"i", i}}, file_style()));
    ++next[t];
    ++total;
    at = end + 1;
  }
  EXPECT_EQ(total, kThreads * kEvents);
}

TEST(ProgressBarsLayer, AStalledConsoleHoldsCallersBackAndLosesNothing) {
  // 40,000 lines of 200 bytes: more than the console queues before callers
  // wait, and far more than the pipe holds while nobody reads it.
  constexpr int kLines = 40000;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  auto console = std::make_shared<ProgressBarsLayer>(fds[1], TerminalMode::Off);
  std::atomic<int> written{0};
  std::jthread caller([&] {
    for (int i = 0; i < kLines; ++i) {
      console->write_line(fmt::format("{:06} {}\n", i, std::string(192, 'x')));
      written.store(i + 1);
    }
  });
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(written.load(), kLines) << "the caller went on while nothing was written";
  std::string text;
  {
    Drain drain(fds[0]);
    caller.join();
    console->release();
    ::close(fds[1]);
    ASSERT_TRUE(drain.wait_closed());
    text = drain.text();
  }
  ::close(fds[0]);
  ASSERT_EQ(text.size(), static_cast<std::size_t>(kLines) * 200);
  for (int i = 0; i < kLines; ++i) {
    ASSERT_EQ(text.substr(static_cast<std::size_t>(i) * 200, 7), fmt::format("{:06} ", i)) << "line " << i;
  }
}

// Everything readable on `fd` now, without waiting.
std::string read_now(int fd) {
  std::string out;
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return out;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// Lines that fit in a pipe together, emitted faster than the console
// gathers them, so that most are still queued when the test goes on.
constexpr int kQueued = 1000;
std::string queued_lines() {
  std::string lines;
  for (int i = 0; i < kQueued; ++i) lines += old_line(Level::Info, "queued", {{"i", i}}, file_style());
  return lines;
}

TEST(ProgressBarsLayer, ReleaseWritesWhatIsQueuedAndLaterCallsAreWrittenAtOnce) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  auto console = std::make_shared<ProgressBarsLayer>(fixed_console(fds[1], file_style()));
  const std::string expected = queued_lines();
  {
    ScopedRegistry scope(registry_of(console));
    for (int i = 0; i < kQueued; ++i) info("engine", "queued", {{"i", i}});
    console->release();
    EXPECT_EQ(read_now(fds[0]), expected);
    info("engine", "after release");
    EXPECT_EQ(read_now(fds[0]), old_line(Level::Info, "after release", {}, file_style()));
  }
  console.reset();
  ::close(fds[1]);
  ::close(fds[0]);
}

TEST(ProgressBarsLayer, FlushForCrashWritesWhatIsQueuedBeforeItReturns) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  auto console = std::make_shared<ProgressBarsLayer>(fixed_console(fds[1], file_style()));
  const std::string expected = queued_lines();
  {
    ScopedRegistry scope(registry_of(console));
    for (int i = 0; i < kQueued; ++i) info("engine", "queued", {{"i", i}});
  }
  EXPECT_TRUE(console->flush_for_crash(5s));
  EXPECT_EQ(read_now(fds[0]), expected);
  console.reset();
  ::close(fds[1]);
  ::close(fds[0]);
}

}  // namespace
}  // namespace qvx::log
