#include "launcher/json_text.h"

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

TEST(JsonText, StringEscapes) {
  struct Case {
    std::string in;
    const char* out;
  };
  const Case cases[] = {
      {"<a href=\"x\">&</a>", R"("\u003ca href=\"x\"\u003e\u0026\u003c/a\u003e")"},
      {"a\\b\n\r\t\x01\x1f", R"("a\\b\n\r\t\u0001\u001f")"},
      {"版本 ✅", "\"版本 ✅\""},
      {"bad\xff\xfe", R"("bad\ufffd\ufffd")"},
      {"cut\xE6\x9B", R"("cut\ufffd\ufffd")"},         // a truncated sequence: one per byte
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},     // a surrogate is not UTF-8
      {"\xC0\xAF", R"("\ufffd\ufffd")"},               // nor an overlong form
      {"\xE2\x80\xA8\xE2\x80\xA9", R"("\u2028\u2029")"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonString(c.in), c.out) << c.in;
}

TEST(JsonText, ObjectsKeepTheirOrderAndArraysAreNeverNull) {
  EXPECT_EQ(jsonObject({{"hasQVXServer", true}, {"hasQVXAgent", false}, {"currentVersion", std::string_view("")}}),
            R"({"hasQVXServer":true,"hasQVXAgent":false,"currentVersion":""})");
  EXPECT_EQ(jsonStringArray({}), "[]");
  EXPECT_EQ(jsonStringArray({"a", "b&c"}), R"(["a","b\u0026c"])");
}

}  // namespace
}  // namespace qvx::launcher
