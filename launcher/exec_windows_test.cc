// The Windows platform layer, built with mingw-w64 and run under wine.
#include "launcher/exec_windows.h"

#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include "launcher/exec.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;

std::string readAll(PipeReader& p) {
  std::string out;
  char buf[1024];
  for (;;) {
    auto n = p.read(buf);
    if (!n || *n == 0) return out;
    out.append(buf, *n);
  }
}

// The text without the carriage returns a Windows console program writes.
std::string unixLines(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != '\r') out += c;
  }
  return out;
}

fs::path testChild() { return executablePath().value().parent_path() / "exec_test_child.exe"; }

// The arguments a command line yields by the system's own parser.
std::vector<std::string> parsedBySystem(const std::string& line) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(widen(line).c_str(), &argc);
  std::vector<std::string> out;
  for (int i = 0; i < argc; ++i) out.push_back(narrow(argv[i]));
  LocalFree(argv);
  return out;
}

const std::vector<std::string> kHardArgs = {
    "plain",         "two words", "",          "a\"quote",    "trailing\\",  "trailing space\\",
    "\\\\server\\x", "a\\\"b",    "\"\"",      "tab\there",   "版本 ✅",      "C:\\Program Files\\x\\",
};

TEST(QuoteWindowsArg, Forms) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"a\"quote", "\"a\\\"quote\""},
      {"back\\slash", "back\\slash"},
      {"dir with\\", "\"dir with\\\\\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},
      {"chcp 65001 >NUL && net stop QVXAgent5", "\"chcp 65001 >NUL && net stop QVXAgent5\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteWindowsArg(c.in), c.out) << c.in;
}

TEST(QuoteWindowsArg, TheSystemParserReadsEveryArgumentBack) {
  std::vector<std::string> expected = {"C:\\Program Files\\qvx-updater.exe"};
  expected.insert(expected.end(), kHardArgs.begin(), kHardArgs.end());
  EXPECT_EQ(parsedBySystem(windowsCommandLine(expected[0], kHardArgs)), expected);
}

TEST(StartProcess, AChildsOutputThroughThePipesAndItsExitStatus) {
  ProcessSpec spec{.program = testChild(), .args = {"3"}, .workDir = {}, .setEnv = {{"DB_PASSWORD", "p w"}}};
  std::vector<std::string> ascii;
  for (const auto& a : kHardArgs) {
    // The child's C runtime reads its arguments in the ANSI code page.
    if (a.find('\xE7') == std::string::npos) ascii.push_back(a);
  }
  spec.args.insert(spec.args.end(), ascii.begin(), ascii.end());
  const fs::path work = fs::temp_directory_path();
  spec.workDir = work;
  SetEnvironmentVariableW(L"QVX_CHILD_SHOW", L"DB_PASSWORD");

  auto child = startProcess(spec);
  ASSERT_TRUE(child) << child.error();
  const std::string out = unixLines(readAll(child->stdoutPipe()));
  const std::string err = unixLines(readAll(child->stderrPipe()));
  EXPECT_EQ(child->wait().value(), 3);

  std::string wantOut;
  std::string wantErr;
  for (const auto& a : ascii) {
    wantOut += "arg=" + a + "\n";
    wantErr += "err=" + a + "\n";
  }
  EXPECT_EQ(out.substr(0, wantOut.size()), wantOut);
  EXPECT_NE(out.find("\nenv:DB_PASSWORD=p w\n"), std::string::npos) << out;
  EXPECT_EQ(err, wantErr);
  SetEnvironmentVariableW(L"QVX_CHILD_SHOW", nullptr);
}

TEST(RunCombined, BothStreamsOnOnePipeAndTheFailureText) {
  const CommandResult r = runCombined(ProcessSpec{.program = testChild(), .args = {"4", "x"}, .workDir = {}, .setEnv = {}});
  EXPECT_EQ(r.failure, "exit status 4");
  const std::string out = unixLines(r.output);
  EXPECT_NE(out.find("arg=x\n"), std::string::npos) << out;
  EXPECT_NE(out.find("err=x\n"), std::string::npos) << out;

  const CommandResult missing =
      runCombined(ProcessSpec{.program = "qvx-no-such-program", .args = {}, .workDir = {}, .setEnv = {}});
  EXPECT_EQ(missing.failure, "exec: \"qvx-no-such-program\": executable file not found in %PATH%");
}

TEST(StartProcess, ABareNameIsFoundOnPath) {
  const CommandResult r = runCombined(ProcessSpec{.program = "cmd", .args = {"/c", "echo found && exit 6"},
                                                  .workDir = {}, .setEnv = {}});
  EXPECT_EQ(r.failure, "exit status 6");
  EXPECT_NE(r.output.find("found"), std::string::npos) << r.output;
}

TEST(Elevation, PowerShellCommandText) {
  EXPECT_EQ(elevationCommandText("C:\\Program Files\\QVX\\patchhost.exe"),
            "Start-Process 'C:\\Program Files\\QVX\\patchhost.exe' -Verb RunAs");
  EXPECT_EQ(elevationCommandText("C:\\it's here\\o''k\\patchhost.exe"),
            "Start-Process 'C:\\it''s here\\o''''k\\patchhost.exe' -Verb RunAs");
  // PowerShell receives it as one argument after "-Command".
  const std::string line = windowsCommandLine("powershell", {"-Command", elevationCommandText("C:\\it's\\p.exe")});
  EXPECT_EQ(parsedBySystem(line),
            (std::vector<std::string>{"powershell", "-Command", "Start-Process 'C:\\it''s\\p.exe' -Verb RunAs"}));
}

TEST(ServiceCommand, CmdWithTheCodePageSwitch) {
  const ProcessSpec stop = serviceCommand(ServiceAction::Stop, "QVXAgent5");
  EXPECT_EQ(stop.program, "cmd");
  EXPECT_EQ(stop.args, (std::vector<std::string>{"/c", "chcp 65001 >NUL && net stop QVXAgent5"}));
  EXPECT_EQ(serviceCommand(ServiceAction::Start, "nats-server").args,
            (std::vector<std::string>{"/c", "chcp 65001 >NUL && net start nats-server"}));
}

TEST(Platform, RandomBytesDiffer) {
  std::array<unsigned char, 16> a{};
  std::array<unsigned char, 16> b{};
  ASSERT_TRUE(systemRandomBytes(a));
  ASSERT_TRUE(systemRandomBytes(b));
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace qvx::launcher
