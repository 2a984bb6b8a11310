#include "log/bar_screen.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "log/utf8.h"

namespace qvx::log {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kTicks[] = {"⠁", "⠂", "⠄", "⡀", "⢀", "⠠", "⠐", "⠈"};
// A finished bar's spinner stands still as a blank, as indicatif's default
// spinner does with its final tick string.
constexpr std::string_view kFinishedTick = " ";
constexpr std::size_t kBarCells = 40;

constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kCyan = "\x1b[36m";
constexpr std::string_view kBlue = "\x1b[34m";
constexpr std::string_view kReset = "\x1b[0m";

// Decodes the code point at s[i] (s is valid UTF-8) and advances i.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (i + n > s.size()) n = 1;
  char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
  i += n;
  return cp;
}

// Terminal cells a code point takes: 0 for combining marks and other
// zero-width characters, 2 for the East Asian wide ranges, 1 otherwise.
std::size_t cell_width(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
  if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
      (c >= 0x20D0 && c <= 0x20FF) || c == 0xFEFF) {
    return 0;
  }
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0xA4CF) ||
      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD)) {
    return 2;
  }
  return 1;
}

// A bar's message with control characters made visible. A raw line feed,
// carriage return or escape would move the cursor and break the erase that
// counts on every bar taking exactly one screen line.
std::string visible_text(std::string_view raw) {
  std::string text = lossy_utf8(raw);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t start = i;
    char32_t c = next_code_point(text, i);
    if (c < 0x20 || c == 0x7F) {
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned>(c));
    } else if (c >= 0x80 && c < 0xA0) {
      fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", static_cast<unsigned>(c));
    } else {
      out.append(text, start, i - start);
    }
  }
  return out;
}

std::string format_elapsed(Clock::duration d) {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(d).count();
  return fmt::format("{:02}:{:02}:{:02}", secs / 3600, secs / 60 % 60, secs % 60);
}

// Appends the 40 cells: indicatif's layout, where a partly done bar has
// floor(fraction * 40) filled cells and a head, and the rest empty.
void append_bar(std::string& out, std::uint64_t pos, std::uint64_t len, bool finished) {
  double fraction;
  if (finished) {
    fraction = 1.0;
  } else if (len == 0 || pos == 0) {
    fraction = 0.0;  // no length yet: nothing to show as done
  } else {
    fraction = std::min(1.0, static_cast<double>(pos) / static_cast<double>(len));
  }
  std::size_t filled = std::min(kBarCells, static_cast<std::size_t>(fraction * kBarCells));
  std::size_t head = fraction > 0.0 && filled < kBarCells ? 1 : 0;
  std::size_t empty = kBarCells - filled - head;
  if (filled + head > 0) {
    out += kCyan;
    out.append(filled, '=');
    out.append(head, '>');
    out += kReset;
  }
  if (empty > 0) {
    out += kBlue;
    out.append(empty, '-');
    out += kReset;
  }
}

// How many bars to show so that the bars and the footer fit above the
// cursor's line: the erase moves the cursor up, and it cannot go past the
// top of the screen.
std::size_t bars_that_fit(std::size_t count, std::size_t rows) {
  std::size_t shown = BarScreen::kMaxShown;
  if (rows == 0) return shown;
  const std::size_t room = rows > 1 ? rows - 1 : 1;
  auto lines = [&](std::size_t s) { return std::min(count, s) + (count > s ? 1 : 0); };
  while (shown > 0 && lines(shown) > room) --shown;
  return shown;
}

}  // namespace

std::string render_bar(const BarView& bar, Clock::time_point now) {
  const bool finished = bar.state.finish_message.has_value();
  const std::uint64_t len = bar.state.length;
  // Finishing moves the position to the end, as indicatif's finish does.
  const std::uint64_t pos = finished ? len : bar.state.position;
  const Clock::duration elapsed = now > bar.started ? now - bar.started : Clock::duration::zero();

  std::string out;
  if (bar.depth > 0) {
    out.append(2 * bar.depth, ' ');
    out += "↳ ";
  }
  out += kGreen;
  out += finished ? kFinishedTick : kTicks[static_cast<std::size_t>(elapsed / BarScreen::kTickInterval) % 8];
  out += kReset;
  out += " [";
  out += format_elapsed(elapsed);
  out += "] [";
  append_bar(out, pos, len, finished);
  fmt::format_to(std::back_inserter(out), "] {}/{} ", pos, len);
  out += visible_text(finished ? *bar.state.finish_message : bar.state.message);
  return out;
}

std::vector<std::string> render_bars(const std::vector<BarView>& bars, Clock::time_point now, std::size_t max_shown) {
  std::vector<std::string> lines;
  const std::size_t shown = std::min(bars.size(), max_shown);
  lines.reserve(shown + 1);
  for (std::size_t i = 0; i < shown; ++i) lines.push_back(render_bar(bars[i], now));
  if (bars.size() > shown) lines.push_back(fmt::format("...and {} more not shown above.", bars.size() - shown));
  return lines;
}

std::string clip_line(std::string_view line, std::size_t columns) {
  std::string out;
  std::size_t cells = 0;
  bool styled = false;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '\x1b') {
      // CSI: ESC '[' parameters final byte (0x40..0x7E); else ESC and one byte.
      std::size_t end = i + 1;
      if (end < line.size() && line[end] == '[') {
        ++end;
        while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7E)) ++end;
      }
      end = std::min(line.size(), end + 1);
      out.append(line, i, end - i);
      styled = true;
      i = end;
      continue;
    }
    std::size_t start = i;
    std::size_t width = cell_width(next_code_point(line, i));
    if (cells + width > columns) {
      if (styled) out += kReset;
      return out;
    }
    cells += width;
    out.append(line, start, i - start);
  }
  return out;
}

TerminalSize terminal_size(int fd) {
  TerminalSize size;
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) == 0) {
    if (ws.ws_col > 0) size.columns = ws.ws_col;
    size.rows = ws.ws_row;
  }
  return size;
}

void BarScreen::span_open(SpanId id, SpanId parent, bool has_bar) {
  if (!terminal_) return;
  // Spans without a bar are kept too: a bar's depth counts the bars above
  // it through them.
  SpanRecord& r = spans_[id];
  r.parent = parent;
  r.order = next_order_++;
  r.has_bar = has_bar;
}

void BarScreen::span_enter(SpanId id, Clock::time_point now, std::string& out) {
  if (!terminal_) return;
  auto it = spans_.find(id);
  if (it == spans_.end() || !it->second.has_bar || it->second.shown) return;
  it->second.shown = true;
  it->second.started = now;
  request_redraw(now, out);
}

void BarScreen::bar(SpanId id, const BarState& bar, Clock::time_point now, std::string& out) {
  if (!terminal_) return;
  auto it = spans_.find(id);
  if (it == spans_.end()) return;
  it->second.bar = bar;
  if (it->second.shown) request_redraw(now, out);
}

void BarScreen::span_close(SpanId id, Clock::time_point now, std::string& out) {
  if (!terminal_) return;
  auto it = spans_.find(id);
  if (it == spans_.end()) return;
  const bool was_shown = it->second.shown;
  std::string final_line;
  if (was_shown && it->second.bar.finish_message) {
    // Rendered before the record goes, so the depth is the one it had.
    for (const auto& [shown_id, view] : shown_bars()) {
      if (shown_id != id) continue;
      final_line = clip_line(render_bar(view, now), size_.columns);
      final_line += '\n';
    }
  }
  spans_.erase(it);
  if (!final_line.empty() || (was_shown && shown_count() == 0)) {
    // The finish line goes out now; and the last bar must be gone at once,
    // since no frame is due any more to clear it.
    draw(now, final_line, out);
  } else if (was_shown) {
    request_redraw(now, out);
  }
}

void BarScreen::line(std::string_view line, Clock::time_point now, std::string& out) {
  if (!terminal_ || drawn_lines_ == 0) {
    out += line;
    return;
  }
  if (line.empty() || line.back() != '\n') {
    // Without its line feed the bars would be drawn on the line's own row.
    std::string whole(line);
    whole += '\n';
    draw(now, whole, out);
  } else {
    draw(now, line, out);
  }
}

std::optional<BarScreen::Clock::time_point> BarScreen::next_frame() const {
  if (shown_count() == 0) return std::nullopt;
  return last_draw_ + (dirty_ ? kFrameInterval : kTickInterval);
}

void BarScreen::clear(Clock::time_point now, std::string& out) {
  spans_.clear();
  if (terminal_ && drawn_lines_ > 0) draw(now, {}, out);
}

std::size_t BarScreen::shown_count() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(spans_, [](const auto& kv) { return kv.second.has_bar && kv.second.shown; }));
}

std::vector<std::pair<SpanId, BarView>> BarScreen::shown_bars() const {
  // Each shown bar hangs under the nearest shown bar among its ancestors;
  // the bars are listed parent before children, siblings in opening order.
  struct Node {
    const SpanRecord* record;
    SpanId bar_parent;
  };
  std::map<std::uint64_t, std::pair<SpanId, Node>> by_order;
  for (const auto& [id, r] : spans_) {
    if (!r.has_bar || !r.shown) continue;
    SpanId up = r.parent;
    while (up != 0) {
      auto p = spans_.find(up);
      if (p == spans_.end()) {
        up = 0;
        break;
      }
      if (p->second.has_bar && p->second.shown) break;
      up = p->second.parent;
    }
    by_order.emplace(r.order, std::pair{id, Node{&r, up}});
  }
  std::vector<std::pair<SpanId, BarView>> result;
  result.reserve(by_order.size());
  auto visit = [&](auto& self, SpanId parent, std::size_t depth) -> void {
    for (const auto& [order, entry] : by_order) {
      if (entry.second.bar_parent != parent) continue;
      result.emplace_back(entry.first, BarView{depth, entry.second.record->bar, entry.second.record->started});
      self(self, entry.first, depth + 1);
    }
  };
  visit(visit, 0, 0);
  return result;
}

void BarScreen::draw(Clock::time_point now, std::string_view above, std::string& out) {
  std::vector<BarView> bars;
  for (auto& entry : shown_bars()) bars.push_back(std::move(entry.second));
  if (drawn_lines_ > 0) fmt::format_to(std::back_inserter(out), "\r\x1b[{}A\x1b[J", drawn_lines_);
  out += above;
  // Every bar line ends with a line feed, so the cursor rests at the start
  // of the line below the bars, where the next line or erase begins.
  std::size_t lines = 0;
  for (const std::string& line : render_bars(bars, now, bars_that_fit(bars.size(), size_.rows))) {
    out += clip_line(line, size_.columns);
    out += '\n';
    ++lines;
  }
  drawn_lines_ = lines;
  last_draw_ = now;
  dirty_ = false;
}

void BarScreen::request_redraw(Clock::time_point now, std::string& out) {
  if (now - last_draw_ >= kFrameInterval) {
    draw(now, {}, out);
  } else {
    dirty_ = true;  // drawn when the next frame is due, or by the next line
  }
}

}  // namespace qvx::log
