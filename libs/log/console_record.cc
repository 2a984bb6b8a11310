#include "log/console_record.h"

#include <cstring>
#include <type_traits>

namespace qvx::log::console_record {
namespace {

// Fixed-size parts go in as their bytes; the buffer is read back by the
// same process, so byte order and padding need no care. Texts are a length
// and the bytes.
template <typename T>
void put(std::string& buf, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  buf.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void put_text(std::string& buf, std::string_view text) {
  put(buf, text.size());
  buf.append(text);
}

void put_head(std::string& buf, Kind kind, SteadyTime at) {
  put(buf, kind);
  put(buf, at.time_since_epoch().count());
}

void put_value(std::string& buf, const Value& v) {
  put(buf, v.kind());
  switch (v.kind()) {
    case ValueKind::Text:
    case ValueKind::Path:
    case ValueKind::Display: put_text(buf, v.text()); break;
    case ValueKind::Int: put(buf, v.int_value()); break;
    case ValueKind::UInt: put(buf, v.uint_value()); break;
    case ValueKind::Bool: put(buf, v.bool_value()); break;
  }
}

}  // namespace

void append_event(std::string& buf, SteadyTime at, WallTime when, const Event& event) {
  put_head(buf, Kind::Event, at);
  put(buf, when.time_since_epoch().count());
  put(buf, event.level);
  put_text(buf, event.message);
  put(buf, event.fields.size());
  for (const Field& f : event.fields) {
    put_text(buf, f.name);
    put_value(buf, f.value);
  }
}

void append_line(std::string& buf, SteadyTime at, std::string_view line) {
  put_head(buf, Kind::Line, at);
  put_text(buf, line);
}

void append_span_open(std::string& buf, SteadyTime at, const SpanInfo& span) {
  put_head(buf, Kind::SpanOpen, at);
  put(buf, span.id);
  put(buf, span.parent);
  put(buf, span.has_bar);
}

void append_span_enter(std::string& buf, SteadyTime at, SpanId id) {
  put_head(buf, Kind::SpanEnter, at);
  put(buf, id);
}

void append_span_close(std::string& buf, SteadyTime at, SpanId id) {
  put_head(buf, Kind::SpanClose, at);
  put(buf, id);
}

void append_bar(std::string& buf, SteadyTime at, SpanId id, const BarState& bar) {
  put_head(buf, Kind::Bar, at);
  put(buf, id);
  put(buf, bar.length);
  put(buf, bar.position);
  put_text(buf, bar.message);
  put(buf, bar.finish_message.has_value());
  if (bar.finish_message) put_text(buf, *bar.finish_message);
}

template <typename T>
T Reader::take() {
  T v;
  std::memcpy(&v, buf_.data() + at_, sizeof v);
  at_ += sizeof v;
  return v;
}

std::string_view Reader::take_text() {
  const auto size = take<std::size_t>();
  std::string_view text = buf_.substr(at_, size);
  at_ += size;
  return text;
}

bool Reader::next(Record& r) {
  if (at_ >= buf_.size()) return false;
  r.kind = take<Kind>();
  r.at = SteadyTime(SteadyTime::duration(take<SteadyTime::rep>()));
  switch (r.kind) {
    case Kind::Event: {
      r.when = WallTime(WallTime::duration(take<WallTime::rep>()));
      r.level = take<Level>();
      r.text = take_text();
      const auto count = take<std::size_t>();
      r.fields.clear();
      r.fields.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        std::string_view name = take_text();
        switch (take<ValueKind>()) {
          case ValueKind::Text:
          case ValueKind::Path: r.fields.push_back(Field{name, Value(take_text())}); break;
          case ValueKind::Display: r.fields.push_back(Field{name, Value::display(std::string(take_text()))}); break;
          case ValueKind::Int: r.fields.push_back(Field{name, Value(take<std::int64_t>())}); break;
          case ValueKind::UInt: r.fields.push_back(Field{name, Value(take<std::uint64_t>())}); break;
          case ValueKind::Bool: r.fields.push_back(Field{name, Value(take<bool>())}); break;
        }
      }
      break;
    }
    case Kind::Line: r.text = take_text(); break;
    case Kind::SpanOpen:
      r.id = take<SpanId>();
      r.parent = take<SpanId>();
      r.has_bar = take<bool>();
      break;
    case Kind::SpanEnter:
    case Kind::SpanClose: r.id = take<SpanId>(); break;
    case Kind::Bar: {
      r.id = take<SpanId>();
      r.bar.length = take<std::uint64_t>();
      r.bar.position = take<std::uint64_t>();
      r.bar.message.assign(take_text());
      if (take<bool>()) {
        r.bar.finish_message.emplace(take_text());
      } else {
        r.bar.finish_message.reset();
      }
      break;
    }
  }
  return true;
}

}  // namespace qvx::log::console_record
