#include "log/format_layer.h"

#include <utility>
#include <vector>

namespace qvx::log {
namespace {

// One set of buffers per thread, shared by every FormatLayer: they keep
// their capacity, so steady logging allocates nothing per line.
thread_local std::string t_line;
thread_local std::string t_stamp;
thread_local std::vector<std::size_t> t_ends;
// Set while the buffers are in use; a sink that logs from inside write_lines
// then formats into fresh ones instead of clobbering the lines being written.
thread_local bool t_busy = false;

// A single event is a batch of one: every line goes out through here.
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

}  // namespace

FormatLayer::FormatLayer(std::shared_ptr<LineSink> sink, LineStyle style, TimestampFn timestamp)
    : sink_(std::move(sink)), style_(style), timestamp_(std::move(timestamp)) {}

void FormatLayer::on_event(const Event& event) { on_events(std::span<const Event>(&event, 1)); }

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
