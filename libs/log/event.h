// Events and spans as the outputs (layers) see them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "level.h"
#include "value.h"

namespace qvx::log {

// Identifies one span for its whole life; 0 means "no span".
using SpanId = std::uint64_t;

// One event: its level, its target (the emitting module), its fixed message
// and its fields in recorded order. Valid only during the layer call.
struct Event {
  Level level;
  std::string_view target;
  std::string_view message;
  std::span<const Field> fields;
  SpanId span;  // the innermost span entered on the emitting thread, or 0
};

// The state of a span's progress bar, as the engine last set it.
struct BarState {
  std::uint64_t length = 0;
  std::uint64_t position = 0;
  std::string message;
  std::optional<std::string> finish_message;  // set once the bar is finished
};

// A span as announced to layers when it is opened.
struct SpanInfo {
  SpanId id;
  SpanId parent;  // the span entered on the opening thread, or 0
  Level level;
  std::string_view target;
  std::string_view name;
  bool has_bar;  // the span carries a progress bar
};

}  // namespace qvx::log
