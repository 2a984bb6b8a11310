// Styled text: spans of one style, lines of spans.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tui/style.h"
#include "tui/width.h"

namespace qvx::tui {

// A run of UTF-8 text in one style.
struct Span {
  std::string content;
  Style style;

  Span() = default;
  Span(std::string_view text, Style s = {}) : content(text), style(s) {}
  Span(const char* text, Style s = {}) : content(text), style(s) {}
  Span(std::string text, Style s = {}) : content(std::move(text)), style(s) {}
};

// One row of text. `style` lies under each span's own style; it colours the
// line's characters only, not the rest of the row.
struct Line {
  std::vector<Span> spans;
  Style style;

  Line() = default;
  // One span of `text` in `span_style`.
  Line(std::string_view text, Style span_style = {}) { spans.emplace_back(text, span_style); }
  Line(const char* text, Style span_style = {}) { spans.emplace_back(text, span_style); }
  Line(std::string text, Style span_style = {}) { spans.emplace_back(std::move(text), span_style); }
  Line(std::initializer_list<Span> s, Style line_style = {}) : spans(s), style(line_style) {}
  Line(std::vector<Span> s, Style line_style = {}) : spans(std::move(s)), style(line_style) {}

  // The columns the line takes.
  std::size_t width() const {
    std::size_t w = 0;
    for (const auto& s : spans) w += text_width(s.content);
    return w;
  }
};

}  // namespace qvx::tui
