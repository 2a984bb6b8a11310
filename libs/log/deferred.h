// Events recorded on a worker thread and emitted later, in order, on the
// thread the work is done for: work spread over threads then logs exactly as
// if it had been done one item after another.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level.h"
#include "registry.h"
#include "value.h"

namespace qvx::log {

// The events of one piece of work, in the order they were logged.
class DeferredEvents {
 public:
  // Emits every recorded event on the calling thread, in order, as
  // log::event would (that thread's registry and span), then forgets them.
  void emit();
  bool empty() const { return events_.empty(); }
  void clear() { events_.clear(); }

 private:
  friend class DeferredLayer;
  struct Stored {
    Level level;
    std::string target;
    std::string message;
    std::vector<std::pair<std::string, Value>> fields;
  };
  std::vector<Stored> events_;
};

// For as long as it lives, the events of this thread go into `into` instead
// of out, as far as `filter_by` (the registry of the thread they will be
// emitted on; none keeps nothing) admits them. Not for spans or bars.
class DeferEvents {
 public:
  DeferEvents(DeferredEvents& into, const std::shared_ptr<const Registry>& filter_by);
  DeferEvents(const DeferEvents&) = delete;
  DeferEvents& operator=(const DeferEvents&) = delete;

 private:
  ScopedRegistry scope_;
};

}  // namespace qvx::log
