#include "log/log.h"

#include <vector>

#include "log/event.h"
#include "log/registry.h"
#include "log/span.h"

namespace qvx::log {

bool enabled(Level level, std::string_view target) {
  auto reg = current_registry();
  return reg && reg->enabled(level, target);
}

void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields) {
  auto reg = current_registry();
  if (!reg || !reg->enabled(level, target)) return;
  Event ev{level, target, message, std::span<const Field>(fields.begin(), fields.size()), current_span()};
  reg->event(ev);
}

}  // namespace qvx::log
