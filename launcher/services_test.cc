#include "launcher/services.h"

#include <sys/stat.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// A stand-in systemctl first on PATH: it records each call and answers
// like the real one: "Missing*" units are not loaded (stop) or not found
// (start), "Denied*" units refuse with an access error, others succeed.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::put_file(bin_.path() / "systemctl",
                              "#!/bin/sh\n"
                              "echo \"$*\" >> \"$QVX_SYSTEMCTL_LOG\"\n"
                              "case \"$2\" in\n"
                              "  Missing*)\n"
                              "    if [ \"$1\" = stop ]; then echo \"Failed to stop $2.service: Unit $2.service not loaded.\" >&2\n"
                              "    else echo \"Failed to start $2.service: Unit $2.service not found.\" >&2; fi\n"
                              "    exit 5 ;;\n"
                              "  Denied*)\n"
                              "    echo \"Failed to $1 $2.service: Access denied\" >&2\n"
                              "    echo \"See system logs and 'systemctl status $2.service' for details.  \"\n"
                              "    exit 4 ;;\n"
                              "esac\n"
                              "exit 0\n",
                              0755);
    path_.set(bin_.path().string() + ":" + (old_path_ ? old_path_ : "/usr/bin:/bin"));
  }

  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    if (!fs::exists(log_)) return out;
    std::string text = testing_support::read_file(log_);
    for (std::size_t start = 0; start < text.size();) {
      const auto nl = text.find('\n', start);
      out.push_back(text.substr(start, nl - start));
      start = nl + 1;
    }
    return out;
  }

  SendLog collect() {
    return [this](std::string_view m) { messages_.emplace_back(m); };
  }

  TempDir bin_{"qvx_services"};
  fs::path log_ = bin_.path() / "calls.log";
  const char* old_path_ = std::getenv("PATH");
  ScopedEnv path_{"PATH", std::nullopt};
  ScopedEnv logVar_{"QVX_SYSTEMCTL_LOG", log_.string()};
  std::vector<std::string> messages_;
};

TEST_F(ServicesTest, StopInOrderWithEveryOutcome) {
  stopServices({"QVXAgent5", "MissingServer", "DeniedZ"}, collect());
  EXPECT_EQ(messages_, (std::vector<std::string>{
                           "=== 開始依序關閉服務 ===",
                           "[1/3] 正在停止服務: QVXAgent5 ...",
                           "✅ 服務 [QVXAgent5] 已停止",
                           "[2/3] 正在停止服務: MissingServer ...",
                           "ℹ️ 服務 [MissingServer] 未安裝或不存在，自動跳過",
                           "[3/3] 正在停止服務: DeniedZ ...",
                           "⚠️ 停止 [DeniedZ] 警告: exit status 4 (Failed to stop DeniedZ.service: Access denied\n"
                           "See system logs and 'systemctl status DeniedZ.service' for details.)",
                       }));
  EXPECT_EQ(calls(), (std::vector<std::string>{"stop QVXAgent5", "stop MissingServer", "stop DeniedZ"}));
}

TEST_F(ServicesTest, StartInReverseOrderCountingFromTheLast) {
  std::vector<std::string> all = getStopServiceOrder();
  all[2] = "MissingZPH";
  all[3] = "DeniedTarvio";
  startServices(all, collect());
  EXPECT_EQ(messages_, (std::vector<std::string>{
                           "=== 開始依序啟動服務 (反向復原) ===",
                           "[1/5] 正在啟動服務: nats-server ...",
                           "✅ 服務 [nats-server] 已啟動",
                           "[2/5] 正在啟動服務: DeniedTarvio ...",
                           "❌ 啟動 [DeniedTarvio] 失敗: exit status 4 (Failed to start DeniedTarvio.service: Access "
                           "denied\nSee system logs and 'systemctl status DeniedTarvio.service' for details.)",
                           "[3/5] 正在啟動服務: MissingZPH ...",
                           "ℹ️ 服務 [MissingZPH] 未安裝或不存在，自動跳過",
                           "[4/5] 正在啟動服務: QVXServer5 ...",
                           "✅ 服務 [QVXServer5] 已啟動",
                           "[5/5] 正在啟動服務: QVXAgent5 ...",
                           "✅ 服務 [QVXAgent5] 已啟動",
                       }));
  EXPECT_EQ(calls(), (std::vector<std::string>{"start nats-server", "start DeniedTarvio", "start MissingZPH",
                                               "start QVXServer5", "start QVXAgent5"}));
}

TEST_F(ServicesTest, ACommandThatCannotStartIsReportedAndTheRestHandled) {
  TempDir empty("qvx_services_nopath");
  path_.set(empty.path().string());
  stopServices({"QVXAgent5"}, collect());
  startServices({"QVXAgent5", "QVXServer5"}, collect());
  ASSERT_EQ(messages_.size(), 8u);
  EXPECT_EQ(messages_[2], "⚠️ 停止 [QVXAgent5] 警告: systemctl: No such file or directory (os error 2) ()");
  EXPECT_EQ(messages_[5], "❌ 啟動 [QVXServer5] 失敗: systemctl: No such file or directory (os error 2) ()");
  EXPECT_EQ(messages_[7], "❌ 啟動 [QVXAgent5] 失敗: systemctl: No such file or directory (os error 2) ()");
}

TEST(Services, NotInstalledMarkers) {
  for (const char* text : {"[SC] OpenService FAILED 1060:", "服務名稱無效。", "The service name is invalid.",
                           "Unit x.service not loaded.", "Unit x.service could not be found.", "No such service"}) {
    EXPECT_TRUE(isServiceNotFound(text)) << text;
  }
  for (const char* text : {"System error 5 has occurred.\nAccess is denied.", "", "NOT FOUND"}) {
    EXPECT_FALSE(isServiceNotFound(text)) << text;
  }
  EXPECT_EQ(getStopServiceOrder(),
            (std::vector<std::string>{"QVXAgent5", "QVXServer5", "ZPHServer", "Tarvio", "nats-server"}));
}

}  // namespace
}  // namespace qvx::launcher
