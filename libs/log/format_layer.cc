#include "log/format_layer.h"

#include <utility>
#include <vector>

namespace qvx::log {
namespace {

// One line buffer per thread, shared by every FormatLayer: the buffers keep
// their capacity, so steady logging allocates nothing per line.
thread_local std::string t_line;
thread_local std::string t_stamp;
// Set while t_line is in use; a sink that logs from inside write_line then
// formats into a fresh buffer instead of clobbering the line being written.
thread_local bool t_busy = false;

void format_and_write(const Event& event, const LineStyle& style, const FormatLayer::TimestampFn& timestamp,
                      LineSink& sink, std::string& line, std::string& stamp) {
  line.clear();
  stamp.clear();
  timestamp(stamp);
  format_line(line, event, style, stamp);
  sink.write_line(line);
}

void format_batch_and_write(std::span<const Event> events, const LineStyle& style,
                            const FormatLayer::TimestampFn& timestamp, LineSink& sink, std::string& text,
                            std::string& stamp, std::vector<std::size_t>& ends) {
  text.clear();
  stamp.clear();
  ends.clear();
  timestamp(stamp);
  for (const Event& e : events) {
    format_line(text, e, style, stamp);
    ends.push_back(text.size());
  }
  sink.write_lines(text, ends);
}

thread_local std::vector<std::size_t> t_ends;

}  // namespace

FormatLayer::FormatLayer(std::shared_ptr<LineSink> sink, LineStyle style, TimestampFn timestamp)
    : sink_(std::move(sink)), style_(style), timestamp_(std::move(timestamp)) {}

void FormatLayer::on_event(const Event& event) {
  if (!sink_) return;
  if (t_busy) {
    std::string line, stamp;
    format_and_write(event, style_, timestamp_, *sink_, line, stamp);
    return;
  }
  struct Busy {
    Busy() { t_busy = true; }
    ~Busy() { t_busy = false; }
  } busy;
  format_and_write(event, style_, timestamp_, *sink_, t_line, t_stamp);
}

void FormatLayer::on_events(std::span<const Event> events) {
  if (!sink_ || events.empty()) return;
  if (t_busy) {
    std::string text, stamp;
    std::vector<std::size_t> ends;
    format_batch_and_write(events, style_, timestamp_, *sink_, text, stamp, ends);
    return;
  }
  struct Busy {
    Busy() { t_busy = true; }
    ~Busy() { t_busy = false; }
  } busy;
  format_batch_and_write(events, style_, timestamp_, *sink_, t_line, t_stamp, t_ends);
}

}  // namespace qvx::log
