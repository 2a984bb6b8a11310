// The real patchhost binary, started as a child process from a copy in a
// temporary installation, talked to over loopback with cpp-httplib's client.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "core/test_support.h"
#include "launcher/test_patchhost.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::TempDir;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::write_file;
using ::testing::HasSubstr;
using e2e::BrowserStub;
using e2e::Clock;
using e2e::kTimestamp;
using e2e::Patchhost;

// Holds TCP ports on 0.0.0.0 so that the launcher finds them taken.
class PortHolder {
 public:
  PortHolder(int first, int last) {
    for (int port = first; port <= last; ++port) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in addr{};
      addr.sin_family = AF_INET;
      addr.sin_port = htons(static_cast<uint16_t>(port));
      addr.sin_addr.s_addr = htonl(INADDR_ANY);
      // Ports in TIME_WAIT from earlier tests can be held too; a port
      // someone else holds is taken all the same.
      int yes = 1;
      ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) ::listen(fd, 1);
      fds_.push_back(fd);
    }
  }
  ~PortHolder() {
    for (int fd : fds_) ::close(fd);
  }

 private:
  std::vector<int> fds_;
};

class LauncherTest : public ::testing::Test {
 protected:
  Patchhost start(Patchhost::Options options = {}) {
    options.env.push_back({"PATH", browser_.path()});
    options.env.push_back({"PATCHHOST_OUTBOUND_PROBE", "127.0.0.1"});
    return Patchhost(install_, std::move(options));
  }

  TempDir tmp_{"qvx_launcher"};
  fs::path install_ = tmp_.path() / "install";
  BrowserStub browser_;
};

TEST_F(LauncherTest, BannerBrowserAndConfig) {
  write_file(install_ / "QVXAgent/env/current.version", "current='5.0.1'\n");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stdoutText() << ph.stderrText();
  const std::string url = fmt::format("http://localhost:{}/?token={}", ph.port(), ph.token());
  EXPECT_EQ(ph.stdoutText(), fmt::format("\n{0}\n QVX Kvel Updater 伺服器已啟動\n 本機存取: {1}\n"
                                         " 實體 IP  : http://127.0.0.1:{2}/?token={3}\n{0}\n\n",
                                         std::string(41, '='), url, ph.port(), ph.token()));
  EXPECT_EQ(ph.token().size(), 32u);
  EXPECT_EQ(browser_.opened(), url + "\n");

  auto c = ph.client();
  auto res = c.Get("/api/config", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(res->body, "{\"hasQVXServer\":false,\"hasQVXAgent\":true,\"currentVersion\":\"5.0.9\"}\n");

  // The folders are looked at afresh, the version only at start-up.
  fs::create_directories(install_ / "QVXServer");
  res = c.Post("/api/config", ph.auth(), "", "text/plain");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "{\"hasQVXServer\":true,\"hasQVXAgent\":true,\"currentVersion\":\"5.0.9\"}\n");
}

TEST_F(LauncherTest, SettingsFileBesideTheExecutableIsRead) {
  write_file(install_ / "patchhost.env", "# settings\nPATCHHOST_IV=short\n");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  EXPECT_THAT(ph.stderrText(), ::testing::ContainsRegex(std::string(kTimestamp) +
                                                        "WARN PATCHHOST_IV must be 16 bytes long \\(it has 5\\)"));
}

TEST_F(LauncherTest, TokenGuardsTheApiOnly) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  auto c = ph.client();
  const httplib::Headers wrong = {{"X-Patchhost-Token", std::string(32, '0')}};
  const httplib::Headers none;
  struct Case {
    const char* method;
    const char* path;
    const httplib::Headers* headers;
    int status;
    const char* body;
  };
  const httplib::Headers auth = ph.auth();
  const Case cases[] = {
      {"GET", "/api/config", &none, 403, "403 forbidden\n"},
      {"GET", "/api/config", &wrong, 403, "403 forbidden\n"},
      {"POST", "/api/shutdown", &none, 403, "403 forbidden\n"},
      {"GET", "/api/shutdown", &none, 403, "403 forbidden\n"},
      {"GET", "/api/unknown", &none, 403, "403 forbidden\n"},
      {"GET", "/api/unknown", &auth, 404, "404 page not found\n"},
      {"GET", "/api/", &auth, 404, "404 page not found\n"},
      {"GET", "/api/config/", &auth, 404, "404 page not found\n"},
      {"DELETE", "/api/zip-files/x", &auth, 404, "404 page not found\n"},
      {"GET", "/api", &none, 404, "404 page not found\n"},
      {"GET", "/missing.js", &none, 404, "404 page not found\n"},
      {"GET", "/api/shutdown", &auth, 405, "Method not allowed\n"},
      {"PUT", "/api/shutdown", &auth, 405, "Method not allowed\n"},
      {"GET", "/api/run-update", &auth, 405, "Method not allowed\n"},
  };
  for (const auto& k : cases) {
    httplib::Request req;
    req.method = k.method;
    req.path = k.path;
    req.headers = *k.headers;
    auto res = c.send(req);
    ASSERT_TRUE(res) << k.method << " " << k.path;
    EXPECT_EQ(res->status, k.status) << k.method << " " << k.path;
    EXPECT_EQ(res->body, k.body) << k.method << " " << k.path;
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; charset=utf-8") << k.path;
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff") << k.path;
  }
  EXPECT_TRUE(ph.running()) << "a refused shutdown leaves the launcher running";
}

TEST_F(LauncherTest, EmbeddedPageWithoutTheToken) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  auto c = ph.client();
  auto res = c.Get("/");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(res->body, read_file(fs::path(QVX_LAUNCHER_DIST_DIR) / "index.html"));
  EXPECT_THAT(res->body, ::testing::Not(HasSubstr(ph.token())));

  res = c.Get(fmt::format("/index.html?token={}", ph.token()));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 301);
  EXPECT_EQ(res->get_header_value("Location"), fmt::format("/?token={}", ph.token()));
}

TEST_F(LauncherTest, PackageListAndInformation) {
  const fs::path src = tmp_.path() / "pkg";
  write_file(src / "release.md", "# Notes <b>&\xff\n");
  write_file(src / "version.txt", "version=5.1.2\n");
  fs::create_directories(install_);
  testing_support::run_shell(fmt::format("cd '{}' && zip -q -X '{}/QVX-Patch-5.1.2.zip' release.md version.txt",
                                         src.string(), install_.string()));
  write_file(install_ / "b-Patch.ZIP", "x");
  write_file(install_ / "patch-lower.zip", "x");
  write_file(install_ / "Patch.txt", "x");
  fs::create_directories(install_ / "Dir-Patch.zip");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  auto c = ph.client();

  auto res = c.Get("/api/zip-files", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(res->body, "[\"QVX-Patch-5.1.2.zip\",\"b-Patch.ZIP\"]\n");

  res = c.Get("/api/patch-info?file=..%2F..%5CQVX-Patch-5.1.2.zip", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "{\"version\":\"5.1.2\",\"releaseNote\":\"# Notes \\u003cb\\u003e\\u0026\\ufffd\\n\"}\n");

  res = c.Get("/api/patch-info?file=missing.zip", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "{\"version\":\"\",\"releaseNote\":\"\"}\n");

  for (const char* path : {"/api/patch-info", "/api/patch-info?file="}) {
    res = c.Get(path, ph.auth());
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 400) << path;
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(res->body, "{\"error\":\"缺少 file 參數\"}\n");
  }

  // The launcher's directory gone: the list cannot be read.
  fs::remove_all(install_);
  res = c.Get("/api/zip-files", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 500);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(res->body, "{\"error\":\"無法讀取目錄\"}\n");
}

TEST_F(LauncherTest, EmptyPackageListIsAnArray) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  auto res = ph.client().Get("/api/zip-files", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "[]\n");
}

TEST_F(LauncherTest, ShutdownAnswersThenEndsWithStatus0) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const auto start = Clock::now();
  auto res = ph.client().Post("/api/shutdown", ph.auth(), "", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(res->body, "{\"message\":\"後端服務正在關閉...\"}\n");
  EXPECT_EQ(ph.waitExit(), 0);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_GE(took, 0.45);
  EXPECT_LT(took, 3.0);
  EXPECT_THAT(ph.stderrText(), ::testing::ContainsRegex(std::string(kTimestamp) + "🛑 已接收前端關閉請求，程式即將退出...\n$"));
}

TEST_F(LauncherTest, NoReadOrIdleTimeOut) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(ph.port()));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const auto send = [&](const std::string& s) { ASSERT_EQ(::write(fd, s.data(), s.size()), ssize_t(s.size())); };
  const auto receive = [&] {
    std::string got;
    char buf[4096];
    while (got.find("</html>") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) break;
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  };
  send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_THAT(receive(), HasSubstr("200 OK"));
  // Idle longer than the library's 5-second defaults, then a request
  // that comes in two halves with a pause between them.
  std::this_thread::sleep_for(5500ms);
  send("GET / HTTP/1.1\r\n");
  std::this_thread::sleep_for(5500ms);
  send("Host: x\r\n\r\n");
  EXPECT_THAT(receive(), HasSubstr("200 OK"));
  ::close(fd);
}

TEST_F(LauncherTest, OversizedBodyIsRefusedBeforeAnyHandler) {
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  auto res = ph.client().Post("/api/run-update", std::string(2 * 1024 * 1024, 'x'), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
}

TEST_F(LauncherTest, PortSearchSkipsTakenPorts) {
  PortHolder taken(8095, 8099);
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  EXPECT_EQ(ph.port(), 8100);
  EXPECT_THAT(browser_.opened(), ::testing::StartsWith("http://localhost:8100/?token="));
  auto res = ph.client().Get("/api/config", ph.auth());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // A second launcher moves on instead of sharing the first one's port.
  Patchhost second(tmp_.path() / "second", {.env = {{"PATH", browser_.path()}}, .uid = 0});
  ASSERT_TRUE(second.waitBanner()) << second.stderrText();
  EXPECT_EQ(second.port(), 8101);
}

TEST_F(LauncherTest, AllPortsTakenIsFatal) {
  PortHolder taken(8095, 8194);
  Patchhost ph = start();
  EXPECT_EQ(ph.waitExit(), 1);
  EXPECT_EQ(ph.stdoutText(), "");
  EXPECT_THAT(ph.stderrText(),
              ::testing::MatchesRegex(std::string(kTimestamp) + "❌ 無法找到可用 Port \\(已嘗試 8095 ~ 8194\\)\n"));
}

// Without root the launcher replaces itself with sudo, which must keep the
// setting variables; the stand-in sudo records what it was given.
TEST_F(LauncherTest, ElevationThroughSudoKeepsTheSettings) {
  const fs::path bin = tmp_.path() / "bin";
  put_file(bin / "sudo",
           fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > '{0}/sudo.args'\n"
                       "printf '%s\\n' \"$PATCHHOST_IV\" > '{0}/sudo.env'\nexit 0\n",
                       bin.string()),
           0755);
  const fs::path odd = tmp_.path() / "it's here";
  for (const fs::path& d : {tmp_.path(), bin}) fs::permissions(d, static_cast<fs::perms>(0777));
  fs::create_directories(odd);
  fs::permissions(odd, static_cast<fs::perms>(0755));
  Patchhost ph(odd, {.env = {{"PATH", bin.string() + ":/usr/bin:/bin"}, {"PATCHHOST_IV", "1234567890123456"}},
                     .uid = 65534});
  EXPECT_EQ(ph.waitExit(), 0) << ph.stderrText();
  EXPECT_EQ(ph.stdoutText(), "⚠️ 未檢測到系統管理員權限，正在嘗試自動請求管理員身分...\n");
  EXPECT_EQ(read_file(bin / "sudo.args"),
            fmt::format("--preserve-env=PATCHHOST_PASSWORD_KEY_WORD,PATCHHOST_IV,PATCHHOST_OUTBOUND_PROBE\n{}\n",
                        ph.exe().string()));
  EXPECT_EQ(read_file(bin / "sudo.env"), "1234567890123456\n");
}

TEST_F(LauncherTest, ElevationThatCannotStartIsFatal) {
  const fs::path bin = tmp_.path() / "empty-bin";
  fs::create_directories(bin);
  fs::permissions(tmp_.path(), static_cast<fs::perms>(0777));
  Patchhost ph(install_, {.env = {{"PATH", bin.string()}}, .uid = 65534});
  EXPECT_EQ(ph.waitExit(), 1);
  EXPECT_THAT(ph.stderrText(),
              ::testing::MatchesRegex(std::string(kTimestamp) +
                                      "無法請求管理員權限，請手動「以系統管理員身分執行」: sudo: No such file or "
                                      "directory \\(os error 2\\)\n"));
}

}  // namespace
}  // namespace qvx::launcher
