// Code points of UTF-8 text and the columns they take on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvx::tui {

// The columns a code point takes: 0 for control characters (C0, DEL and C1,
// which the cell grid never writes), 2 for East Asian wide and fullwidth
// characters (CJK, Hangul, kana, fullwidth forms) and emoji, 1 otherwise.
// Combining marks count 1: text is assumed to be one column per code point
// apart from the wide ranges.
int code_point_width(char32_t cp);

// Decodes the code point that starts at s[i] and moves i past it. An
// ill-formed sequence gives U+FFFD and moves past its maximal invalid part
// (at least one byte). Requires i < s.size().
char32_t next_code_point(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value
// beyond U+10FFFF).
void append_utf8(std::string& out, char32_t cp);

// The columns of a text: the sum of its code points' widths.
std::size_t text_width(std::string_view s);

}  // namespace qvx::tui
