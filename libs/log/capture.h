// A layer that records everything, for tests: install it with capture() and
// assert on the events a module emitted.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "layer.h"
#include "registry.h"

namespace qvx::log {

// One recorded event, with owned copies of its texts.
struct CapturedEvent {
  Level level;
  std::string target;
  std::string message;
  std::vector<std::pair<std::string, Value>> fields;
  SpanId span;

  // The value of the named field, if the event has it.
  std::optional<Value> field(std::string_view name) const;
  // Its plain text ("" when absent), for short assertions.
  std::string text(std::string_view name) const;
};

// One recorded span with its last bar state.
struct CapturedSpan {
  SpanInfo info;
  std::string target;
  std::string name;
  BarState bar;
  bool entered = false;
  bool closed = false;
};

class CaptureLayer : public Layer {
 public:
  void on_event(const Event& event) override;
  void on_span_open(const SpanInfo& span) override;
  void on_span_enter(SpanId id) override;
  void on_span_close(SpanId id) override;
  void on_bar(SpanId id, const BarState& bar) override;

  std::vector<CapturedEvent> events() const;
  std::vector<CapturedSpan> spans() const;
  // The messages of all events, in order.
  std::vector<std::string> messages() const;
  // The first event with this message, if any.
  std::optional<CapturedEvent> find(std::string_view message) const;
  std::size_t count(std::string_view message) const;
  void clear();

 private:
  mutable std::mutex mu_;
  std::vector<CapturedEvent> events_;
  std::vector<CapturedSpan> spans_;
};

// Captures every event and span of this thread, at every level, for as long
// as it lives.
class Capture {
 public:
  explicit Capture(LevelFilter level = LevelFilter::Trace);
  CaptureLayer& operator*() { return *layer_; }
  CaptureLayer* operator->() { return layer_.get(); }

 private:
  std::shared_ptr<CaptureLayer> layer_;
  ScopedRegistry scope_;
};

}  // namespace qvx::log
