// Emitting events: log::info("engine", "checksum validated", {{"path", log::path(p)}}).
#pragma once

#include <initializer_list>
#include <string_view>

#include "level.h"
#include "value.h"

namespace qvx::log {

// True when some layer of the current registry admits the level and target;
// emitters that must compute a costly field check this first.
bool enabled(Level level, std::string_view target);

// Emits one event with its fields in the given order.
void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields = {});

inline void error(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  event(Level::Error, target, message, fields);
}
inline void warn(std::string_view target, std::string_view message,
                 std::initializer_list<Field> fields = {}) {
  event(Level::Warn, target, message, fields);
}
inline void info(std::string_view target, std::string_view message,
                 std::initializer_list<Field> fields = {}) {
  event(Level::Info, target, message, fields);
}
inline void debug(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  event(Level::Debug, target, message, fields);
}
inline void trace(std::string_view target, std::string_view message,
                  std::initializer_list<Field> fields = {}) {
  event(Level::Trace, target, message, fields);
}

}  // namespace qvx::log
