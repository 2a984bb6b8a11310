#include "launcher/line_relay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {
namespace {

using testing_support::TempDir;

// The messages that relaying `output`, written by a real child into a real
// pipe, gives.
std::vector<std::string> relayed(const std::string& output) {
  TempDir dir("qvx_relay");
  testing_support::write_file(dir.path() / "out", output);
  auto child = startProcess(ProcessSpec{.program = "cat", .args = {(dir.path() / "out").string()}, .workDir = {},
                                        .setEnv = {}});
  EXPECT_TRUE(child) << child.error();
  if (!child) return {};
  std::vector<std::string> lines;
  relayLines(child->stdoutPipe(), [&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(child->wait().value_or(-1), 0);
  return lines;
}

TEST(LineRelay, LinesAsTheChildWroteThem) {
  struct Case {
    const char* name;
    std::string output;
    std::vector<std::string> lines;
  };
  const std::string k64(kMaxRelayedLine, 'a');
  const Case cases[] = {
      {"plain and empty lines", "one\n\ntwo\n", {"one", "", "two"}},
      {"carriage return before the line feed only", "a\r\nb\rc\r\n\r\n", {"a", "b\rc", ""}},
      {"last line without a line feed", "a\nlast", {"a", "last"}},
      {"a carriage return alone at the end", "a\n\r", {"a", ""}},
      {"escape sequences unchanged", "\x1b[32m INFO\x1b[0m x\n", {"\x1b[32m INFO\x1b[0m x"}},
      {"nothing", "", {}},
      {"exactly the longest line", k64 + "\n" + "b\n", {k64, "b"}},
      {"the longest line with its carriage return", k64 + "\r\n" + "b\n", {k64, "b"}},
      {"a 200 KiB line in pieces", std::string(200 * 1024, 'x') + "\nafter\n",
       {std::string(kMaxRelayedLine, 'x'), std::string(kMaxRelayedLine, 'x'), std::string(kMaxRelayedLine, 'x'),
        std::string(8 * 1024, 'x'), "after"}},
      {"a character across the cut stays whole", std::string(kMaxRelayedLine - 1, 'a') + "é" + "z\n",
       {std::string(kMaxRelayedLine - 1, 'a'), "éz"}},
      {"bytes that are not UTF-8 are cut at the limit", std::string(kMaxRelayedLine - 4, 'a') + std::string(10, '\x80') + "\n",
       {std::string(kMaxRelayedLine - 4, 'a') + std::string(4, '\x80'), std::string(6, '\x80')}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(relayed(c.output), c.lines) << c.name;
  }
}

}  // namespace
}  // namespace qvx::launcher
