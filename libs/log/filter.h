// Per-target level filtering from directive strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level.h"

namespace qvx::log {

// One directive: a bare level (empty target) or target=level. A target
// matches itself and every target below it ("engine" matches "engine::x").
struct Directive {
  std::string target;
  LevelFilter level;
};

// A set of directives with a default level. The most specific matching
// directive (the longest target) decides; the default decides otherwise.
class Filter {
 public:
  explicit Filter(LevelFilter default_level = LevelFilter::Info) : default_(default_level) {}

  void add(Directive d);
  bool enabled(Level level, std::string_view target) const;
  // The most verbose level that any directive or the default admits.
  LevelFilter max_level() const;

 private:
  LevelFilter default_;
  std::vector<Directive> directives_;
};

// The result of parsing a comma-separated directive list.
struct ParsedDirectives {
  std::vector<Directive> directives;
  std::vector<std::string> rejected;  // the items that did not parse
};

// Parses "info,engine=debug,backup=off". Blank items are ignored; an item
// that is not a level or target=level is returned in `rejected`.
ParsedDirectives parse_directives(std::string_view text);

}  // namespace qvx::log
