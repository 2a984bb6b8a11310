#include "tui/width.h"

#include <gtest/gtest.h>

#include <string>

namespace qvx::tui {
namespace {

TEST(Width, CodePoints) {
  struct Case {
    char32_t cp;
    int width;
  };
  const Case cases[] = {
      {U'a', 1},        {U'~', 1},        {U'\u00e9', 1},   {U'\u0301', 1},  // combining mark: one column assumed
      {U'\u2500', 1},   {U'\u2588', 1},                                      // box drawing, blocks
      {0x00, 0},        {0x1b, 0},        {0x7f, 0},        {0x9b, 0},       // C0, DEL, C1
      {U'\u1100', 2},   {U'\u115f', 2},   {U'\u1160', 1},                    // Hangul jamo edge
      {U'\u3000', 2},   {U'\u3001', 2},   {U'\u303f', 1},                    // CJK punctuation, its narrow end
      {U'\u3042', 2},   {U'\u30a2', 2},                                      // hiragana, katakana
      {U'\u4e2d', 2},   {U'\u6587', 2},   {U'\u9fff', 2},   {U'\ua000', 2},  // CJK unified, Yi
      {U'\uac00', 2},   {U'\ud7a3', 2},   {U'\ud7b0', 1},                    // Hangul syllables edge
      {U'\uff01', 2},   {U'\uff60', 2},   {U'\uff61', 1},   {U'\uffe0', 2},  // fullwidth forms, halfwidth after
      {U'\u231a', 2},   {U'\u2705', 2},   {U'\u2b50', 2},                    // emoji in the BMP
      {U'\U0001F600', 2}, {U'\U0001F680', 2}, {U'\U0001F937', 2},            // emoticons, transport, supplemental
      {U'\U00020000', 2}, {U'\U0002A6D6', 2},                                // CJK extension B
      {U'\U0001F000', 1}, {U'\uFFFD', 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code_point_width(c.cp), c.width) << std::hex << static_cast<std::uint32_t>(c.cp);
  }
}

TEST(Width, Texts) {
  EXPECT_EQ(text_width(""), 0u);
  EXPECT_EQ(text_width("config: /srv/a"), 14u);
  EXPECT_EQ(text_width("更新完成"), 8u);            // Traditional Chinese
  EXPECT_EQ(text_width("/srv/資料/a.conf"), 16u);   // a path mixing both
  EXPECT_EQ(text_width("ok \xf0\x9f\x98\x80"), 5u);
  EXPECT_EQ(text_width("a\x1b[31mb"), 6u);          // ESC counts nothing, the rest of the sequence does
}

TEST(Utf8, DecodesAndReplacesIllFormedParts) {
  struct Case {
    std::string bytes;
    std::u32string code_points;
  };
  const Case cases[] = {
      {"a\xc3\xa9", U"a\u00e9"},
      {"\xe4\xb8\xad", U"\u4e2d"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"\x80", U"\uFFFD"},
      {"\xe4\xb8" "a", U"\uFFFDa"},          // cut short: one replacement, then the byte that cut it
      {"\xc0\xaf", U"\uFFFD\uFFFD"},         // overlong lead
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xe4", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u32string got;
    for (std::size_t i = 0; i < c.bytes.size();) got += next_code_point(c.bytes, i);
    EXPECT_EQ(got, c.code_points) << c.bytes;
  }
  for (char32_t cp : {U'a', U'\u00e9', U'\u4e2d', U'\U0001F600'}) {
    std::string s;
    append_utf8(s, cp);
    std::size_t i = 0;
    EXPECT_EQ(next_code_point(s, i), cp);
    EXPECT_EQ(i, s.size());
  }
}

}  // namespace
}  // namespace qvx::tui
