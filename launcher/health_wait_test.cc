#include "launcher/health_wait.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "launcher/test_local_server.h"

namespace qvx::launcher {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Platform = e2e::LocalServer;

struct Waited {
  bool up;
  std::vector<std::string> messages;
  double seconds;
};

Waited wait(const std::string& url, const HealthWaitTiming& timing) {
  Waited w{};
  const auto start = Clock::now();
  w.up = waitForURL(url, [&](std::string_view m) { w.messages.emplace_back(m); }, timing);
  w.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return w;
}

constexpr HealthWaitTiming kQuick{.limit = 1500ms, .pause = 100ms, .requestLimit = 300ms};

TEST(HealthWait, EmptyURLIsUpAtOnceAndSilently) {
  const Waited w = wait("", kQuick);
  EXPECT_TRUE(w.up);
  EXPECT_TRUE(w.messages.empty());
}

TEST(HealthWait, AnyStatusBelow500CountsAsUp) {
  Platform platform([&](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/moved") {
      res.set_redirect("/still-starting");
    } else if (req.path == "/still-starting") {
      res.status = 503;
    } else {
      res.status = 404;
    }
  });
  const std::string url = platform.url("/vexmont?x=1");
  const Waited w = wait(url, kQuick);
  EXPECT_TRUE(w.up);
  EXPECT_EQ(w.messages, (std::vector<std::string>{fmt::format("正在等待服務上線，檢查連線 URL: {} ...", url),
                                                  fmt::format("✅ 服務已成功上線並可正常連接 ({})", url)}));
  EXPECT_EQ(platform.requests, 1);

  // A redirect is followed: what counts is the status at its end.
  const Waited moved = wait(platform.url("/moved"), kQuick);
  EXPECT_FALSE(moved.up);
}

TEST(HealthWait, PollsUntilUpWithoutAMessagePerAttempt) {
  std::atomic<int> seen{0};
  Platform platform([&](const httplib::Request&, httplib::Response& res) { res.status = ++seen < 3 ? 503 : 200; });
  const Waited w = wait(platform.url("/"), kQuick);
  EXPECT_TRUE(w.up);
  EXPECT_EQ(w.messages.size(), 2u);
  EXPECT_EQ(platform.requests, 3);
  EXPECT_GE(w.seconds, 0.2) << "a pause between attempts";
}

TEST(HealthWait, GivesUpAfterTheLimit) {
  Platform platform([&](const httplib::Request&, httplib::Response& res) { res.status = 503; });
  const std::string url = platform.url("/");
  const Waited w = wait(url, kQuick);
  EXPECT_FALSE(w.up);
  EXPECT_EQ(w.messages, (std::vector<std::string>{fmt::format("正在等待服務上線，檢查連線 URL: {} ...", url),
                                                  "⚠️ 等待服務上線逾時（已達 120 秒），但更新程序已完成"}));
  EXPECT_GE(w.seconds, 1.5);
  EXPECT_LT(w.seconds, 3.0);
  EXPECT_GE(platform.requests, 5);
}

// The limit holds for the whole request: a server that is slow to answer
// is not up; one whose answer came is, however slowly its body follows.
TEST(HealthWait, TheLimitHoldsForTheHeadOfTheAnswer) {
  Platform slow([&](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(700ms);
    res.status = 200;
  });
  const Waited w = wait(slow.url("/"), {.limit = 500ms, .pause = 10ms, .requestLimit = 300ms});
  EXPECT_FALSE(w.up);
  EXPECT_LT(w.seconds, 1.5);

  Platform trickling([&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(100ms);
      return sink.write("x", 1);
    });
  });
  EXPECT_TRUE(wait(trickling.url("/"), {.limit = 500ms, .pause = 10ms, .requestLimit = 300ms}).up);
}

TEST(HealthWait, NoServerOrNoURLIsNotUp) {
  for (const char* url : {"http://127.0.0.1:9/", "not a url"}) {
    const Waited w = wait(url, {.limit = 300ms, .pause = 50ms, .requestLimit = 200ms});
    EXPECT_FALSE(w.up) << url;
    EXPECT_EQ(w.messages.size(), 2u) << url;
  }
}

}  // namespace
}  // namespace qvx::launcher
