// The output interface: every log output (file, console, progress bars, the
// terminal UI's log pane, the test capture) is a Layer in the registry.
#pragma once

#include <span>

#include "event.h"
#include "filter.h"

namespace qvx::log {

// An output. The registry calls a layer only for events and spans its
// filter admits. Calls may come from any thread; a layer serialises itself.
class Layer {
 public:
  virtual ~Layer() = default;

  virtual void on_event(const Event& event) = 0;
  // Several events in order, emitted at one moment: a layer that stamps
  // each event with the time may read the clock once for all of them.
  virtual void on_events(std::span<const Event> events) {
    for (const Event& e : events) on_event(e);
  }
  virtual void on_span_open(const SpanInfo&) {}
  virtual void on_span_enter(SpanId) {}
  virtual void on_span_exit(SpanId) {}
  virtual void on_span_close(SpanId) {}
  // The bar of a span that carries one changed.
  virtual void on_bar(SpanId, const BarState&) {}
};

}  // namespace qvx::log
