#include "launcher/versions.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace {

std::vector<std::string_view> splitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto dot = s.find('.');
    parts.push_back(s.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    s.remove_prefix(dot + 1);
  }
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The part's number as a scanf-style "%d" would read it after the suffix
// is dropped: leading blanks, an optional sign, then digits.
std::int64_t partNumber(std::string_view part) {
  while (!part.empty() && (isAsciiLetter(part.back()) || part.back() == '-' || part.back() == '_')) {
    part.remove_suffix(1);
  }
  std::size_t i = 0;
  while (i < part.size() && (part[i] == ' ' || part[i] == '\t' || part[i] == '\r' || part[i] == '\n' ||
                             part[i] == '\v' || part[i] == '\f')) {
    ++i;
  }
  bool negative = false;
  if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
    negative = part[i] == '-';
    ++i;
  }
  if (i >= part.size() || part[i] < '0' || part[i] > '9') return 0;
  // Accumulated as a negative number so that the lowest value fits too.
  std::int64_t value = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
    const int digit = part[i] - '0';
    if (value < (kMin + digit) / 10) return 0;
    value = value * 10 - digit;
  }
  if (negative) return value;
  if (value == kMin) return 0;
  return -value;
}

std::vector<std::string_view> prepared(std::string_view v, std::string& storage) {
  storage = asciiLower(v);
  std::string_view s = trimSpace(storage);
  if (s.starts_with('v')) s.remove_prefix(1);
  return splitDots(s);
}

}  // namespace

bool isVersionLowerThan(std::string_view version, std::string_view target) {
  std::string a_storage;
  std::string b_storage;
  const auto a = prepared(version, a_storage);
  const auto b = prepared(target, b_storage);
  const std::size_t n = a.size() > b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t x = i < a.size() ? partNumber(a[i]) : 0;
    const std::int64_t y = i < b.size() ? partNumber(b[i]) : 0;
    if (x < y) return true;
    if (x > y) return false;
  }
  return false;
}

std::string applyVersionFloor(std::string_view version) {
  if (version.empty()) return {};
  if (isVersionLowerThan(version, kVersionFloor)) return std::string(kVersionFloor);
  return std::string(version);
}

}  // namespace qvx::launcher
