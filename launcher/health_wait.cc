#include "launcher/health_wait.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace qvx::launcher {

namespace {

using Clock = std::chrono::steady_clock;

// "scheme://host[:port]" and the path with its query ("/" when there is
// none) of an absolute URL; the fragment is left out. Nothing for a text
// that is not one.
struct SplitURL {
  std::string origin;
  std::string target;
};

std::optional<SplitURL> splitURL(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos || scheme == 0) return std::nullopt;
  if (const auto hash = url.find('#'); hash != std::string_view::npos) url = url.substr(0, hash);
  const auto pathStart = url.find_first_of("/?", scheme + 3);
  SplitURL out;
  out.origin = std::string(url.substr(0, pathStart));
  if (out.origin.size() == scheme + 3) return std::nullopt;
  if (pathStart == std::string_view::npos) {
    out.target = "/";
  } else {
    out.target = url[pathStart] == '?' ? "/" : "";
    out.target += url.substr(pathStart);
  }
  return out;
}

// One GET with a limit on the whole request: the library limits each
// connect, read and write, so a watchdog stops the client at the limit.
// The status once the answer's head has arrived (its body is not read),
// or nothing when no answer arrived in time.
std::optional<int> getStatus(const SplitURL& url, std::chrono::milliseconds limit) {
  httplib::Client client(url.origin);
  if (!client.is_valid()) return std::nullopt;
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(limit);
  const auto usecs = std::chrono::duration_cast<std::chrono::microseconds>(limit - secs);
  client.set_connection_timeout(secs.count(), usecs.count());
  client.set_read_timeout(secs.count(), usecs.count());
  client.set_write_timeout(secs.count(), usecs.count());
  client.set_follow_location(true);

  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (!cv.wait_for(lock, limit, [&] { return done; })) client.stop();
  });
  std::optional<int> status;
  // The library hands over the head of the answer at the end of any
  // redirects; declining its body ends the request there.
  client.Get(
      url.target,
      [&](const httplib::Response& res) {
        status = res.status;
        return false;
      },
      [](const char*, std::size_t) { return true; });
  {
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_all();
  watchdog.join();
  return status;
}

}  // namespace

bool waitForURL(const std::string& url, const SendLog& sendLog, const HealthWaitTiming& timing) {
  if (url.empty()) return true;
  sendLog(fmt::format("正在等待服務上線，檢查連線 URL: {} ...", url));
  const auto split = splitURL(url);
  const auto start = Clock::now();
  for (;;) {
    if (Clock::now() - start > timing.limit) {
      sendLog("⚠️ 等待服務上線逾時（已達 120 秒），但更新程序已完成");
      return false;
    }
    if (split) {
      const auto status = getStatus(*split, timing.requestLimit);
      if (status && *status < 500) break;
    }
    std::this_thread::sleep_for(timing.pause);
  }
  sendLog(fmt::format("✅ 服務已成功上線並可正常連接 ({})", url));
  return true;
}

}  // namespace qvx::launcher
