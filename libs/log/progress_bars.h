// Progress bars for the spans that carry one, drawn at the bottom of a
// terminal with every log line printed above them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "layer.h"
#include "sink.h"

namespace qvx::log {

// One bar as the renderer sees it.
struct BarView {
  std::size_t depth = 0;  // shown bars it sits under; 0 for a top-level bar
  BarState state;
  std::chrono::steady_clock::time_point started;  // when the bar first appeared
};

// One bar's line, without a line feed:
//   {prefix}{spinner} [HH:MM:SS] [40 cells of "=>-"] {pos}/{len} {msg}
// A finished bar (one with a finish message) shows a full position, a blank
// spinner and the finish message. A length of 0 means "not known yet".
std::string render_bar(const BarView& bar, std::chrono::steady_clock::time_point now);

// The lines for the bars in the given order: the first `max_shown`, then the
// footer "...and N more not shown above." when N are left out. Not clipped.
std::vector<std::string> render_bars(const std::vector<BarView>& bars, std::chrono::steady_clock::time_point now,
                                     std::size_t max_shown = 20);

// The line cut to at most `columns` terminal cells. Escape sequences take no
// cell; a line that was cut ends with a style reset so no colour leaks.
std::string clip_line(std::string_view line, std::size_t columns);

// Whether a ProgressBarsLayer draws: as isatty() says, or forced.
enum class TerminalMode { Detect, On, Off };

// Draws a bar for every open span that carries one, from the span's first
// enter until it closes, on `fd` when it is a terminal; and writes the lines
// it is given above the bars. On a non-terminal it only passes lines through.
class ProgressBarsLayer final : public Layer, public LineSink {
 public:
  static constexpr std::size_t kMaxShown = 20;
  static constexpr std::chrono::milliseconds kFrameInterval{50};  // at most 20 redraws a second
  static constexpr std::chrono::milliseconds kTickInterval{100};  // spinner speed

  explicit ProgressBarsLayer(int fd = 2, TerminalMode mode = TerminalMode::Detect);
  // Stops the spinner thread and clears the bars still shown. The fd stays open.
  ~ProgressBarsLayer() override;
  ProgressBarsLayer(const ProgressBarsLayer&) = delete;
  ProgressBarsLayer& operator=(const ProgressBarsLayer&) = delete;

  // True when bars are drawn.
  bool terminal() const { return terminal_; }

  void on_event(const Event&) override {}
  void on_span_open(const SpanInfo& span) override;
  void on_span_enter(SpanId id) override;
  void on_span_close(SpanId id) override;
  void on_bar(SpanId id, const BarState& bar) override;

  // Writes the line (which ends with a line feed) above the bars, as one
  // write, never interleaved with a redraw.
  void write_line(std::string_view line) override;

 private:
  using Clock = std::chrono::steady_clock;

  struct SpanRecord {
    SpanId parent = 0;
    std::uint64_t order = 0;  // opening order
    bool has_bar = false;
    bool shown = false;  // entered at least once
    Clock::time_point started;
    BarState bar;
  };

  // The shown bars in display order, with their spans.
  std::vector<std::pair<SpanId, BarView>> shown_bars() const;
  std::size_t shown_count() const;
  void draw(std::unique_lock<std::mutex>& lock, std::string_view above);
  void request_redraw(std::unique_lock<std::mutex>& lock);
  void update_ticker(std::unique_lock<std::mutex>& lock);
  void ticker_loop(std::uint64_t generation);

  const int fd_;
  const bool terminal_;

  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::map<SpanId, SpanRecord> spans_;
  std::uint64_t next_order_ = 0;
  std::size_t drawn_lines_ = 0;  // bar lines on screen below the cursor's line
  Clock::time_point last_draw_{};
  bool dirty_ = false;  // a change waits for the next frame
  std::thread ticker_;
  std::uint64_t ticker_generation_ = 0;  // bumped to stop the running ticker
};

}  // namespace qvx::log
