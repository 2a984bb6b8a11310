#include "log/registry.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace qvx::log {
namespace {

std::mutex g_install_mu;
std::shared_ptr<const Registry> g_global;  // guarded by g_install_mu for writes
std::atomic<bool> g_installed{false};
thread_local std::shared_ptr<const Registry> t_scoped;

}  // namespace

void Registry::add(std::shared_ptr<Layer> layer, Filter filter) {
  entries_.push_back({std::move(layer), std::move(filter)});
}

bool Registry::enabled(Level level, std::string_view target) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(level, target)) return true;
  }
  return false;
}

void Registry::event(const Event& ev) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(ev.level, ev.target)) e.layer->on_event(ev);
  }
}

// A layer gets the whole batch when its filter admits all of it, which is
// the usual case; otherwise the events it admits one by one, in order.
void Registry::events(std::span<const Event> batch) const {
  for (const auto& e : entries_) {
    const bool all = std::ranges::all_of(batch, [&](const Event& ev) { return e.filter.enabled(ev.level, ev.target); });
    if (all) {
      e.layer->on_events(batch);
      continue;
    }
    for (const Event& ev : batch) {
      if (e.filter.enabled(ev.level, ev.target)) e.layer->on_event(ev);
    }
  }
}

// Span notifications go to the layers whose filter admits the span itself.
void Registry::span_open(const SpanInfo& s) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(s.level, s.target)) e.layer->on_span_open(s);
  }
}
void Registry::span_enter(const SpanInfo& s) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(s.level, s.target)) e.layer->on_span_enter(s.id);
  }
}
void Registry::span_exit(const SpanInfo& s) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(s.level, s.target)) e.layer->on_span_exit(s.id);
  }
}
void Registry::span_close(const SpanInfo& s) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(s.level, s.target)) e.layer->on_span_close(s.id);
  }
}
void Registry::bar(const SpanInfo& s, const BarState& b) const {
  for (const auto& e : entries_) {
    if (e.filter.enabled(s.level, s.target)) e.layer->on_bar(s.id, b);
  }
}

std::expected<void, std::string> install(std::shared_ptr<const Registry> registry) {
  std::lock_guard lock(g_install_mu);
  if (g_installed.load(std::memory_order_acquire)) {
    return std::unexpected("a global logger has already been installed");
  }
  std::atomic_store(&g_global, std::move(registry));
  g_installed.store(true, std::memory_order_release);
  return {};
}

ScopedRegistry::ScopedRegistry(std::shared_ptr<const Registry> registry) : previous_(std::move(t_scoped)) {
  t_scoped = std::move(registry);
}

ScopedRegistry::~ScopedRegistry() { t_scoped = std::move(previous_); }

std::shared_ptr<const Registry> current_registry() {
  if (t_scoped) return t_scoped;
  if (!g_installed.load(std::memory_order_acquire)) return nullptr;
  return std::atomic_load(&g_global);
}

}  // namespace qvx::log
