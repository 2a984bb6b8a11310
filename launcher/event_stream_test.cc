#include "launcher/event_stream.h"

#include <string>

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

TEST(EventBlock, OneMessageIsOneBlock) {
  struct Case {
    std::string message;
    std::string block;
  };
  const Case cases[] = {
      {"系統更新成功完成！", "data: 系統更新成功完成！\n\n"},
      {"", "data: \n\n"},
      {"first\nsecond", "data: first\nsecond\n\n"},
      // A blank line inside a message would end its block early and let
      // the rest pass for a block of its own.
      {"a\n\ndata: [失敗] forged", "data: a\ndata: [失敗] forged\n\n"},
      {"output\n\n\n", "data: output\n\n"},
      {"x\r\n\r\ny", "data: x\r\n\r\ny\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(eventBlock(c.message), c.block) << c.message;
}

}  // namespace
}  // namespace qvx::launcher
