// The layer that turns events into log lines on the emitting thread and
// hands them to a sink: the file layer is one, in front of the background
// writer. (The console formats on a thread of its own: progress_bars.h.)
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "layer.h"
#include "line_format.h"
#include "sink.h"

namespace qvx::log {

// Formats each admitted event with its style on the emitting thread and
// hands the whole line to the sink. Spans are ignored: no span names appear.
class FormatLayer : public Layer {
 public:
  // Appends the time text of a line; LocalTimestamp{} unless a test fixes it.
  using TimestampFn = std::function<void(std::string&)>;

  FormatLayer(std::shared_ptr<LineSink> sink, LineStyle style, TimestampFn timestamp = LocalTimestamp{});

  void on_event(const Event& event) override;
  // One time for all, and the lines to the sink in one call.
  void on_events(std::span<const Event> events) override;

 private:
  std::shared_ptr<LineSink> sink_;
  LineStyle style_;
  TimestampFn timestamp_;
};

}  // namespace qvx::log
