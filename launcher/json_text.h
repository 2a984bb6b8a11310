// JSON text as the launcher's answers write it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qvx::launcher {

// A JSON string: '"', '\\' and control characters escaped ("\n", "\r",
// "\t", else "\u00XX"); '<', '>' and '&' as \u003c, \u003e and \u0026;
// U+2028 and U+2029 escaped; every byte that does not start a well-formed
// UTF-8 sequence written as \ufffd.
std::string jsonString(std::string_view s);

// An array of strings; empty gives "[]".
std::string jsonStringArray(const std::vector<std::string>& items);

// One member of jsonObject: a string or a bool value.
using JsonValue = std::variant<std::string_view, bool>;

// An object with the members in the order given.
std::string jsonObject(std::initializer_list<std::pair<std::string_view, JsonValue>> members);

}  // namespace qvx::launcher
