#include "log/level.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qvx::log {

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "?";
}

std::optional<LevelFilter> parse_level_filter(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "off") return LevelFilter::Off;
  if (lower == "error") return LevelFilter::Error;
  if (lower == "warn") return LevelFilter::Warn;
  if (lower == "info") return LevelFilter::Info;
  if (lower == "debug") return LevelFilter::Debug;
  if (lower == "trace") return LevelFilter::Trace;
  return std::nullopt;
}

}  // namespace qvx::log
