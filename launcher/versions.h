// Version comparison of the launcher and the floor below which an
// installed version is reported as the oldest one the updater serves.
#pragma once

#include <string>
#include <string_view>

namespace qvx::launcher {

// The oldest installed version the launcher reports.
inline constexpr std::string_view kVersionFloor = "5.0.9";

// True when `version` compares lower than `target`: both lower-cased,
// trimmed and stripped of one leading 'v', split at '.', compared part by
// part as integers (a missing part is 0; a part's trailing letters, '-'
// and '_' are dropped and the integer is read from its start; a part that
// yields no number, or one beyond 64 bits, is 0).
bool isVersionLowerThan(std::string_view version, std::string_view target);

// kVersionFloor when `version` is lower than it; `version` otherwise (an
// empty version stays empty).
std::string applyVersionFloor(std::string_view version);

}  // namespace qvx::launcher
