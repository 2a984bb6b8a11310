// How the console layer's captured calls wait in its queue: each is
// appended as one record of plain bytes to a single buffer, so that
// capturing an event allocates nothing once the buffer has grown, and the
// console thread reads the records back in order.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "event.h"

namespace qvx::log::console_record {

using SteadyTime = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::system_clock::time_point;

enum class Kind : std::uint8_t { Event, Line, SpanOpen, SpanEnter, SpanClose, Bar };

// Each appends one record; `at` is the moment of the call.
void append_event(std::string& buf, SteadyTime at, WallTime when, const Event& event);
void append_line(std::string& buf, SteadyTime at, std::string_view line);
void append_span_open(std::string& buf, SteadyTime at, const SpanInfo& span);
void append_span_enter(std::string& buf, SteadyTime at, SpanId id);
void append_span_close(std::string& buf, SteadyTime at, SpanId id);
void append_bar(std::string& buf, SteadyTime at, SpanId id, const BarState& bar);

// One record read back. The views point into the buffer read; the fields'
// values are copies, made as an output needs them: a path comes back as a
// text value, which every output writes alike.
struct Record {
  Kind kind{};
  SteadyTime at;
  WallTime when;                  // Event
  Level level{};                  // Event
  std::string_view text;          // Event: the message; Line: the line
  std::vector<Field> fields;      // Event
  SpanId id = 0;                  // the span ones and Bar
  SpanId parent = 0;              // SpanOpen
  bool has_bar = false;           // SpanOpen
  BarState bar;                   // Bar
};

// Reads the records of a buffer in order.
class Reader {
 public:
  explicit Reader(std::string_view buf) : buf_(buf) {}
  // Fills `record` with the next record; false at the end of the buffer.
  bool next(Record& record);

 private:
  template <typename T>
  T take();
  std::string_view take_text();

  std::string_view buf_;
  std::size_t at_ = 0;
};

}  // namespace qvx::log::console_record
