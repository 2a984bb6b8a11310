#include "launcher/services.h"

#include <fmt/format.h>

#include "launcher/exec.h"
#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace {

constexpr std::array<std::string_view, 9> kNotInstalledMarkers = {
    "1060",          "服務名稱無效", "找不到此服務", "No such service", "service name is invalid",
    "The service name is invalid", "not loaded", "not found", "could not be found",
};

struct Outcome {
  bool ok;
  std::string failure;
  std::string output;
};

Outcome runServiceCommand(ServiceAction action, const std::string& name) {
  CommandResult r = runCombined(serviceCommand(action, name));
  return Outcome{.ok = !r.failure, .failure = r.failure.value_or(""), .output = std::string(trimSpace(r.output))};
}

}  // namespace

std::vector<std::string> getStopServiceOrder() {
  return {stopServiceOrderWindows.begin(), stopServiceOrderWindows.end()};
}

bool isServiceNotFound(std::string_view output) {
  for (std::string_view marker : kNotInstalledMarkers) {
    if (output.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

void stopServices(const std::vector<std::string>& services, const SendLog& sendLog) {
  sendLog("=== 開始依序關閉服務 ===");
  const std::size_t n = services.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = services[i];
    sendLog(fmt::format("[{}/{}] 正在停止服務: {} ...", i + 1, n, name));
    const Outcome o = runServiceCommand(ServiceAction::Stop, name);
    if (o.ok) {
      sendLog(fmt::format("✅ 服務 [{}] 已停止", name));
    } else if (isServiceNotFound(o.output)) {
      sendLog(fmt::format("ℹ️ 服務 [{}] 未安裝或不存在，自動跳過", name));
    } else {
      sendLog(fmt::format("⚠️ 停止 [{}] 警告: {} ({})", name, o.failure, o.output));
    }
  }
}

void startServices(const std::vector<std::string>& services, const SendLog& sendLog) {
  sendLog("=== 開始依序啟動服務 (反向復原) ===");
  const std::size_t n = services.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = services[n - 1 - i];
    sendLog(fmt::format("[{}/{}] 正在啟動服務: {} ...", i + 1, n, name));
    const Outcome o = runServiceCommand(ServiceAction::Start, name);
    if (o.ok) {
      sendLog(fmt::format("✅ 服務 [{}] 已啟動", name));
    } else if (isServiceNotFound(o.output)) {
      sendLog(fmt::format("ℹ️ 服務 [{}] 未安裝或不存在，自動跳過", name));
    } else {
      sendLog(fmt::format("❌ 啟動 [{}] 失敗: {} ({})", name, o.failure, o.output));
    }
  }
}

}  // namespace qvx::launcher
