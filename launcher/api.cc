#include "launcher/api.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "launcher/auto_shutdown.h"
#include "launcher/console_log.h"
#include "launcher/http_answers.h"
#include "launcher/install.h"
#include "launcher/json_text.h"
#include "launcher/patch_info.h"
#include "launcher/run_claim.h"
#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace fs = std::filesystem;

namespace {

std::string& versionStore() {
  static std::string version;
  return version;
}

}  // namespace

const std::string& cachedCurrentVersion() { return versionStore(); }
void setCachedCurrentVersion(std::string version) { versionStore() = std::move(version); }

void handleConfig(const httplib::Request&, httplib::Response& res) {
  writeJSON(res, 200,
            jsonObject({{"hasQVXServer", checkQVXServerExists()},
                        {"hasQVXAgent", checkQVXAgentExists()},
                        {"currentVersion", std::string_view(cachedCurrentVersion())}}));
}

void handleZipFiles(const httplib::Request&, httplib::Response& res) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(launcherDir(), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // The entry's own type: a link is not a directory, whatever it points to.
    std::error_code type_ec;
    if (it->symlink_status(type_ec).type() == fs::file_type::directory) continue;
    std::string name = it->path().filename().string();
    if (asciiLower(name).ends_with(".zip") && name.find("Patch") != std::string::npos) {
      names.push_back(std::move(name));
    }
  }
  if (ec) {
    writeTextError(res, 500, R"({"error":"無法讀取目錄"})");
    return;
  }
  std::sort(names.begin(), names.end());
  writeJSON(res, 200, jsonStringArray(names));
}

void handlePatchInfo(const httplib::Request& req, httplib::Response& res) {
  const std::string file = req.has_param("file") ? req.get_param_value("file") : std::string();
  if (file.empty()) {
    writeTextError(res, 400, R"({"error":"缺少 file 參數"})");
    return;
  }
  const PatchInfo info = readPatchInfo(launcherDir() / lastPathElement(file));
  writeJSON(res, 200, jsonObject({{"version", std::string_view(info.version)},
                                  {"releaseNote", std::string_view(info.releaseNote)}}));
}

void handleShutdown(const httplib::Request& req, httplib::Response& res) {
  if (req.method != "POST") {
    writeMethodNotAllowed(res);
    return;
  }
  // The page never asks while a run is under way; refusing it then keeps
  // the launcher from ending with the product's services stopped.
  if (!claimLauncherEnd()) {
    writeTextError(res, 409, "更新程序執行中，無法關閉伺服器");
    return;
  }
  cancelAutoShutdown();
  writeJSON(res, 200, jsonObject({{"message", std::string_view("後端服務正在關閉...")}}));
  // The pause lets the answer reach the page before the process ends.
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    logLine("🛑 已接收前端關閉請求，程式即將退出...");
    exitProcess(0);
  }).detach();
}

}  // namespace qvx::launcher
