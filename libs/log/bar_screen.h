// What the console shows at the bottom of a terminal: the progress bars of
// the open spans, with log lines printed above them. How a bar is drawn,
// and the state of the screen with the bytes it takes to show it, without
// threads or descriptors: the console layer's thread owns a BarScreen and
// writes what it produces.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "event.h"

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

struct TerminalSize {
  std::size_t columns = 80;
  std::size_t rows = 0;  // 0 when unknown
};

// The size of the terminal on `fd`; the defaults when it has none.
TerminalSize terminal_size(int fd);

// Each call stands for the moment `now` and appends to `out` what the
// descriptor must receive (often nothing). On a non-terminal (`terminal`
// false) spans are ignored and lines pass through unchanged. Not
// thread-safe.
class BarScreen {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t kMaxShown = 20;
  static constexpr std::chrono::milliseconds kFrameInterval{50};  // at most 20 redraws a second
  static constexpr std::chrono::milliseconds kTickInterval{100};  // spinner speed

  explicit BarScreen(bool terminal) : terminal_(terminal) {}

  // The size used for the draws that follow.
  void set_size(TerminalSize size) { size_ = size; }

  void span_open(SpanId id, SpanId parent, bool has_bar);
  // A bar appears at its span's first enter.
  void span_enter(SpanId id, Clock::time_point now, std::string& out);
  void bar(SpanId id, const BarState& bar, Clock::time_point now, std::string& out);
  // A finished bar leaves its final line above the others.
  void span_close(SpanId id, Clock::time_point now, std::string& out);
  // The line (which should end with a line feed) above the bars.
  void line(std::string_view line, Clock::time_point now, std::string& out);

  // When the next frame is due while a bar is shown: a frame interval after
  // the last draw when a change waits, a tick interval after it otherwise
  // (the spinner). None while no bar is shown.
  std::optional<Clock::time_point> next_frame() const;
  // Draws the bars as they stand (what is due at next_frame()).
  void draw_frame(Clock::time_point now, std::string& out) { draw(now, {}, out); }
  // Forgets every span and erases the bars still shown.
  void clear(Clock::time_point now, std::string& out);

 private:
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
  void draw(Clock::time_point now, std::string_view above, std::string& out);
  void request_redraw(Clock::time_point now, std::string& out);

  const bool terminal_;
  TerminalSize size_;
  std::map<SpanId, SpanRecord> spans_;
  std::uint64_t next_order_ = 0;
  std::size_t drawn_lines_ = 0;  // bar lines on screen below the cursor's line
  Clock::time_point last_draw_{};
  bool dirty_ = false;  // a change waits for the next frame
};

}  // namespace qvx::log
