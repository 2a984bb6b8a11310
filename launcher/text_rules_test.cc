#include "launcher/text_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  forEachSettingLine(text, [&](std::string_view l) {
    out.emplace_back(l);
    return true;
  });
  return out;
}

TEST(TextRules, TrimSpaceTakesUnicodeBlanksAndLeavesBrokenBytes) {
  EXPECT_EQ(trimSpace(" \t\r\n a b \v\f"), "a b");
  EXPECT_EQ(trimSpace("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break and ideographic space
  EXPECT_EQ(trimSpace("\xA0x\xC2"), "\xA0x\xC2");      // bytes that are not UTF-8 stay
  EXPECT_EQ(trimSpace(""), "");
}

TEST(TextRules, UnquoteRemovesEveryOuterQuote) {
  EXPECT_EQ(unquote("  '\"5.0.1\"'  "), "5.0.1");
  EXPECT_EQ(unquote("a'b"), "a'b");
  EXPECT_EQ(unquote("\"\""), "");
}

TEST(TextRules, LinesAreTrimmedAndCommentsSkipped) {
  EXPECT_EQ(lines("a=1\r\n\n  # c\n! d\n  b = 2 \nlast"),
            (std::vector<std::string>{"a=1", "b = 2", "last"}));
}

TEST(TextRules, ALineBeyond64KiBEndsTheReading) {
  const std::string fits(kMaxLineBytes, 'x');
  EXPECT_EQ(lines("a=1\n" + fits + "\nb=2\n").size(), 3u);
  EXPECT_EQ(lines("a=1\n" + fits + "y\nb=2\n"), (std::vector<std::string>{"a=1"}));
}

}  // namespace
}  // namespace qvx::launcher
