// The console layer: progress bars for the spans that carry one, drawn at
// the bottom of a terminal with every log line printed above them, by a
// thread of the layer's own.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bar_screen.h"
#include "layer.h"
#include "line_format.h"
#include "sink.h"

namespace qvx::log {

// Whether a ProgressBarsLayer draws: as isatty() says, or forced.
enum class TerminalMode { Detect, On, Off };

// How a ProgressBarsLayer is set up.
struct ConsoleOptions {
  int fd = 2;
  TerminalMode mode = TerminalMode::Detect;
  // When set, every admitted event becomes a console line in this style
  // (format_line), stamped with the wall clock's time of the event.
  std::optional<LineStyle> event_style;
  // The clocks read when a call is captured: the wall clock for the lines'
  // local time, the steady one for bars and frames. Tests fix them.
  std::function<std::chrono::system_clock::time_point()> wall_clock = [] {
    return std::chrono::system_clock::now();
  };
  std::function<std::chrono::steady_clock::time_point()> steady_clock = [] {
    return std::chrono::steady_clock::now();
  };
};

// The console: draws a bar for every open span that carries one, from the
// span's first enter until it closes, on `fd` when it is a terminal, and
// writes lines above the bars (the lines given to write_line, and with an
// event style the admitted events). On a non-terminal it only passes lines
// through.
//
// The calling thread only captures the call (its time, and copies of its
// texts) into a queue. The console thread (a thread of the layer's own)
// formats and draws in call order and writes everything it finds queued at
// once, each byte as the call would have written it on its own; it also
// draws the frames that fall due (the spinner, coalesced bar changes). The
// queue never drops anything: a caller that finds several MiB queued waits
// for the console thread to take them. After release(), or when the thread
// could not be started, each call is written on the calling thread.
class ProgressBarsLayer final : public Layer, public LineSink {
 public:
  static constexpr std::size_t kMaxShown = BarScreen::kMaxShown;
  static constexpr std::chrono::milliseconds kFrameInterval = BarScreen::kFrameInterval;
  static constexpr std::chrono::milliseconds kTickInterval = BarScreen::kTickInterval;

  explicit ProgressBarsLayer(int fd = 2, TerminalMode mode = TerminalMode::Detect);
  explicit ProgressBarsLayer(ConsoleOptions options);
  // Releases. The fd stays open.
  ~ProgressBarsLayer() override;
  ProgressBarsLayer(const ProgressBarsLayer&) = delete;
  ProgressBarsLayer& operator=(const ProgressBarsLayer&) = delete;

  // True when bars are drawn.
  bool terminal() const { return terminal_; }

  void on_event(const Event& event) override;
  void on_events(std::span<const Event> events) override;
  void on_span_open(const SpanInfo& span) override;
  void on_span_enter(SpanId id) override;
  void on_span_close(SpanId id) override;
  void on_bar(SpanId id, const BarState& bar) override;

  // Writes the line (which ends with a line feed) above the bars, in one
  // piece, never interleaved with a redraw.
  void write_line(std::string_view line) override;

  // Writes everything queued, erases the bars still shown, and stops and
  // joins the console thread; later calls are written at once. Later
  // releases do nothing.
  void release();

  // For the crash handlers: asks the console thread to write everything
  // queued and waits at most `timeout` for it. Async-signal-safe (it only
  // posts a semaphore, reads atomics and sleeps); true once written, false
  // on a timeout or when called on the console thread itself.
  bool flush_for_crash(std::chrono::milliseconds timeout) noexcept;

  // The queue and the console thread; opaque outside progress_bars.cc.
  struct State;

 private:
  const bool terminal_;
  std::unique_ptr<State> state_;
};

}  // namespace qvx::log
