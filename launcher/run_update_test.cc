// The update run end to end: the real patchhost started from a fixture
// installation, the real qvx-updater beside it (or a stand-in where a test
// needs a child that behaves in a way the updater never does), a stand-in
// systemctl first on PATH that records its calls, and the event stream
// read with cpp-httplib's client.
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "core/test_support.h"
#include "launcher/test_local_server.h"
#include "launcher/test_patchhost.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::BrowserStub;
using e2e::Clock;
using e2e::kTimestamp;
using e2e::LocalServer;
using e2e::Patchhost;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;
using ::testing::ContainsRegex;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Messages = std::vector<std::string>;

constexpr const char* kPackage = "QVX-Patch-5.1.2.zip";
constexpr const char* kAllStages = "all stages completed successfully";
const Messages kServices = {"QVXAgent5", "QVXServer5", "ZPHServer", "Tarvio", "nats-server"};

// What the launcher sends while it stops, and while it starts, the five
// services that all answer with success.
Messages stopMessages() {
  Messages m = {"=== 開始依序關閉服務 ==="};
  for (std::size_t i = 0; i < kServices.size(); ++i) {
    m.push_back(fmt::format("[{}/5] 正在停止服務: {} ...", i + 1, kServices[i]));
    m.push_back(fmt::format("✅ 服務 [{}] 已停止", kServices[i]));
  }
  return m;
}
Messages startMessages() {
  Messages m = {"=== 開始依序啟動服務 (反向復原) ==="};
  for (std::size_t i = 0; i < kServices.size(); ++i) {
    const std::string& name = kServices[kServices.size() - 1 - i];
    m.push_back(fmt::format("[{}/5] 正在啟動服務: {} ...", i + 1, name));
    m.push_back(fmt::format("✅ 服務 [{}] 已啟動", name));
  }
  return m;
}
Messages stopCalls() {
  Messages c;
  for (const auto& s : kServices) c.push_back("stop " + s);
  return c;
}
Messages stopAndStartCalls() {
  Messages c = stopCalls();
  for (auto it = kServices.rbegin(); it != kServices.rend(); ++it) c.push_back("start " + *it);
  return c;
}

bool hasFailureMarker(const std::string& m) {
  return m.find("[失敗]") != std::string::npos || m.find("[錯誤]") != std::string::npos ||
         m.find("❌") != std::string::npos;
}

// The messages of a stream body; every block must be "data: <message>\n\n".
Messages messagesOf(const std::string& body) {
  Messages out;
  std::size_t at = 0;
  while (at < body.size()) {
    const auto end = body.find("\n\n", at);
    EXPECT_NE(end, std::string::npos) << "an unfinished block: " << body.substr(at, 200);
    if (end == std::string::npos) break;
    const std::string block = body.substr(at, end - at);
    EXPECT_TRUE(block.starts_with("data: ")) << block.substr(0, 200);
    out.push_back(block.substr(std::min<std::size_t>(6, block.size())));
    at = end + 2;
  }
  return out;
}

struct Stream {
  int status = 0;
  httplib::Headers headers;
  Messages messages;

  // The values of header `name`, joined by ", ".
  std::string header(const std::string& name) const {
    std::string out;
    for (auto [it, end] = headers.equal_range(name); it != end; ++it) out += (out.empty() ? "" : ", ") + it->second;
    return out;
  }
};

// The index of the first message equal to `m`, or the count when none is.
std::size_t indexOf(const Messages& ms, const std::string& m) {
  return static_cast<std::size_t>(std::find(ms.begin(), ms.end(), m) - ms.begin());
}

Messages slice(const Messages& ms, std::size_t from, std::size_t count) {
  from = std::min(from, ms.size());
  return Messages(ms.begin() + static_cast<std::ptrdiff_t>(from),
                  ms.begin() + static_cast<std::ptrdiff_t>(std::min(ms.size(), from + count)));
}

// A fixture installation with the server product (so five services), a
// library that the package replaces, the package and its checksum file,
// and a folder first on PATH with the stand-in systemctl.
class RunUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(install_ / "QVXServer/lib/core.jar", "old jar");
    put_file(bin_ / "systemctl", fmt::format("#!/bin/sh\necho \"$*\" >> '{}'\nexit 0\n", callsLog().string()), 0755);
  }

  fs::path callsLog() const { return tmp_.path() / "systemctl.calls"; }
  fs::path pkg() const { return install_ / kPackage; }
  fs::path pkgChecksum() const { return install_ / (std::string(kPackage) + ".checksum"); }

  // The package (a ZIP made by zip) with a new core.jar and the launcher's
  // two notes at its root; its SHA-256.
  std::string makePackage() {
    const fs::path src = tmp_.path() / "package-source";
    fs::remove_all(src);
    write_file(src / "QVXServer/lib/core.jar", "new jar");
    write_file(src / "release.md", "# 5.1.2\n");
    write_file(src / "version.txt", "version=5.1.2\n");
    fs::remove(pkg());
    testing_support::run_shell(fmt::format("cd '{}' && zip -q -r -X '{}' QVXServer release.md version.txt",
                                           src.string(), pkg().string()));
    testing_support::run_shell(
        fmt::format("sha256sum '{}' | cut -c1-64 > '{}'", pkg().string(), (tmp_.path() / "sum").string()));
    return read_file(tmp_.path() / "sum").substr(0, 64);
  }

  // The package with its checksum file beside it; its checksum.
  std::string makePackageAndChecksum() {
    const std::string sum = makePackage();
    write_file(pkgChecksum(), sum + "\n");
    return sum;
  }

  // Each puts a new file in place by a rename, as an installer would: the
  // file of a run that has just ended may still be mapped for a moment, and
  // writing into it then fails with ETXTBSY.
  void installRealUpdater() {
    const fs::path next = install_ / "qvx-updater.next";
    fs::copy_file(QVX_UPDATER_BIN, next, fs::copy_options::overwrite_existing);
    fs::permissions(next, static_cast<fs::perms>(0755));
    fs::rename(next, install_ / "qvx-updater");
  }

  void installStandInUpdater(const std::string& script) {
    const fs::path next = install_ / "qvx-updater.next";
    put_file(next, "#!/bin/sh\n" + script, 0755);
    fs::rename(next, install_ / "qvx-updater");
  }

  // The launcher started from the installation; the caller waits for its
  // banner.
  Patchhost start() {
    return Patchhost(install_, {.env = {{"PATH", bin_.string() + ":" + browser_.path()},
                                        {"PATCHHOST_OUTBOUND_PROBE", "127.0.0.1"}},
                                .uid = 0});
  }

  static httplib::Client client(const Patchhost& ph) {
    httplib::Client c("127.0.0.1", ph.port());
    c.set_read_timeout(150, 0);
    return c;
  }

  static Stream run(const Patchhost& ph, const std::string& body) {
    auto c = client(ph);
    auto res = c.Post("/api/run-update", ph.auth(), body, "application/json");
    Stream s;
    EXPECT_TRUE(res) << httplib::to_string(res.error());
    if (!res) return s;
    s.status = res->status;
    s.headers = res->headers;
    s.messages = messagesOf(res->body);
    return s;
  }

  static std::string runBody(const std::string& targetPath) {
    return fmt::format(R"({{"targetPath":"{}"}})", targetPath);
  }

  Messages calls() const {
    Messages out;
    if (!fs::exists(callsLog())) return out;
    const std::string text = read_file(callsLog());
    for (std::size_t at = 0; at < text.size();) {
      const auto nl = text.find('\n', at);
      out.push_back(text.substr(at, nl - at));
      at = nl + 1;
    }
    return out;
  }

  static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  TempDir tmp_{"qvx_run_update"};
  fs::path install_ = tmp_.path() / "install";
  fs::path bin_ = tmp_.path() / "bin";
  BrowserStub browser_;
};

TEST_F(RunUpdateTest, SuccessPatchesStopsAndStartsArchivesAndArmsTheShutdown) {
  const std::string sum = makePackageAndChecksum();
  installRealUpdater();
  // The platform answers 503 while it starts; a 404 counts as up.
  LocalServer platform([&](const httplib::Request&, httplib::Response& res) {
    res.status = platform.requests == 1 ? 503 : 404;
  });
  const std::string url = platform.url("/vexmont");
  write_file(install_ / "ZPHServer/cfg/vexmont.properties", "vexmont.server.url=" + url + "\n");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();

  const Stream s = run(ph, runBody(kPackage));
  const auto ranAt = Clock::now();
  EXPECT_EQ(s.status, 200);
  EXPECT_EQ(s.header("Content-Type"), "text/event-stream");
  EXPECT_EQ(s.header("Cache-Control"), "no-cache");
  EXPECT_EQ(s.header("Connection"), "close") << "as the client asked, and only that";

  const Messages& m = s.messages;
  ASSERT_GT(m.size(), 30u) << fmt::format("{}", fmt::join(m, "\n"));
  EXPECT_EQ(m[0], "讀取 Checksum 驗證碼成功: " + sum);
  EXPECT_EQ(slice(m, 1, 11), stopMessages());
  EXPECT_EQ(m[12], fmt::format("執行完整指令: {0}/qvx-updater --package-path {0}/{1} --checksum {2} --no-tui",
                               install_.string(), kPackage, sum));
  // The child's own lines, relayed unchanged (escape sequences and all).
  const std::size_t startAt = indexOf(m, "=== 開始依序啟動服務 (反向復原) ===");
  const Messages child = slice(m, 13, startAt - 13);
  EXPECT_THAT(child, ::testing::Contains(HasSubstr(kAllStages)));
  EXPECT_THAT(child, ::testing::Contains(ContainsRegex("\x1b\\[32m INFO\x1b\\[0m compliance report written")));
  EXPECT_EQ(slice(m, startAt, 11), startMessages());
  EXPECT_EQ(slice(m, startAt + 11, 100), (Messages{
                                             "檢測到 ZPHServer 設定，等待服務就緒: " + url,
                                             "正在等待服務上線，檢查連線 URL: " + url + " ...",
                                             "✅ 服務已成功上線並可正常連接 (" + url + ")",
                                             std::string("📦 已將檔案封存至 patch 資料夾: ") + kPackage,
                                             std::string("📦 已將檔案封存至 patch 資料夾: ") + kPackage + ".checksum",
                                             "系統更新成功完成！",
                                         }));
  for (const auto& msg : m) EXPECT_FALSE(hasFailureMarker(msg)) << msg;
  EXPECT_EQ(platform.requests, 2);

  EXPECT_EQ(calls(), stopAndStartCalls());
  EXPECT_EQ(read_file(install_ / "QVXServer/lib/core.jar"), "new jar");
  EXPECT_FALSE(fs::exists(pkg()));
  EXPECT_FALSE(fs::exists(pkgChecksum()));
  EXPECT_TRUE(fs::exists(install_ / "patch" / kPackage));
  EXPECT_EQ(read_file(install_ / "patch" / (std::string(kPackage) + ".checksum")), sum + "\n");

  // Nobody closes the launcher: it ends by itself a minute later.
  EXPECT_EQ(ph.waitExit(75s), 0);
  EXPECT_GE(Clock::now() - ranAt, 59s);
  EXPECT_THAT(ph.stderrText(), ContainsRegex(std::string(kTimestamp) +
                                             "⏱️ 系統更新完成後 60 秒內未收到前端關閉請求，伺服器自動關閉...\n$"));
}

// Whatever goes wrong before the services are stopped ends the run with
// its one message, and no service is touched.
TEST_F(RunUpdateTest, FailuresBeforeTheStopTouchNoService) {
  makePackage();
  installRealUpdater();
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const std::string base = install_.string();
  const std::string noFile = "No such file or directory (os error 2)";
  struct Case {
    std::string body;
    std::string message;  // exact, or a prefix when it ends in "…"
  };
  const Case cases[] = {
      {runBody(kPackage), fmt::format("[錯誤] 找不到 Checksum 檔案 ({}/{}.checksum): {}", base, kPackage, noFile)},
      {runBody("missing.zip"), fmt::format("[錯誤] 找不到 Checksum 檔案 ({}/missing.zip.checksum): {}", base, noFile)},
      // Names that would make the package the base folder or its parent.
      {"{}", fmt::format("[錯誤] 找不到 Checksum 檔案 ({}/..checksum): not a package file name: \".\"", base)},
      {runBody("x/.."), fmt::format("[錯誤] 找不到 Checksum 檔案 ({}/...checksum): not a package file name: \"..\"", base)},
      {runBody("C:\\\\"), fmt::format("[錯誤] 找不到 Checksum 檔案 ({}//.checksum): not a package file name: \"/\"", base)},
      {runBody("a\\u0000.zip"),
       fmt::format("[錯誤] 找不到 Checksum 檔案 ({}/a?.zip.checksum): not a package file name: \"a\\x00.zip\"", base)},
      {"", "[錯誤] 請求格式錯誤: [json.exception.parse_error.101] parse error at line 1, column 1: …"},
      {"{\"targetPath\":", "[錯誤] 請求格式錯誤: [json.exception.parse_error.101] …"},
      {"[\"QVX-Patch-5.1.2.zip\"]", "[錯誤] 請求格式錯誤: the request is a JSON array, not an object"},
      {"{\"targetPath\":5}", "[錯誤] 請求格式錯誤: targetPath is a JSON number, not a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const Stream s = run(ph, c.body);
    EXPECT_EQ(s.status, 200);
    ASSERT_EQ(s.messages.size(), 1u) << fmt::format("{}", fmt::join(s.messages, "\n"));
    if (c.message.ends_with("…")) {
      EXPECT_THAT(s.messages[0], ::testing::StartsWith(c.message.substr(0, c.message.size() - 3)));
    } else {
      EXPECT_EQ(s.messages[0], c.message);
    }
  }
  EXPECT_EQ(calls(), Messages{});
  EXPECT_TRUE(fs::exists(pkg()));
  EXPECT_FALSE(fs::exists(install_ / "patch"));
  EXPECT_TRUE(ph.running());
}

// Every way out after the stop sends its failure message, then starts the
// services again, then ends the stream.
TEST_F(RunUpdateTest, FailuresAfterTheStopRestartTheServices) {
  const std::string sum = makePackageAndChecksum();
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const std::string base = install_.string();
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::string failure;
    bool childRan;  // the command line and the child's lines come first
  };
  const Case cases[] = {
      {"wrong checksum",
       [&] {
         installRealUpdater();
         write_file(pkgChecksum(), std::string(64, '0'));
       },
       "[失敗] 更新程序異常終止: exit status 1", true},
      {"killed by a signal", [&] { installStandInUpdater("echo going\nkill -KILL $$\n"); },
       "[失敗] 更新程序異常終止: signal: Killed", true},
      {"updater cannot start",
       [&] {
         installRealUpdater();
         fs::permissions(install_ / "qvx-updater", static_cast<fs::perms>(0644));
       },
       fmt::format("[錯誤] 執行 qvx-updater 失敗: {}/qvx-updater: Permission denied (os error 13)", base), true},
      {"no updater", [&] { fs::remove(install_ / "qvx-updater"); },
       fmt::format("[錯誤] 找不到更新執行檔 ({}/qvx-updater)，請確認檔案已放置於同一目錄", base), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(callsLog());
    c.setUp();
    const Stream s = run(ph, runBody(kPackage));
    const Messages& m = s.messages;
    const std::size_t at = indexOf(m, c.failure);
    ASSERT_LT(at, m.size()) << fmt::format("{}", fmt::join(m, "\n"));
    EXPECT_EQ(slice(m, 1, 11), stopMessages());
    if (c.childRan) {
      EXPECT_THAT(m[12], ::testing::StartsWith("執行完整指令: "));
    }
    EXPECT_EQ(at == 12, !c.childRan);
    EXPECT_EQ(slice(m, at + 1, 100), startMessages());
    EXPECT_EQ(calls(), stopAndStartCalls());
    EXPECT_EQ(read_file(install_ / "QVXServer/lib/core.jar"), "old jar");
    EXPECT_TRUE(fs::exists(pkg())) << "a failed run archives nothing";
  }
  EXPECT_TRUE(ph.running());
}

// The launcher's side of the child: arguments, working directory, null
// standard input, the password in the environment only; both pipes read
// at once and lines relayed as they are, long ones in pieces.
TEST_F(RunUpdateTest, TheChildAndItsOutput) {
  makePackage();
  const fs::path out = tmp_.path() / "child";
  installStandInUpdater(fmt::format(
      "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '{0}.args'\n"
      "printf '%s' \"${{DB_PASSWORD-unset}}\" > '{0}.password'\n"
      "pwd > '{0}.cwd'\n"
      "readlink /proc/self/fd/0 > '{0}.stdin'\n"
      // 200 KiB on standard error before anything on standard output: a
      // launcher that read one pipe after the other would wait for ever.
      "head -c 204800 /dev/zero | tr '\\0' e >&2; printf '\\n' >&2\n"
      "printf 'err two\\r\\n' >&2\n"
      "head -c 204800 /dev/zero | tr '\\0' o; printf '\\n'\n"
      "printf 'out last'\n"
      "exit $(cat '{0}.status')\n",
      out.string()));
  const auto runWith = [&](const std::string& targetPath, const std::string& status) {
    write_file(out.string() + ".status", status);
    Patchhost ph = start();
    EXPECT_TRUE(ph.waitBanner()) << ph.stderrText();
    return run(ph, runBody(targetPath));
  };
  const auto argsOf = [&] {
    Messages args;
    const std::string text = read_file(out.string() + ".args");
    for (std::size_t at = 0; at < text.size();) {
      const auto nul = text.find('\0', at);
      args.push_back(text.substr(at, nul - at));
      at = nul + 1;
    }
    return args;
  };

  // Only the checksum file without ".zip", and empty; a stored password;
  // a name with a drive and folders, which only the last part counts of.
  write_file(install_ / "QVX-Patch-5.1.2.checksum", " \n");
  write_file(install_ / "QVXServer/cfg/qvxserver.conf", "POSTGRESQL_PASSWORD=s3cret pass\n");
  const auto began = Clock::now();
  Stream s = runWith("C:\\\\Users\\\\op\\\\..\\\\QVX-Patch-5.1.2.zip", "0");
  EXPECT_LT(Clock::now() - began, 20s);
  Messages m = s.messages;
  ASSERT_GT(m.size(), 12u);
  EXPECT_EQ(m[0], "讀取 Checksum 驗證碼成功: ");
  EXPECT_EQ(m[12], fmt::format("執行完整指令: {0}/qvx-updater --package-path {0}/{1} --checksum  --no-tui",
                               install_.string(), kPackage));
  EXPECT_EQ(argsOf(), (Messages{"--package-path", pkg().string(), "--checksum", "", "--no-tui"}));
  EXPECT_EQ(read_file(out.string() + ".password"), "s3cret pass");
  EXPECT_EQ(read_file(out.string() + ".cwd"), install_.string() + "\n");
  EXPECT_EQ(read_file(out.string() + ".stdin"), "/dev/null\n");
  for (const auto& msg : m) EXPECT_THAT(msg, ::testing::Not(HasSubstr("s3cret"))) << "the password is never shown";

  const std::size_t startAt = indexOf(m, "=== 開始依序啟動服務 (反向復原) ===");
  Messages fromStdout, fromStderr;
  for (const auto& line : slice(m, 13, startAt - 13)) {
    (line.starts_with("e") ? fromStderr : fromStdout).push_back(line);
  }
  const std::string piece(64 * 1024, 'o');
  EXPECT_EQ(fromStdout, (Messages{piece, piece, piece, std::string(8 * 1024, 'o'), "out last"}));
  const std::string errPiece(64 * 1024, 'e');
  EXPECT_EQ(fromStderr, (Messages{errPiece, errPiece, errPiece, std::string(8 * 1024, 'e'), "err two"}));
  EXPECT_EQ(slice(m, startAt + 11, 100), (Messages{
                                             std::string("📦 已將檔案封存至 patch 資料夾: ") + kPackage,
                                             "📦 已將檔案封存至 patch 資料夾: QVX-Patch-5.1.2.checksum",
                                             "系統更新成功完成！",
                                         }));
  EXPECT_TRUE(fs::exists(install_ / "patch/QVX-Patch-5.1.2.checksum"));

  // Both checksum files: the one named after the whole name counts. No
  // stored password: the launcher sets none. A failing child.
  makePackage();
  write_file(pkgChecksum(), "abc\n");
  write_file(install_ / "QVX-Patch-5.1.2.checksum", "def\n");
  write_file(install_ / "QVXServer/cfg/qvxserver.conf", "POSTGRESQL_USERNAME=vexmont\n");
  fs::remove(callsLog());
  s = runWith(kPackage, "2");
  m = s.messages;
  EXPECT_EQ(m[0], "讀取 Checksum 驗證碼成功: abc");
  EXPECT_EQ(argsOf()[3], "abc");
  EXPECT_EQ(read_file(out.string() + ".password"), "unset");
  const std::size_t failedAt = indexOf(m, "[失敗] 更新程序異常終止: exit status 2");
  ASSERT_LT(failedAt, m.size());
  EXPECT_LT(indexOf(m, "out last"), failedAt) << "the child's lines come before";
  EXPECT_EQ(slice(m, failedAt + 1, 100), startMessages());
  EXPECT_EQ(calls(), stopAndStartCalls());
}

// One run at a time: a second request while a run is under way gets one
// message and touches nothing, and the launcher refuses to end meanwhile.
TEST_F(RunUpdateTest, OneRunAtATime) {
  makePackageAndChecksum();
  const fs::path started = tmp_.path() / "child.started";
  const fs::path go = tmp_.path() / "child.go";
  installStandInUpdater(fmt::format("touch '{}'\nwhile [ ! -e '{}' ]; do sleep 0.05; done\necho done\n",
                                    started.string(), go.string()));
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();

  std::optional<Stream> first;
  std::thread firstRun([&] { first = run(ph, runBody(kPackage)); });
  ASSERT_TRUE(waitFor([&] { return fs::exists(started); }));

  auto keepAlive = client(ph);
  keepAlive.set_keep_alive(true);
  auto second = keepAlive.Post("/api/run-update", ph.auth(), runBody(kPackage), "application/json");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(second->get_header_value("Connection"), "keep-alive");
  EXPECT_EQ(second->body, "data: [錯誤] 已有更新程序正在執行中，請等待其完成後再試\n\n");

  auto res = client(ph).Post("/api/shutdown", ph.auth(), "", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 409);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(res->body, "更新程序執行中，無法關閉伺服器\n");
  EXPECT_EQ(calls(), stopCalls()) << "the second request stopped nothing";

  write_file(go, "");
  firstRun.join();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->messages.back(), "系統更新成功完成！");
  EXPECT_EQ(calls(), stopAndStartCalls());
  EXPECT_TRUE(ph.running());

  // The run is over: the next one may start, and the launcher may end.
  makePackageAndChecksum();
  EXPECT_EQ(run(ph, runBody(kPackage)).messages.back(), "系統更新成功完成！");
  res = client(ph).Post("/api/shutdown", ph.auth(), "", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(ph.waitExit(), 0);
}

// The page goes away right after the first message: the run goes on to its
// end all the same, and the launcher ends by itself a minute later.
TEST_F(RunUpdateTest, AClosedPageDoesNotStopTheRun) {
  const std::string sum = makePackageAndChecksum();
  installRealUpdater();
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();

  auto c = client(ph);
  httplib::Request req;
  req.method = "POST";
  req.path = "/api/run-update";
  req.headers = ph.auth();
  req.body = runBody(kPackage);
  req.set_header("Content-Type", "application/json");
  std::string received;
  req.content_receiver = [&](const char* data, std::size_t n, std::uint64_t, std::uint64_t) {
    received.append(data, n);
    return received.find("\n\n") == std::string::npos;
  };
  auto res = c.send(req);
  EXPECT_FALSE(res) << "the client gave up reading";
  EXPECT_TRUE(received.starts_with("data: 讀取 Checksum 驗證碼成功: " + sum + "\n\n")) << received;

  ASSERT_TRUE(waitFor([&] { return fs::exists(install_ / "patch" / (std::string(kPackage) + ".checksum")); }, 60s))
      << ph.stderrText();
  EXPECT_EQ(calls(), stopAndStartCalls());
  EXPECT_EQ(read_file(install_ / "QVXServer/lib/core.jar"), "new jar");
  EXPECT_TRUE(fs::exists(install_ / "patch" / kPackage));
  EXPECT_EQ(ph.waitExit(75s), 0);
  EXPECT_THAT(ph.stderrText(), HasSubstr("⏱️ 系統更新完成後 60 秒內未收到前端關閉請求，伺服器自動關閉..."));
}

// Without the server product only the agent's service is stopped and
// started again.
TEST_F(RunUpdateTest, WithoutTheServerProductOnlyTheAgent) {
  makePackageAndChecksum();
  installStandInUpdater("exit 0\n");
  fs::remove_all(install_ / "QVXServer");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const Messages m = run(ph, runBody(kPackage)).messages;
  EXPECT_EQ(slice(m, 1, 3), (Messages{"=== 開始依序關閉服務 ===", "[1/1] 正在停止服務: QVXAgent5 ...",
                                      "✅ 服務 [QVXAgent5] 已停止"}));
  EXPECT_THAT(m, ::testing::Contains("[1/1] 正在啟動服務: QVXAgent5 ..."));
  EXPECT_EQ(calls(), (Messages{"stop QVXAgent5", "start QVXAgent5"}));
}

// The folder "patch" is a link that leads out of the installation: the
// launcher neither creates nor moves anything through it.
TEST_F(RunUpdateTest, ArchivingStaysInsideTheInstallation) {
  makePackageAndChecksum();
  installStandInUpdater("exit 0\n");
  const fs::path elsewhere = tmp_.path() / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(install_);
  fs::create_directory_symlink(elsewhere, install_ / "patch");
  Patchhost ph = start();
  ASSERT_TRUE(ph.waitBanner()) << ph.stderrText();
  const Stream s = run(ph, runBody(kPackage));
  EXPECT_THAT(s.messages, ::testing::Contains("⚠️ 預先建立 patch 資料夾失敗: patch: path leads outside its directory"));
  EXPECT_THAT(slice(s.messages, s.messages.size() - 2, 2),
              ElementsAreArray({"⚠️ 建立 patch 資料夾失敗: patch: path leads outside its directory", "系統更新成功完成！"}));
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_TRUE(fs::exists(pkg()));
}

}  // namespace
}  // namespace qvx::launcher
