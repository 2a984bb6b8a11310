// The real patchhost binary for the launcher's end-to-end tests: a copy
// started as a child process from a temporary installation and talked to
// over loopback with cpp-httplib's client, and a stand-in browser.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "core/test_support.h"

namespace qvx::launcher::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The launcher's console lines begin so: local date and time, a blank.
inline constexpr const char* kTimestamp = "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ";

// One running patchhost: a copy of the binary in `dir`, started with `dir`
// as working directory, standard output and error collected.
class Patchhost {
 public:
  struct Options {
    std::vector<std::pair<std::string, std::string>> env;
    uid_t uid = 0;  // 0: as this process; otherwise drop to it first
  };

  Patchhost(const fs::path& dir, Options options) : dir_(dir) {
    fs::create_directories(dir_);
    exe_ = dir_ / "patchhost";
    fs::copy_file(QVX_PATCHHOST_BIN, exe_, fs::copy_options::overwrite_existing);
    fs::permissions(exe_, static_cast<fs::perms>(0755));
    int out[2];
    int err[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      if (::chdir(dir_.c_str()) != 0) ::_exit(120);
      for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
      if (options.uid != 0 && (::setgid(options.uid) != 0 || ::setuid(options.uid) != 0)) ::_exit(121);
      ::execl(exe_.c_str(), exe_.c_str(), static_cast<char*>(nullptr));
      ::_exit(122);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }

  ~Patchhost() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
    ::close(err_);
  }

  const fs::path& exe() const { return exe_; }

  // Reads standard output until the banner's closing rule, then takes the
  // port and the token from it. False when the process ended first.
  bool waitBanner(std::chrono::milliseconds limit = 15s) {
    const auto deadline = Clock::now() + limit;
    const std::string rule(41, '=');
    while (Clock::now() < deadline) {
      const auto first = stdout_.find(rule);
      if (first != std::string::npos && stdout_.find(rule + "\n\n", first + rule.size()) != std::string::npos) {
        std::smatch m;
        if (!std::regex_search(stdout_, m, std::regex(R"(http://localhost:(\d+)/\?token=([0-9a-f]+))"))) return false;
        port_ = std::stoi(m[1]);
        token_ = m[2];
        return true;
      }
      if (!pump(out_, stdout_, 50ms)) return false;
    }
    return false;
  }

  // Waits for the process to end: its exit status, or -1 at the limit.
  int waitExit(std::chrono::milliseconds limit = 10s) {
    const auto deadline = Clock::now() + limit;
    while (status_ < 0 && Clock::now() < deadline) {
      pump(out_, stdout_, 10ms);
      pump(err_, stderr_, 10ms);
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    while (pump(out_, stdout_, 0ms)) {
    }
    while (pump(err_, stderr_, 0ms)) {
    }
    return status_;
  }

  bool running() {
    int st = 0;
    return status_ < 0 && ::waitpid(pid_, &st, WNOHANG) == 0;
  }

  std::string stdoutText() {
    pump(out_, stdout_, 0ms);
    return stdout_;
  }
  std::string stderrText() {
    pump(err_, stderr_, 0ms);
    return stderr_;
  }
  int port() const { return port_; }
  const std::string& token() const { return token_; }

  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(10, 0);
    return c;
  }
  httplib::Headers auth() const { return {{"X-Patchhost-Token", token_}}; }

 private:
  // Reads what is there within `wait`; false at the end of the stream.
  static bool pump(int fd, std::string& into, std::chrono::milliseconds wait) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    into.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  fs::path dir_;
  fs::path exe_;
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  int status_ = -1;
  std::string stdout_;
  std::string stderr_;
  int port_ = 0;
  std::string token_;
};

// A folder first on PATH with a stand-in xdg-open that records the URL.
class BrowserStub {
 public:
  BrowserStub() {
    testing_support::put_file(dir_.path() / "xdg-open", fmt::format("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{}'\n", log().string()), 0755);
  }
  fs::path log() const { return dir_.path() / "opened.log"; }
  std::string path() const {
    const char* old = std::getenv("PATH");
    return dir_.path().string() + ":" + (old ? old : "/usr/bin:/bin");
  }
  std::string opened(std::chrono::milliseconds limit = 5s) const {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      if (fs::exists(log())) return testing_support::read_file(log());
      std::this_thread::sleep_for(20ms);
    }
    return {};
  }

 private:
  testing_support::TempDir dir_{"qvx_browser"};
};

}  // namespace qvx::launcher::e2e
