// The version record of a product directory with a versioned environment
// (<dir>/env/current.version naming the active env/<version>/), and how
// versions are parsed and ordered.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dir_handle.h"

namespace qvx {

// The active version named by `product_rel`/env/current.version below
// `root`: the value of its first "current=<v>" line. None when the record is
// missing, not a regular file (a link does not count), not UTF-8, has no
// such line, or env/<v> exists and is not a directory.
std::optional<std::string> read_current_version(const Dir& root, const std::filesystem::path& product_rel);

// The numbers of a dotted version ("1.2.10" -> {1, 2, 10}); each part is
// decimal digits with an optional leading '+' and fits 64 bits. None for
// anything else: empty parts, signs other than '+', letters, overflow.
std::optional<std::vector<std::uint64_t>> parse_version(std::string_view text);

// Orders two versions: numerically part by part when both parse (a prefix
// is less: 1.2 < 1.2.0), else byte by byte as texts.
std::strong_ordering compare_versions(std::string_view new_version, std::string_view current_version);

}  // namespace qvx
