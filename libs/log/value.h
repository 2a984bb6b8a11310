// Field values of structured log events.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace qvx::log {

// How an output writes a value: Text and Path quoted and escaped, numbers in
// decimal, booleans as true/false, Display as the text stands.
enum class ValueKind : std::uint8_t { Text, Path, Int, UInt, Bool, Display };

// One field value. Paths are held as their text (invalid UTF-8 replaced by
// U+FFFD) so that every output renders them alike.
class Value {
 public:
  Value(const char* s) : kind_(ValueKind::Text), data_(std::string(s)) {}
  Value(std::string_view s) : kind_(ValueKind::Text), data_(std::string(s)) {}
  Value(const std::string& s) : kind_(ValueKind::Text), data_(s) {}
  Value(std::string&& s) : kind_(ValueKind::Text), data_(std::move(s)) {}
  Value(bool b) : kind_(ValueKind::Bool), data_(b) {}
  template <std::signed_integral T>
    requires(!std::same_as<T, bool>)
  Value(T n) : kind_(ValueKind::Int), data_(static_cast<std::int64_t>(n)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  Value(T n) : kind_(ValueKind::UInt), data_(static_cast<std::uint64_t>(n)) {}

  // A path, recorded as its text.
  static Value path(const std::filesystem::path& p);
  // A value written as it displays, without quotes.
  static Value display(std::string text);

  ValueKind kind() const { return kind_; }
  // The text of a Text, Path or Display value; empty for the others.
  const std::string& text() const;
  std::int64_t int_value() const { return std::get<std::int64_t>(data_); }
  std::uint64_t uint_value() const { return std::get<std::uint64_t>(data_); }
  bool bool_value() const { return std::get<bool>(data_); }

  // The value as an output shows it before quoting: the text itself, the
  // number in decimal, "true" or "false".
  std::string plain() const;

 private:
  Value(ValueKind kind, std::string text) : kind_(kind), data_(std::move(text)) {}

  ValueKind kind_;
  std::variant<std::string, std::int64_t, std::uint64_t, bool> data_;
};

// Shorthands for the two marked kinds.
inline Value path(const std::filesystem::path& p) { return Value::path(p); }
inline Value display(std::string text) { return Value::display(std::move(text)); }

// One named field of an event.
struct Field {
  std::string_view name;
  Value value;
};

}  // namespace qvx::log
