#include "log/deferred.h"

#include "log/event.h"
#include "log/layer.h"
#include "log/span.h"

namespace qvx::log {

class DeferredLayer : public Layer {
 public:
  DeferredLayer(DeferredEvents& into, std::shared_ptr<const Registry> filter_by)
      : into_(into), filter_by_(std::move(filter_by)) {}

  void on_event(const Event& e) override {
    if (!filter_by_ || !filter_by_->enabled(e.level, e.target)) return;
    DeferredEvents::Stored s{e.level, std::string(e.target), std::string(e.message), {}};
    s.fields.reserve(e.fields.size());
    for (const Field& f : e.fields) s.fields.emplace_back(std::string(f.name), f.value);
    into_.events_.push_back(std::move(s));
  }

 private:
  DeferredEvents& into_;
  std::shared_ptr<const Registry> filter_by_;
};

namespace {

std::shared_ptr<const Registry> recording(DeferredEvents& into, const std::shared_ptr<const Registry>& filter_by) {
  auto reg = std::make_shared<Registry>();
  // Every level reaches the layer, which asks `filter_by` instead.
  reg->add(std::make_shared<DeferredLayer>(into, filter_by), Filter(LevelFilter::Trace));
  return reg;
}

}  // namespace

DeferEvents::DeferEvents(DeferredEvents& into, const std::shared_ptr<const Registry>& filter_by)
    : scope_(recording(into, filter_by)) {}

// The events go out as one batch: each layer takes them in one call, and
// reads the clock once for them, as they are emitted at one moment.
void DeferredEvents::emit() {
  auto reg = current_registry();
  if (reg) {
    // Room for every field up front, so that each event's span of them
    // stays where it is while the rest are added.
    std::size_t total = 0;
    for (const Stored& s : events_) total += s.fields.size();
    std::vector<Field> fields;
    fields.reserve(total);
    std::vector<Event> batch;
    batch.reserve(events_.size());
    const SpanId span = current_span();
    for (Stored& s : events_) {
      if (!reg->enabled(s.level, s.target)) continue;
      const std::size_t first = fields.size();
      for (auto& [name, value] : s.fields) fields.push_back(Field{name, std::move(value)});
      batch.push_back(Event{s.level, s.target, s.message, std::span<const Field>(fields.data() + first, s.fields.size()),
                            span});
    }
    if (!batch.empty()) reg->events(batch);
  }
  events_.clear();
}

}  // namespace qvx::log
