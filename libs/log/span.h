// Spans: named stretches of work, some carrying a progress bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "event.h"

namespace qvx::log {

// An open span. Closing happens when the object is destroyed (leaving it
// first if it is still entered). A span that no layer admits is inert: all
// its operations do nothing. Not for use from two threads at once.
class Span {
 public:
  // An inert span, for callers that open a real one only under a condition.
  Span();
  // Opens a span; `with_bar` gives it a progress bar.
  Span(Level level, std::string_view target, std::string_view name, bool with_bar = false);
  ~Span();
  Span(Span&&) noexcept;
  Span& operator=(Span&&) noexcept;
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;

  // Makes this the current span of the calling thread until exit().
  void enter();
  void exit();

  // Progress-bar operations; each tells the layers the new state. They do
  // nothing on a span without a bar.
  void set_length(std::uint64_t length);
  void set_position(std::uint64_t position);
  void inc(std::uint64_t delta = 1);
  void set_message(std::string message);
  void finish_with_message(std::string message);

  SpanId id() const;
  // The bar's current state (all zero for a span without a bar).
  BarState bar() const;

 private:
  struct State;
  void notify_bar();
  std::unique_ptr<State> state_;
};

// The innermost span entered on this thread, or 0.
SpanId current_span();

}  // namespace qvx::log
