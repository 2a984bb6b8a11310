#include "log/value.h"

#include "log/utf8.h"

namespace qvx::log {

Value Value::path(const std::filesystem::path& p) { return Value(ValueKind::Path, path_text(p)); }

Value Value::display(std::string text) { return Value(ValueKind::Display, std::move(text)); }

const std::string& Value::text() const {
  static const std::string empty;
  if (const auto* s = std::get_if<std::string>(&data_)) return *s;
  return empty;
}

std::string Value::plain() const {
  switch (kind_) {
    case ValueKind::Int:
      return std::to_string(int_value());
    case ValueKind::UInt:
      return std::to_string(uint_value());
    case ValueKind::Bool:
      return bool_value() ? "true" : "false";
    default:
      return text();
  }
}

}  // namespace qvx::log
