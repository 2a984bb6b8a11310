#include "log/utf8.h"

#include <gtest/gtest.h>

namespace qvx {
namespace {

struct Utf8Case {
  std::string bytes;
  bool valid;
  std::string lossy;
};

TEST(Utf8, ValidityAndLossyReplacement) {
  const std::string r = "\xEF\xBF\xBD";
  const Utf8Case cases[] = {
      {"", true, ""},
      {"plain ascii", true, "plain ascii"},
      {"\xE4\xB8\xAD\xE6\x96\x87", true, "\xE4\xB8\xAD\xE6\x96\x87"},
      {"\xF0\x9F\x93\xA6", true, "\xF0\x9F\x93\xA6"},
      {"a\xFFz", false, "a" + r + "z"},
      {"\xC0\xAF", false, r + r},              // overlong: each byte replaced
      {"\xE2\x82" "A", false, r + "A"},        // truncated sequence: one replacement
      {"\xED\xA0\x80", false, r + r + r},      // surrogate
      {"\xF4\x90\x80\x80", false, r + r + r + r},  // above U+10FFFF
      {"end\xE2", false, "end" + r},
      // Past eight ASCII bytes, checked a word at a time: a sequence
      // across the word's end, a bad byte after whole words, a cut tail.
      {"abcdefg\xC3\xA9 and more", true, "abcdefg\xC3\xA9 and more"},
      {"0123456789abcdef\xFFtail", false, "0123456789abcdef" + r + "tail"},
      {"01234567\xE2\x82", false, "01234567" + r},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.lossy;
    EXPECT_EQ(lossy_utf8(c.bytes), c.lossy);
  }
}

TEST(Utf8, PathText) {
  EXPECT_EQ(path_text(std::filesystem::path("/srv/\xFF" "app")), "/srv/\xEF\xBF\xBD" "app");
}

}  // namespace
}  // namespace qvx
