#include "log/capture.h"

#include <algorithm>

namespace qvx::log {

std::optional<Value> CapturedEvent::field(std::string_view name) const {
  for (const auto& [n, v] : fields) {
    if (n == name) return v;
  }
  return std::nullopt;
}

std::string CapturedEvent::text(std::string_view name) const {
  auto v = field(name);
  return v ? v->plain() : std::string();
}

void CaptureLayer::on_event(const Event& event) {
  CapturedEvent c{event.level, std::string(event.target), std::string(event.message), {}, event.span};
  for (const auto& f : event.fields) c.fields.emplace_back(std::string(f.name), f.value);
  std::lock_guard lock(mu_);
  events_.push_back(std::move(c));
}

void CaptureLayer::on_span_open(const SpanInfo& span) {
  std::lock_guard lock(mu_);
  CapturedSpan s{span, std::string(span.target), std::string(span.name), {}, false, false};
  s.info.target = {};
  s.info.name = {};
  spans_.push_back(std::move(s));
}

void CaptureLayer::on_span_enter(SpanId id) {
  std::lock_guard lock(mu_);
  for (auto& s : spans_) {
    if (s.info.id == id) s.entered = true;
  }
}

void CaptureLayer::on_span_close(SpanId id) {
  std::lock_guard lock(mu_);
  for (auto& s : spans_) {
    if (s.info.id == id) s.closed = true;
  }
}

void CaptureLayer::on_bar(SpanId id, const BarState& bar) {
  std::lock_guard lock(mu_);
  for (auto& s : spans_) {
    if (s.info.id == id) s.bar = bar;
  }
}

std::vector<CapturedEvent> CaptureLayer::events() const {
  std::lock_guard lock(mu_);
  return events_;
}

std::vector<CapturedSpan> CaptureLayer::spans() const {
  std::lock_guard lock(mu_);
  return spans_;
}

std::vector<std::string> CaptureLayer::messages() const {
  std::lock_guard lock(mu_);
  std::vector<std::string> out;
  for (const auto& e : events_) out.push_back(e.message);
  return out;
}

std::optional<CapturedEvent> CaptureLayer::find(std::string_view message) const {
  std::lock_guard lock(mu_);
  for (const auto& e : events_) {
    if (e.message == message) return e;
  }
  return std::nullopt;
}

std::size_t CaptureLayer::count(std::string_view message) const {
  std::lock_guard lock(mu_);
  return std::ranges::count_if(events_, [&](const CapturedEvent& e) { return e.message == message; });
}

void CaptureLayer::clear() {
  std::lock_guard lock(mu_);
  events_.clear();
  spans_.clear();
}

namespace {

std::shared_ptr<const Registry> registry_with(std::shared_ptr<CaptureLayer> layer, LevelFilter level) {
  auto reg = std::make_shared<Registry>();
  reg->add(std::move(layer), Filter(level));
  return reg;
}

}  // namespace

Capture::Capture(LevelFilter level)
    : layer_(std::make_shared<CaptureLayer>()), scope_(registry_with(layer_, level)) {}

}  // namespace qvx::log
