#include "log/line_format.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "log/utf8.h"

namespace qvx::log {
namespace {

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kDim = "\x1b[2m";
constexpr std::string_view kItalic = "\x1b[3m";

// Labels are right-aligned to five columns so that messages line up.
std::string_view level_label(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return " WARN";
    case Level::Info: return " INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "?????";
}

std::string_view level_color(Level level) {
  switch (level) {
    case Level::Error: return "\x1b[31m";
    case Level::Warn: return "\x1b[33m";
    case Level::Info: return "\x1b[32m";
    case Level::Debug: return "\x1b[34m";
    case Level::Trace: return "\x1b[35m";
  }
  return "";
}

// True when every byte is printable ASCII (0x20..0x7E), and, with
// `quoting`, none is a quote mark or a backslash: such text is valid UTF-8
// and needs no escape, so it goes out in one append. Most log text is like
// that; it is checked eight bytes at a time.
bool needs_no_escape(std::string_view s, bool quoting) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  // Each is nonzero when some byte of `w` is below `n` (n <= 0x80).
  auto has_less = [](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHigh; };
  auto bad_word = [&](std::uint64_t w) {
    std::uint64_t bad = (w & kHigh) | has_less(w, 0x20) | ((w + kOnes) & kHigh);  // >= 0x80, < 0x20, 0x7F
    if (quoting) bad |= has_less(w ^ (kOnes * '"'), 1) | has_less(w ^ (kOnes * '\\'), 1);
    return bad != 0;
  };
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    if (bad_word(w)) return false;
  }
  for (; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c >= 0x7f || (quoting && (c == '"' || c == '\\'))) return false;
  }
  return true;
}

void append_hex_escape(std::string& out, unsigned code) { fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", code); }

// Values are UTF-8 by construction, but a stray byte must not let the
// escaping below misread a sequence: such text is converted once up front.
template <typename F>
void with_valid_utf8(std::string_view text, F&& f) {
  if (is_valid_utf8(text)) {
    f(text);
  } else {
    std::string fixed = lossy_utf8(text);
    f(std::string_view(fixed));
  }
}

// In valid UTF-8 a C1 control (U+0080..U+009F) is exactly 0xC2 followed by
// 0x80..0x9F, so no full decoding is needed to find one.
bool is_c1_at(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
         static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

void append_value(std::string& out, const Value& v) {
  switch (v.kind()) {
    case ValueKind::Text:
    case ValueKind::Path:
      append_quoted(out, v.text());
      return;
    case ValueKind::Display:
      append_display_escaped(out, v.text());
      return;
    case ValueKind::Int:
      fmt::format_to(std::back_inserter(out), "{}", v.int_value());
      return;
    case ValueKind::UInt:
      fmt::format_to(std::back_inserter(out), "{}", v.uint_value());
      return;
    case ValueKind::Bool:
      out += v.bool_value() ? "true" : "false";
      return;
  }
}

// Writes the local time into buf (a stack buffer, so that formatting a line
// allocates nothing beyond the caller's reused string); returns its length.
// Lines come many to a second, and the local-time conversion is the
// dearest part of a line: each thread keeps the last second's text, for
// the time zone it was made in.
std::size_t timestamp_chars(char* buf, std::size_t size, std::chrono::system_clock::time_point when) {
  struct Last {
    std::time_t t = -1;
    std::string tz;
    bool tz_set = false;
    std::size_t len = 0;
    char text[32] = {};
  };
  thread_local Last last;
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  const char* tz = std::getenv("TZ");
  const bool same_zone = (tz != nullptr) == last.tz_set && (tz == nullptr || last.tz == tz);
  if (t != last.t || !same_zone || last.len == 0) {
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return 0;
    last.len = std::strftime(last.text, sizeof last.text, "%Y-%m-%d %H:%M:%S", &tm);
    last.t = t;
    last.tz_set = tz != nullptr;
    last.tz = tz != nullptr ? tz : "";
  }
  if (last.len > size) return 0;
  std::memcpy(buf, last.text, last.len);
  return last.len;
}

}  // namespace

void format_local_timestamp(std::string& out, std::chrono::system_clock::time_point when) {
  char buf[64];
  out.append(buf, timestamp_chars(buf, sizeof buf, when));
}

void format_local_timestamp(std::string& out) { format_local_timestamp(out, std::chrono::system_clock::now()); }

LineStyle console_style_from_env() {
  const char* no_color = std::getenv("NO_COLOR");
  bool plain_names = no_color != nullptr && no_color[0] != '\0';
  return LineStyle{true, !plain_names};
}

LineStyle file_style() { return LineStyle{false, false}; }

void append_display_escaped(std::string& out, std::string_view text) {
  if (needs_no_escape(text, /*quoting=*/false)) {
    out.append(text);
    return;
  }
  with_valid_utf8(text, [&](std::string_view s) {
    std::size_t run = 0;  // start of the pending unescaped stretch
    for (std::size_t i = 0; i < s.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      const char* esc = nullptr;
      switch (c) {
        case 0x1b: esc = "\\x1b"; break;
        case 0x07: esc = "\\x07"; break;
        case 0x08: esc = "\\x08"; break;
        case 0x0c: esc = "\\x0c"; break;
        case 0x7f: esc = "\\x7f"; break;
        default: break;
      }
      if (esc == nullptr && !is_c1_at(s, i)) continue;
      out.append(s.substr(run, i - run));
      if (esc != nullptr) {
        out += esc;
      } else {
        append_hex_escape(out, static_cast<unsigned char>(s[i + 1]));
        ++i;
      }
      run = i + 1;
    }
    out.append(s.substr(run));
  });
}

namespace {

// The escapes of a quoted value; `quoting` adds those of the quote marks.
void append_value_escaped(std::string& out, std::string_view text, bool quoting) {
  if (needs_no_escape(text, quoting)) {
    out.append(text);
    return;
  }
  with_valid_utf8(text, [&](std::string_view s) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      const char* esc = nullptr;
      switch (c) {
        case '\\': esc = quoting ? "\\\\" : nullptr; break;
        case '"': esc = quoting ? "\\\"" : nullptr; break;
        case '\t': esc = "\\t"; break;
        case '\r': esc = "\\r"; break;
        case '\n': esc = "\\n"; break;
        case '\0': esc = "\\0"; break;
        default: break;
      }
      bool control = c < 0x20 || c == 0x7f;
      bool c1 = is_c1_at(s, i);
      if (esc == nullptr && !control && !c1) continue;
      out.append(s.substr(run, i - run));
      if (esc != nullptr) {
        out += esc;
      } else if (c1) {
        append_hex_escape(out, static_cast<unsigned char>(s[i + 1]));
        ++i;
      } else {
        append_hex_escape(out, c);
      }
      run = i + 1;
    }
    out.append(s.substr(run));
  });
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  append_value_escaped(out, text, /*quoting=*/true);
  out += '"';
}

void append_control_escaped(std::string& out, std::string_view text) {
  append_value_escaped(out, text, /*quoting=*/false);
}

void format_line(std::string& out, const Event& ev, const LineStyle& style, std::string_view timestamp) {
  if (style.ansi) {
    out += kDim;
    out += timestamp;
    out += kReset;
    out += ' ';
    out += level_color(ev.level);
    out += level_label(ev.level);
    out += kReset;
    out += ' ';
  } else {
    out += timestamp;
    out += ' ';
    out += level_label(ev.level);
    out += ' ';
  }
  append_event_text(out, ev, style);
  out += '\n';
}

void append_event_text(std::string& out, const Event& ev, const LineStyle& style) {
  append_display_escaped(out, ev.message);
  const bool styled_names = style.ansi && style.color_field_names;
  for (const Field& f : ev.fields) {
    out += ' ';
    if (styled_names) {
      out += kItalic;
      out += f.name;
      out += kReset;
      out += kDim;
      out += '=';
      out += kReset;
    } else {
      out += f.name;
      out += '=';
    }
    append_value(out, f.value);
  }
}

void format_line(std::string& out, const Event& ev, const LineStyle& style) {
  char buf[64];
  std::size_t n = timestamp_chars(buf, sizeof buf, std::chrono::system_clock::now());
  format_line(out, ev, style, std::string_view(buf, n));
}

}  // namespace qvx::log
