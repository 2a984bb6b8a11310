#include "launcher/startup.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "launcher/access_token.h"
#include "launcher/api.h"
#include "launcher/console_log.h"
#include "launcher/embedded_dist.h"
#include "launcher/exec.h"
#include "launcher/install.h"
#include "launcher/server.h"
#include "launcher/settings.h"
#include "launcher/vexmont_version.h"

namespace qvx::launcher {

namespace {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Settings first, then the variables leave the environment: no child
// started from here on sees them.
void loadSettings() {
  LoadedSettings loaded = loadLauncherSettings(launcherDir() / kSettingsFileName);
  for (const auto& w : loaded.warnings) logLine(fmtWarn(w));
  withholdSettingVariables();
  setLauncherSettings(std::move(loaded.settings));
}

std::string findInstalledVersion() {
  if (checkQVXServerExists()) return fetchCurrentVexmontVersion();
  if (checkQVXAgentExists()) return fetchAgentCurrentVersion();
  return {};
}

}  // namespace

void ensureAdminPrivileges() {
  if (isAdmin()) return;
  printLine("⚠️ 未檢測到系統管理員權限，正在嘗試自動請求管理員身分...");
  std::fflush(stdout);
  auto exe = executablePath();
  if (!exe) fatal(fmt::format("無法取得執行檔路徑: {}", exe.error()));
  if (auto started = startElevatedCopy(*exe, kSettingVariables); !started) {
    fatal(fmt::format("無法請求管理員權限，請手動「以系統管理員身分執行」: {}", started.error()));
  }
  exitProcess(0);
}

std::string getOutboundIP(const std::string& probeAddress) {
  if (probeAddress.empty()) return "127.0.0.1";
  auto ip = outboundIPv4(probeAddress);
  return ip ? *ip : std::string("127.0.0.1");
}

void runLauncher() {
  ensureAdminPrivileges();
  loadSettings();
  setCachedCurrentVersion(findInstalledVersion());

  auto token = makeAccessToken();
  if (!token) fatal(fmt::format("無法產生存取權杖: {}", token.error()));

  httplib::Server server;
  configureServer(server);
  auto files = StaticFiles::open(embeddedDistFiles());
  if (!files) fatal(fmt::format("無法讀取內嵌的前端檔案: {}", files.error()));
  registerRoutes(server, *token, *files);

  auto port = bindFirstFreePort(server);
  if (!port) fatal(port.error());

  const std::string ip = getOutboundIP(launcherSettings().outboundProbeAddress);
  // The token rides in the URLs the operator gets; the page sends it back
  // with every API request.
  const std::string query = fmt::format("/?{}={}", kTokenQueryParam, *token);
  const std::string localURL = fmt::format("http://localhost:{}", *port) + query;
  const std::string rule(41, '=');
  printLine("");
  printLine(rule);
  printLine(" QVX Kvel Updater 伺服器已啟動");
  printLine(fmt::format(" 本機存取: {}", localURL));
  printLine(fmt::format(" 實體 IP  : http://{}:{}{}", ip, *port, query));
  printLine(rule);
  printLine("");
  std::fflush(stdout);

  std::thread([localURL] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (auto opened = openBrowser(localURL); !opened) {
      logLine(fmt::format("⚠️ 自動開啟瀏覽器失敗，請手動開啟網址: {} ({})", localURL, opened.error()));
    }
  }).detach();

  const bool stopped = server.listen_after_bind();
  const int err = errno;
  fatal(stopped ? std::string("http: Server closed")
                : fmt::format("accept tcp 0.0.0.0:{}: {}", *port, std::strerror(err)));
}

}  // namespace qvx::launcher
