#include "launcher/run_update.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "launcher/archive_patch.h"
#include "launcher/auto_shutdown.h"
#include "launcher/event_stream.h"
#include "launcher/exec.h"
#include "launcher/health_wait.h"
#include "launcher/http_answers.h"
#include "launcher/install.h"
#include "launcher/line_relay.h"
#include "launcher/run_claim.h"
#include "launcher/services.h"
#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRunUnderWay = "[錯誤] 已有更新程序正在執行中，請等待其完成後再試";
constexpr std::string_view kLauncherEnding = "[錯誤] 伺服器正在關閉，無法開始更新";

// The request's body: {"targetPath": "<package file name>"}; other keys
// are ignored.
std::expected<std::string, std::string> decodeTargetPath(const std::string& body) {
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  if (!value.is_object()) return std::unexpected(fmt::format("the request is a JSON {}, not an object", value.type_name()));
  const auto it = value.find("targetPath");
  if (it == value.end() || it->is_null()) return std::string();
  if (!it->is_string()) return std::unexpected(fmt::format("targetPath is a JSON {}, not a string", it->type_name()));
  return it->get<std::string>();
}

// A name that is a file of the base directory: "." and ".." (and "/", what
// a name of separators alone gives) would name the directory itself or
// its parent, and a NUL byte would cut the name short on its way to the
// system.
bool isPackageFileName(std::string_view name) {
  return name != "." && name != ".." && name != "/" && name.find('\0') == std::string_view::npos;
}

struct ChecksumFile {
  fs::path path;     // the file that was read
  std::string text;  // its content, trimmed
};

// "<package>.checksum", else "<package without its extension>.checksum",
// both read below the base directory. The error is the second read's.
std::expected<ChecksumFile, std::string> readChecksumFile(const fs::path& base, const std::string& name) {
  const auto dot = name.rfind('.');
  const std::string names[2] = {name + ".checksum",
                                (dot == std::string::npos ? name : name.substr(0, dot)) + ".checksum"};
  auto dir = Dir::open(base);
  if (!dir) return std::unexpected(dir.error());
  std::string error;
  for (const std::string& n : names) {
    auto text = dir->read_file(n);
    if (text) return ChecksumFile{base / n, std::string(trimSpace(*text))};
    error = text.error();
  }
  return std::unexpected(error);
}

// The first of "<base>/<updater>" and "<updater>" in the working directory,
// made absolute, that exists and is not a directory.
std::optional<fs::path> findUpdater(const fs::path& base) {
  for (const fs::path& candidate : {base / updaterFileName(), fs::path(updaterFileName())}) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(candidate, ec);
    if (ec) continue;
    const fs::file_status st = fs::status(absolute, ec);
    if (!ec && fs::exists(st) && !fs::is_directory(st)) return absolute;
  }
  return std::nullopt;
}

std::string absoluteOrJoined(const fs::path& p) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(p, ec);
  return (ec ? p : absolute).string();
}

// Restarts the stopped services when it goes out of scope, unless they
// were started already: every way out of the run after the stop, an
// unexpected fault included, starts them again.
class ServiceRestart {
 public:
  ServiceRestart(std::vector<std::string> services, SendLog sendLog)
      : services_(std::move(services)), sendLog_(std::move(sendLog)) {}
  ~ServiceRestart() {
    if (started_) return;
    try {
      startServices(services_, sendLog_);
    } catch (...) {
      // Nothing is left to report to.
    }
  }
  ServiceRestart(const ServiceRestart&) = delete;
  ServiceRestart& operator=(const ServiceRestart&) = delete;

  const std::vector<std::string>& services() const { return services_; }
  void startNow() {
    started_ = true;
    startServices(services_, sendLog_);
  }

 private:
  std::vector<std::string> services_;
  SendLog sendLog_;
  bool started_ = false;
};

struct Package {
  fs::path base;
  fs::path path;
  ChecksumFile checksum;
};

// The run from the stopped services on; every way out of it leaves the
// restart to `restart`.
void runStopped(const Package& pkg, ServiceRestart& restart, const SendLog& sendLog) {
  stopServices(restart.services(), sendLog);

  if (auto made = createPatchFolder(pkg.base); !made) {
    sendLog(fmt::format("⚠️ 預先建立 patch 資料夾失敗: {}", made.error()));
  }

  const auto updater = findUpdater(pkg.base);
  if (!updater) {
    sendLog(fmt::format("[錯誤] 找不到更新執行檔 ({})，請確認檔案已放置於同一目錄",
                        absoluteOrJoined(pkg.base / updaterFileName())));
    return;
  }

  ProcessSpec spec{.program = *updater,
                   .args = {"--package-path", pkg.path.string(), "--checksum", pkg.checksum.text, "--no-tui"},
                   .workDir = pkg.base,
                   .setEnv = {}};
  // The password reaches the child through its environment only: the
  // command line is visible to every local user, and it is logged below.
  if (std::string password = getQVXDBConfig().Password; !password.empty()) {
    spec.setEnv.emplace_back("DB_PASSWORD", std::move(password));
  }
  sendLog(fmt::format("執行完整指令: {} {}", updater->string(), fmt::join(spec.args, " ")));

  auto child = startProcess(spec);
  if (!child) {
    const std::string& e = child.error();
    if (e.starts_with(kStdoutPipeFailure)) {
      sendLog(fmt::format("[錯誤] 無法取得 Stdout: {}", e.substr(kStdoutPipeFailure.size())));
    } else if (e.starts_with(kStderrPipeFailure)) {
      sendLog(fmt::format("[錯誤] 無法取得 Stderr: {}", e.substr(kStderrPipeFailure.size())));
    } else {
      sendLog(fmt::format("[錯誤] 執行 {} 失敗: {}", updaterFileName(), e));
    }
    return;
  }

  // Both pipes are read to their end at the same time, so that the child
  // never waits on a full pipe: standard error on a thread of its own,
  // standard output here.
  {
    std::jthread stderrReader([&] { relayLines(child->stderrPipe(), sendLog); });
    relayLines(child->stdoutPipe(), sendLog);
  }
  const auto status = child->wait();
  if (!status || *status != 0) {
    sendLog(fmt::format("[失敗] 更新程序異常終止: {}", status ? exitStatusText(*status) : status.error()));
    return;
  }

  restart.startNow();
  if (const std::string url = getVexmontServerURL(); !url.empty()) {
    sendLog(fmt::format("檢測到 ZPHServer 設定，等待服務就緒: {}", url));
    waitForURL(url, sendLog);
  }
  archivePatchFiles(pkg.path, pkg.checksum.path, sendLog);
  sendLog("系統更新成功完成！");
  scheduleAutoShutdown(kAutoShutdownDelay, kAutoShutdownMessage);
}

void runUpdate(const std::string& body, const SendLog& sendLog) {
  const auto targetPath = decodeTargetPath(body);
  if (!targetPath) {
    sendLog(fmt::format("[錯誤] 請求格式錯誤: {}", targetPath.error()));
    return;
  }
  Package pkg;
  pkg.base = getBaseDir();
  const std::string name = lastPathElement(*targetPath);
  pkg.path = pkg.base / name;
  auto checksum = isPackageFileName(name) ? readChecksumFile(pkg.base, name)
                                          : std::unexpected(fmt::format("not a package file name: {:?}", name));
  if (!checksum) {
    std::string first = fmt::format("{}/{}.checksum", pkg.base.string(), name);
    std::replace(first.begin(), first.end(), '\0', '?');
    sendLog(fmt::format("[錯誤] 找不到 Checksum 檔案 ({}): {}", first, checksum.error()));
    return;
  }
  pkg.checksum = std::move(*checksum);
  sendLog(fmt::format("讀取 Checksum 驗證碼成功: {}", pkg.checksum.text));

  ServiceRestart restart(checkQVXServerExists() ? getStopServiceOrder() : std::vector<std::string>{"QVXAgent5"},
                         sendLog);
  try {
    runStopped(pkg, restart, sendLog);
  } catch (const std::exception& e) {
    sendLog(fmt::format("[錯誤] 更新程序發生未預期的錯誤: {}", e.what()));
  }
}

}  // namespace

void handleRunUpdate(const httplib::Request& req, httplib::Response& res) {
  if (req.method != "POST") {
    writeMethodNotAllowed(res);
    return;
  }
  auto stream = RunStream::create();
  stream->attach(req, res);
  const SendLog sendLog = stream->sender();

  auto claim = claimUpdateRun();
  if (!claim) {
    sendLog(claim.error() == ClaimRefusal::RunUnderWay ? kRunUnderWay : kLauncherEnding);
    stream->finish();
    return;
  }
  cancelAutoShutdown();
  try {
    std::thread([claim = std::move(*claim), stream, sendLog, body = req.body]() mutable {
      {
        // Released after the run's last message and before the stream
        // ends: a page that saw the end can start the next run at once.
        const RunClaim held(std::move(claim));
        try {
          runUpdate(body, sendLog);
        } catch (const std::exception& e) {
          sendLog(fmt::format("[錯誤] 更新程序發生未預期的錯誤: {}", e.what()));
        } catch (...) {
          sendLog("[錯誤] 更新程序發生未預期的錯誤");
        }
      }
      stream->finish();
    }).detach();
  } catch (const std::system_error& e) {
    sendLog(fmt::format("[錯誤] 無法開始更新程序: {}", e.what()));
    stream->finish();
  }
}

}  // namespace qvx::launcher
