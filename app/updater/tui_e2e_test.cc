// The terminal UI of the real binary, driven in tmux: keys go in with
// send-keys, the screen comes back with capture-pane.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <cstdio>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

std::string quote(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// One tmux server of the test's own (its own socket), with one session
// whose pane runs a shell command and stays after it ends.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir) : dir_(dir) {
    static int n = 0;
    socket_ = fmt::format("qvx-tui-e2e-{}-{}", ::getpid(), ++n);
    write_file(dir_ / "tmux.conf", "set -g remain-on-exit on\nset -g history-limit 1000\n");
  }
  ~Tmux() { (void)tmux("kill-server"); }
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Starts the session at w x h running `command` through sh in the directory.
  void start(const std::string& command, int w = 80, int h = 24) {
    const std::string script = fmt::format("cd {} && {}", quote(dir_.string()), command);
    ASSERT_TRUE(tmux(fmt::format("-f {} new-session -d -s t -x {} -y {} {}", quote((dir_ / "tmux.conf").string()), w,
                                 h, quote(script))))
        << "tmux did not start (scripts/setup installs it)";
  }

  // Runs the updater with `args` as the pane's foreground program: its pid
  // lands in updater.pid, its exit status in status, standard error in err,
  // and the terminal's settings before and after in stty.before and
  // stty.after. The pane then stays alive, showing the normal screen.
  void start_updater(const std::string& args, int w = 80, int h = 24) {
    start(fmt::format("stty -g > stty.before; sh -c 'echo $$ > updater.pid; exec {} {}' 2> err; echo $? > status; "
                      "stty -g > stty.after; echo UPDATER-ENDED; sleep 600",
                      QVX_UPDATER_BIN, args),
          w, h);
  }

  std::string screen() const {
    std::string out;
    (void)tmux("capture-pane -p -t t", &out);
    return out;
  }

  // The normal screen with what has scrolled off its top.
  std::string screen_and_history() const {
    std::string out;
    (void)tmux("capture-pane -p -S - -t t", &out);
    return out;
  }

  std::string format(const std::string& f) const {
    std::string out;
    (void)tmux("display-message -p -t t " + quote(f), &out);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  // Waits until the screen shows `text`; the last screen otherwise.
  ::testing::AssertionResult wait_for(const std::string& text, std::chrono::seconds timeout = 30s) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::string last;
    while (std::chrono::steady_clock::now() < until) {
      last = screen();
      if (last.find(text) != std::string::npos) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << "the screen never showed \"" << text << "\":\n" << last;
  }

  // Key names as send-keys takes them (Enter, Up, BSpace, ...).
  void keys(const std::string& names) const { ASSERT_TRUE(tmux("send-keys -t t " + names)); }
  // Text typed as it stands.
  void type(const std::string& text) const { ASSERT_TRUE(tmux("send-keys -t t -l -- " + quote(text))); }

  // Waits for the updater to end; its exit status.
  int updater_status(std::chrono::seconds timeout = 30s) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      std::error_code ec;
      if (fs::exists(dir_ / "status", ec)) {
        std::this_thread::sleep_for(100ms);  // the rest of the shell's lines
        return std::stoi(read_file(dir_ / "status"));
      }
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "the updater did not end:\n" << screen();
    return -1;
  }

  void kill_session() const { ASSERT_TRUE(tmux("kill-session -t t")); }

  pid_t updater_pid() const {
    for (int i = 0; i < 200 && !fs::exists(dir_ / "updater.pid"); ++i) std::this_thread::sleep_for(10ms);
    return static_cast<pid_t>(std::stol(read_file(dir_ / "updater.pid")));
  }

  // The terminal came back as it was: settings, normal screen, cursor shown.
  void expect_terminal_restored() const {
    EXPECT_EQ(read_file(dir_ / "stty.before"), read_file(dir_ / "stty.after"));
    EXPECT_EQ(format("#{alternate_on}"), "0");
    EXPECT_EQ(format("#{cursor_flag}"), "1");
  }

 private:
  bool tmux(const std::string& args, std::string* out = nullptr) const {
    const std::string cmd = fmt::format("tmux -L {} {} 2>&1", socket_, args);
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return false;
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    const int status = ::pclose(p);
    if (out) *out = std::move(text);
    return status == 0;
  }

  fs::path dir_;
  std::string socket_;
};

// An installation (its production directory is the working directory) with
// one product file and a package that replaces it.
class TuiE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(dir() / "QVXServer/lib/core.jar", "old jar");
    const fs::path source = dir() / "package-source";
    write_file(source / "QVXServer/lib/core.jar", "new jar");
    testing_support::make_tar_gz(dir() / "release.tar.gz", source, {"QVXServer"});
    fs::remove_all(source);
  }

  const fs::path& dir() const { return tmp_.path(); }

  std::vector<fs::path> reports() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir())) {
      if (e.path().filename().string().starts_with("compliance-report-")) out.push_back(e.path());
    }
    return out;
  }

  TempDir tmp_{"tui_e2e"};
  Tmux tmux_{tmp_.path()};
};

TEST_F(TuiE2E, RunsTheUpdateAndShowsItsReport) {
  tmux_.start_updater("--package-path release.tar.gz");
  ASSERT_TRUE(tmux_.wait_for("Review parameters. Press Enter to validate and start."));
  const std::string form = tmux_.screen();
  EXPECT_NE(form.find("│QVX Updater v0.3.4 | config:  | pkg: release.tar.gz | [CONFIG]"), std::string::npos) << form;
  EXPECT_NE(form.find("  > package_path   : release.tar.gz"), std::string::npos) << form;
  EXPECT_NE(form.find("    production_dir : " + dir().string()), std::string::npos) << form;
  EXPECT_NE(form.find("    dry_run        : false"), std::string::npos) << form;

  tmux_.keys("Enter");
  ASSERT_TRUE(tmux_.wait_for("[SUCCESS] All stages completed. Patch applied successfully."));
  const std::string done = tmux_.screen();
  EXPECT_NE(done.find("| [DONE]"), std::string::npos) << done;
  for (const char* stage : {" [v] 1. Checksum Validation", " [v] 2. System Backup", " [v] 3. Package Decompression",
                            " [v] 4. Config Diff & Merge", " [v] 5. Active File Replacement",
                            " [v] 6. Database Migration"}) {
    EXPECT_NE(done.find(stage), std::string::npos) << stage << "\n" << done;
  }
  EXPECT_NE(done.find("│Stage 6/6 ###########################   Task 100% ############################│"),
            std::string::npos)
      << done;
  EXPECT_NE(done.find("INFO  all stages completed successfully"), std::string::npos) << done;
  EXPECT_EQ(read_file(dir() / "QVXServer/lib/core.jar"), "new jar");

  tmux_.keys("r");
  ASSERT_TRUE(tmux_.wait_for("APPLICATION PATCH & COMPLIANCE SUMMARY REPORT"));
  const auto written = reports();
  ASSERT_EQ(written.size(), 1u);
  const std::string viewer = tmux_.screen();
  EXPECT_TRUE(viewer.starts_with(("Compliance Report - " + written[0].string()).substr(0, 80))) << viewer;
  EXPECT_NE(viewer.find("OVERALL STATUS: [SUCCESSFUL]"), std::string::npos) << viewer;
  tmux_.keys("End");
  ASSERT_TRUE(tmux_.wait_for("===="));

  tmux_.keys("Escape");
  ASSERT_TRUE(tmux_.wait_for("[q] Quit  |  [Up/Down] Scroll Log  |  [r] Report  |  [P] Privacy"));
  tmux_.keys("q");
  EXPECT_EQ(tmux_.updater_status(), 0);
  tmux_.expect_terminal_restored();
  EXPECT_EQ(read_file(dir() / "err"), "") << "nothing reaches standard error while the UI runs";
  EXPECT_EQ(tmux_.screen().find("QVX Updater"), std::string::npos) << "the normal screen is back";
}

TEST_F(TuiE2E, DryRunChosenInTheForm) {
  tmux_.start_updater("--package-path release.tar.gz");
  ASSERT_TRUE(tmux_.wait_for("Review parameters."));
  tmux_.keys("Up Space");
  ASSERT_TRUE(tmux_.wait_for("[DRY RUN] Simulation only. No filesystem changes will be made."));
  EXPECT_NE(tmux_.screen().find("  > dry_run        : true"), std::string::npos);
  tmux_.keys("Enter");
  ASSERT_TRUE(tmux_.wait_for("[DRY RUN] Simulation complete. No changes applied."));
  EXPECT_NE(tmux_.screen().find("| [DONE|DRY]"), std::string::npos) << tmux_.screen();
  EXPECT_EQ(read_file(dir() / "QVXServer/lib/core.jar"), "old jar");
  EXPECT_EQ(reports().size(), 1u) << "a dry run writes its report too";
  tmux_.keys("q");
  EXPECT_EQ(tmux_.updater_status(), 0);
  tmux_.expect_terminal_restored();
}

// A log directory changed in the form is where the run's lines go, and
// the report names the file there.
TEST_F(TuiE2E, LogDirectoryChangedInTheForm) {
  tmux_.start_updater("--package-path release.tar.gz");
  ASSERT_TRUE(tmux_.wait_for("Review parameters."));
  for (int i = 0; i < 10; ++i) tmux_.keys("Down");
  tmux_.keys("End");
  tmux_.type("-moved");
  ASSERT_TRUE(tmux_.wait_for("  > log_path       : " + (dir() / "patch/logs-moved").string()));
  tmux_.keys("Enter");
  ASSERT_TRUE(tmux_.wait_for("[SUCCESS]"));
  tmux_.keys("q");
  EXPECT_EQ(tmux_.updater_status(), 0);

  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir() / "patch/logs-moved")) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string moved = read_file(files[0]);
  EXPECT_NE(moved.find("INFO all stages completed successfully"), std::string::npos) << moved;
  const std::string first = read_file(dir() / "patch/logs" / files[0].filename());
  EXPECT_EQ(first.find("all stages completed successfully"), std::string::npos) << "the run's lines moved: " << first;
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_NE(read_file(reports()[0]).find(files[0].string()), std::string::npos) << read_file(reports()[0]);
}

// Failing runs: the form refuses a package that is not there, then the run
// fails at the checksum or, after the replacement, at the migration; the
// finished view tells which and the process still exits 0.
TEST_F(TuiE2E, FailingRuns) {
  write_file(dir() / "migrate.sql", "select 1;");
  struct Case {
    const char* name;
    std::string args;
    std::vector<std::pair<int, std::string>> fields;  // Down presses from package_path, text typed there
    std::string outcome;
    std::string failed_stage;
    std::string jar;
  };
  const Case cases[] = {
      {"wrong checksum", "--checksum 0000", {}, "[SAFE ABORT] Host filesystem untouched.",
       " [x] 1. Checksum Validation", "old jar"},
      // Nothing listens on port 1: the migration fails and the files go back.
      {"failing migration", "",
       {{5, "127.0.0.1"}, {1, "1"}, {3, "pw"}, {2, "migrate.sql"}},
       "[ROLLED BACK] System restored to pre-patch state.", " [x] 6. Database Migration", "old jar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* f : {"status", "updater.pid", "stty.before", "stty.after", "err"}) fs::remove(dir() / f);
    for (const auto& r : reports()) fs::remove(r);
    Tmux tmux(dir());
    tmux.start_updater("--package-path missing.tar.gz " + c.args);
    ASSERT_TRUE(tmux.wait_for("Review parameters."));
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for("ERR: package_path - missing.tar.gz"));
    // The focus is back on package_path: put the right name in.
    tmux.keys("End");
    for (int i = 0; i < 14; ++i) tmux.keys("BSpace");
    tmux.type("release.tar.gz");
    for (const auto& [downs, text] : c.fields) {
      for (int i = 0; i < downs; ++i) tmux.keys("Down");
      tmux.type(text);
    }
    ASSERT_TRUE(tmux.wait_for("  > " + std::string(c.fields.empty() ? "package_path   : release.tar.gz"
                                                                     : "migration_file : migrate.sql")));
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for(c.outcome, 60s));
    const std::string screen = tmux.screen();
    EXPECT_NE(screen.find(c.failed_stage), std::string::npos) << screen;
    EXPECT_NE(screen.find("ERROR step failed"), std::string::npos) << screen;
    EXPECT_EQ(read_file(dir() / "QVXServer/lib/core.jar"), c.jar);
    tmux.keys("q");
    EXPECT_EQ(tmux.updater_status(), 0);
    tmux.expect_terminal_restored();
  }
}

TEST_F(TuiE2E, TerminalWithoutASizeFailsBeforeRawMode) {
  tmux_.start("stty -g > stty.before; " + std::string(QVX_UPDATER_BIN) +
              " > out 2> err; echo $? > status; stty -g > stty.after; sleep 600");
  EXPECT_EQ(tmux_.updater_status(), 1);
  EXPECT_EQ(read_file(dir() / "out"), "") << "nothing was written to the terminal's place";
  EXPECT_NE(read_file(dir() / "err").find("Inappropriate ioctl for device (os error 25)"), std::string::npos)
      << read_file(dir() / "err");
  EXPECT_EQ(read_file(dir() / "stty.before"), read_file(dir() / "stty.after")) << "raw mode was never entered";
  EXPECT_EQ(tmux_.format("#{alternate_on}"), "0");
}

// A termination signal at the form ends the UI as q would; a crash
// restores the terminal before its report is printed on the normal screen.
TEST_F(TuiE2E, SignalsAndCrashesRestoreTheTerminal) {
  struct Case {
    const char* name;
    int signal;
    int status;
  };
  const Case cases[] = {{"SIGTERM", SIGTERM, 0}, {"SIGHUP", SIGHUP, 0}, {"SIGSEGV", SIGSEGV, 128 + SIGSEGV}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* f : {"status", "updater.pid", "stty.before", "stty.after", "err"}) fs::remove(dir() / f);
    Tmux tmux(dir());
    // Standard error stays on the terminal, where the crash report goes.
    tmux.start(fmt::format("stty -g > stty.before; sh -c 'echo $$ > updater.pid; exec {}'; echo $? > status; "
                           "stty -g > stty.after; sleep 600",
                           QVX_UPDATER_BIN));
    ASSERT_TRUE(tmux.wait_for("Review parameters."));
    ASSERT_EQ(::kill(tmux.updater_pid(), c.signal), 0);
    EXPECT_EQ(tmux.updater_status(), c.status);
    tmux.expect_terminal_restored();
    const std::string screen = tmux.screen();
    EXPECT_EQ(screen.find("Review parameters."), std::string::npos) << screen;
    if (c.signal == SIGSEGV) {
      // The stack trace after it may be long enough to scroll it away.
      const std::string all = tmux.screen_and_history();
      EXPECT_NE(all.find("The application crashed: signal 11"), std::string::npos) << all;
    }
  }
}

// A run large enough (6,000 files) that stage 4 is still at work when the
// test acts on it.
class TuiE2ELargeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    TempDir source("tui_e2e_large_pkg");
    for (int m = 0; m < 60; ++m) {
      for (int f = 0; f < 100; ++f) {
        const std::string rel = fmt::format("QVXServer/m{}/F{}.java", m, f);
        write_file(dir() / rel, fmt::format("old {}\n", rel));
        write_file(source.path() / rel, fmt::format("new {}\n", rel));
      }
    }
    testing_support::make_tar_gz(package_.path() / "release.tar.gz", source.path(), {"QVXServer"});
    before_ = production();
  }

  const fs::path& dir() const { return tmp_.path(); }

  std::map<std::string, std::string> production() const {
    auto listing = testing_support::tree_listing(dir(), {.skip = dir() / "patch"});
    std::erase_if(listing, [](const auto& e) {
      return e.first.starts_with("compliance-report-") || e.first.find('/') == std::string::npos;
    });
    return listing;
  }

  std::string log_text() const {
    std::string text;
    for (const auto& e : fs::directory_iterator(dir() / "patch/logs")) text += read_file(e.path());
    return text;
  }

  std::string report() const {
    for (const auto& e : fs::directory_iterator(dir())) {
      if (e.path().filename().string().starts_with("compliance-report-")) return read_file(e.path());
    }
    return "";
  }

  // Starts the run and waits until the screen shows stage 4 at work.
  void start_and_reach_replacement(Tmux& tmux) {
    tmux.start_updater("--package-path " + quote((package_.path() / "release.tar.gz").string()));
    ASSERT_TRUE(tmux.wait_for("Review parameters."));
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for(" [*] 5. Active File Replacement"));
  }

  TempDir tmp_{"tui_e2e_large"};
  TempDir package_{"tui_e2e_large_out"};
  std::map<std::string, std::string> before_;
};

TEST_F(TuiE2ELargeRun, TerminationSignalDuringTheRunRollsBackAndTheViewShowsIt) {
  Tmux tmux(dir());
  start_and_reach_replacement(tmux);
  ASSERT_EQ(::kill(tmux.updater_pid(), SIGTERM), 0);
  ASSERT_TRUE(tmux.wait_for("[ROLLED BACK] System restored to pre-patch state.", 60s));
  EXPECT_NE(tmux.screen().find("ERROR step failed step=4"), std::string::npos) << tmux.screen();
  EXPECT_NE(log_text().find("interrupted by signal SIGTERM"), std::string::npos) << log_text();
  EXPECT_FALSE(fs::exists(dir() / "status")) << "the UI stays up for the operator";
  EXPECT_NE(report().find("OVERALL STATUS: [ROLLED_BACK]"), std::string::npos);
  EXPECT_TRUE(production() == before_) << "production differs from its state before the run";
  tmux.keys("q");
  EXPECT_EQ(tmux.updater_status(), 0);
  tmux.expect_terminal_restored();
}

// The terminal goes away in the middle of the replacement: the UI ends,
// but the process stays until the rollback is done and the report written.
TEST_F(TuiE2ELargeRun, LostTerminalWaitsForTheRollback) {
  Tmux tmux(dir());
  start_and_reach_replacement(tmux);
  const pid_t pid = tmux.updater_pid();
  tmux.kill_session();
  const auto until = std::chrono::steady_clock::now() + 60s;
  auto alive = [&] {
    std::error_code ec;
    const std::string stat = fs::exists(fmt::format("/proc/{}/stat", pid), ec)
                                 ? read_file(fmt::format("/proc/{}/stat", pid))
                                 : std::string();
    return !stat.empty() && stat.find(") Z ") == std::string::npos;
  };
  while (alive() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
  ASSERT_FALSE(alive()) << "the updater did not end";
  EXPECT_NE(report().find("OVERALL STATUS: [ROLLED_BACK]"), std::string::npos) << report();
  EXPECT_TRUE(production() == before_) << "production differs from its state before the run";
}

}  // namespace
}  // namespace qvx
