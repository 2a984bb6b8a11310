// The registry of output layers, and the process-wide logger.
#pragma once

#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filter.h"
#include "layer.h"

namespace qvx::log {

// An ordered set of layers, each with its own filter.
class Registry {
 public:
  void add(std::shared_ptr<Layer> layer, Filter filter);

  bool enabled(Level level, std::string_view target) const;
  void event(const Event& e) const;
  // The events in order, as event() would emit them one by one.
  void events(std::span<const Event> batch) const;
  void span_open(const SpanInfo& s) const;
  void span_enter(const SpanInfo& s) const;
  void span_exit(const SpanInfo& s) const;
  void span_close(const SpanInfo& s) const;
  void bar(const SpanInfo& s, const BarState& b) const;

 private:
  struct Entry {
    std::shared_ptr<Layer> layer;
    Filter filter;
  };
  std::vector<Entry> entries_;
};

// Installs the process-wide registry. Fails when one is installed already.
std::expected<void, std::string> install(std::shared_ptr<const Registry> registry);

// Makes a registry the current one for this thread until destroyed, in
// front of the process-wide one. Tests capture a module's events this way.
class ScopedRegistry {
 public:
  explicit ScopedRegistry(std::shared_ptr<const Registry> registry);
  ~ScopedRegistry();
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;

 private:
  std::shared_ptr<const Registry> previous_;
};

// The registry that events on this thread go to, or null when none.
std::shared_ptr<const Registry> current_registry();

}  // namespace qvx::log
