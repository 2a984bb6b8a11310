#include "launcher/exec.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "launcher/settings.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using ::testing::HasSubstr;

std::string readAll(PipeReader& p) {
  std::string out;
  char buf[1024];
  for (;;) {
    auto n = p.read(buf);
    if (!n || *n == 0) return out;
    out.append(buf, *n);
  }
}

ProcessSpec child(std::string status, std::vector<std::string> args) {
  args.insert(args.begin(), std::move(status));
  return ProcessSpec{.program = QVX_EXEC_TEST_CHILD, .args = std::move(args), .workDir = {}, .setEnv = {}};
}

TEST(StartProcess, ArgumentsPipesStatusWorkDirAndEnvironment) {
  TempDir work("qvx_exec_cwd");
  ScopedEnv inherited("QVX_INHERITED", "from parent");
  ScopedEnv replaced("DB_PASSWORD", "old");
  ScopedEnv show("QVX_CHILD_SHOW", "QVX_INHERITED,DB_PASSWORD");
  ProcessSpec spec = child("3", {"two words", "", "quote\"s and 'single'", "$HOME;|"});
  spec.workDir = work.path();
  spec.setEnv = {{"DB_PASSWORD", "p w"}};

  auto c = startProcess(spec);
  ASSERT_TRUE(c) << c.error();
  const std::string out = readAll(c->stdoutPipe());
  const std::string err = readAll(c->stderrPipe());
  EXPECT_EQ(c->wait().value(), 3);
  EXPECT_EQ(out, fmt::format("arg=two words\narg=\narg=quote\"s and 'single'\narg=$HOME;|\ncwd={}\n"
                             "env:QVX_INHERITED=from parent\nenv:DB_PASSWORD=p w\n",
                             work.path().string()));
  EXPECT_EQ(err, "err=two words\nerr=\nerr=quote\"s and 'single'\nerr=$HOME;|\n");
}

TEST(StartProcess, WithheldSettingsNeverReachAChild) {
  ScopedEnv key("PATCHHOST_PASSWORD_KEY_WORD", "secret word");
  ScopedEnv iv("PATCHHOST_IV", "1234567890123456");
  ScopedEnv show("QVX_CHILD_SHOW", "PATCHHOST_PASSWORD_KEY_WORD,PATCHHOST_IV");
  withholdSettingVariables();
  auto c = startProcess(child("0", {}));
  ASSERT_TRUE(c) << c.error();
  const std::string out = readAll(c->stdoutPipe());
  readAll(c->stderrPipe());
  EXPECT_EQ(c->wait().value(), 0);
  EXPECT_THAT(out, HasSubstr("env:PATCHHOST_PASSWORD_KEY_WORD unset\nenv:PATCHHOST_IV unset\n"));
}

TEST(StartProcess, StartFailureAndSignal) {
  auto missing = startProcess(ProcessSpec{.program = "/nonexistent/qvx-updater", .args = {}, .workDir = {}, .setEnv = {}});
  ASSERT_FALSE(missing);
  EXPECT_THAT(missing.error(), HasSubstr("/nonexistent/qvx-updater: No such file or directory"));

  auto c = startProcess(ProcessSpec{.program = "sh", .args = {"-c", "kill -KILL $$"}, .workDir = {}, .setEnv = {}});
  ASSERT_TRUE(c) << c.error();
  readAll(c->stdoutPipe());
  readAll(c->stderrPipe());
  EXPECT_EQ(c->wait().error(), "signal: Killed");
}

TEST(StartProcess, NoDescriptorOfTheParentLeaks) {
  // A descriptor this process opened without close-on-exec stays out of the
  // child all the same (the listening socket of the server is one).
  const int fd = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(fd, 0);
  auto c = startProcess(ProcessSpec{.program = "sh", .args = {"-c", fmt::format("test -e /proc/self/fd/{}; echo $?", fd)},
                                    .workDir = {}, .setEnv = {}});
  ASSERT_TRUE(c) << c.error();
  EXPECT_EQ(readAll(c->stdoutPipe()), "1\n");
  readAll(c->stderrPipe());
  EXPECT_EQ(c->wait().value(), 0);
  ::close(fd);
}

TEST(RunCombined, OutputOfBothStreamsAndTheFailureText) {
  const CommandResult ok = runCombined(child("0", {"x"}));
  EXPECT_FALSE(ok.failure);
  EXPECT_THAT(ok.output, HasSubstr("arg=x\n"));
  EXPECT_THAT(ok.output, HasSubstr("err=x\n"));

  const CommandResult failed = runCombined(child("4", {}));
  EXPECT_EQ(failed.failure, "exit status 4");

  const CommandResult missing =
      runCombined(ProcessSpec{.program = "qvx-no-such-program", .args = {}, .workDir = {}, .setEnv = {}});
  EXPECT_THAT(missing.failure.value_or(""), HasSubstr("qvx-no-such-program: No such file or directory"));
  EXPECT_EQ(missing.output, "");
}

TEST(Platform, ExecutablePathAndRandomBytes) {
  EXPECT_EQ(executablePath().value().filename(), "exec_posix_test");
  std::array<unsigned char, 16> a{};
  std::array<unsigned char, 16> b{};
  ASSERT_TRUE(systemRandomBytes(a));
  ASSERT_TRUE(systemRandomBytes(b));
  EXPECT_NE(a, b);
}

TEST(Platform, OutboundAddressOfLoopbackAndBadProbes) {
  EXPECT_EQ(outboundIPv4("127.0.0.1").value(), "127.0.0.1");
  EXPECT_FALSE(outboundIPv4("not-an-address"));
  EXPECT_FALSE(outboundIPv4(""));
}

TEST(Platform, ServiceCommandIsSystemctl) {
  const ProcessSpec stop = serviceCommand(ServiceAction::Stop, "QVXAgent5");
  EXPECT_EQ(stop.program, "systemctl");
  EXPECT_EQ(stop.args, (std::vector<std::string>{"stop", "QVXAgent5"}));
  EXPECT_EQ(serviceCommand(ServiceAction::Start, "Tarvio").args, (std::vector<std::string>{"start", "Tarvio"}));
}

}  // namespace
}  // namespace qvx::launcher
