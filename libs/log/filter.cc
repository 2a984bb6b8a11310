#include "log/filter.h"

#include <algorithm>
#include <cctype>

namespace qvx::log {
namespace {

bool target_matches(std::string_view directive, std::string_view target) {
  if (!target.starts_with(directive)) return false;
  return target.size() == directive.size() || target.substr(directive.size()).starts_with("::");
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool valid_target(std::string_view t) {
  if (t.empty()) return false;
  return std::ranges::all_of(t, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ':' || c == '-'; });
}

}  // namespace

void Filter::add(Directive d) {
  // A bare level replaces the default rather than competing with it, so that
  // QVX_LOG=debug means what it says whatever the verbosity flags were.
  if (d.target.empty()) {
    default_ = d.level;
    return;
  }
  directives_.push_back(std::move(d));
}

bool Filter::enabled(Level level, std::string_view target) const {
  const Directive* best = nullptr;
  for (const auto& d : directives_) {
    if (target_matches(d.target, target) && (!best || d.target.size() >= best->target.size())) best = &d;
  }
  return admits(best ? best->level : default_, level);
}

LevelFilter Filter::max_level() const {
  LevelFilter m = default_;
  for (const auto& d : directives_) m = std::max(m, d.level);
  return m;
}

ParsedDirectives parse_directives(std::string_view text) {
  ParsedDirectives out;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view item = trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (item.empty()) continue;
    std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      if (auto level = parse_level_filter(item)) {
        out.directives.push_back({"", *level});
      } else {
        out.rejected.emplace_back(item);
      }
      continue;
    }
    std::string_view target = trim(item.substr(0, eq));
    auto level = parse_level_filter(trim(item.substr(eq + 1)));
    if (!valid_target(target) || !level) {
      out.rejected.emplace_back(item);
      continue;
    }
    out.directives.push_back({std::string(target), *level});
  }
  return out;
}

}  // namespace qvx::log
