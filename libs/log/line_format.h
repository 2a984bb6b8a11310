// The log line shared by the console and the log file:
//   <local time> <level, 5 columns> <message>[ name=value]...\n
// with ANSI styling on the console and none in the file.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "event.h"

namespace qvx::log {

// Appends the current local time as "%Y-%m-%d %H:%M:%S".
void format_local_timestamp(std::string& out);
// Appends the given instant as local time in the same form.
void format_local_timestamp(std::string& out, std::chrono::system_clock::time_point when);

// The time formatter the file layer calls for each line.
struct LocalTimestamp {
  void operator()(std::string& out) const { format_local_timestamp(out); }
};

// How a line is decorated. `ansi` adds the colour escapes around the time
// and the level; `color_field_names` (only with `ansi`) also styles field
// names italic and "=" dim.
struct LineStyle {
  bool ansi;
  bool color_field_names;
};

// The console style: escapes on; field names styled unless NO_COLOR is set
// to a non-empty value. Reads the environment on every call.
LineStyle console_style_from_env();
// The file style: no escapes at all.
LineStyle file_style();

// Appends one whole line for the event, ending with "\n", stamped with the
// current local time. `out` is the caller's buffer, kept for reuse.
void format_line(std::string& out, const Event& ev, const LineStyle& style);
// The same with the timestamp text given by the caller.
void format_line(std::string& out, const Event& ev, const LineStyle& style, std::string_view timestamp);

// Appends the event's text as a line writes it after the level: the message,
// then " name=value" for each field; no line feed. The log pane shows this.
void append_event_text(std::string& out, const Event& ev, const LineStyle& style);

// Appends text as written for the message and Display values: ESC, BEL, BS,
// FF and DEL as "\x1b" etc., U+0080..U+009F as "\u{hex}"; the rest unchanged.
void append_display_escaped(std::string& out, std::string_view text);
// Appends text quoted and escaped as a Text or Path value: inside double
// quotes, with \\ \" \t \r \n \0 and other control characters as "\u{hex}".
void append_quoted(std::string& out, std::string_view text);
// Appends text with the control characters escaped as in a quoted value
// (\t \r \n \0, the others as "\u{hex}"); the rest unchanged, quotes and
// backslashes included. For text that must stay on one line of its own.
void append_control_escaped(std::string& out, std::string_view text);

}  // namespace qvx::log
