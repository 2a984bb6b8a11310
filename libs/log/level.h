// Event levels and filter levels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qvx::log {

// Event levels, from the most to the least severe.
enum class Level : std::uint8_t { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// A filter level admits itself and everything more severe; Off admits nothing.
enum class LevelFilter : std::uint8_t { Off = 0, Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

inline bool admits(LevelFilter filter, Level level) {
  return static_cast<std::uint8_t>(level) <= static_cast<std::uint8_t>(filter);
}

// "ERROR", "WARN", "INFO", "DEBUG" or "TRACE".
std::string_view level_name(Level level);

// Parses "off", "error", "warn", "info", "debug", "trace" in any letter case.
std::optional<LevelFilter> parse_level_filter(std::string_view text);

}  // namespace qvx::log
