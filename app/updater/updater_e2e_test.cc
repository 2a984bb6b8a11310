// The updater binary, run as the operator or the launcher runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <time.h>

#include <regex>
#include <set>
#include <sstream>

#include "app/updater/test_process.h"
#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::ProcessResult;
using testing_support::read_file;
using testing_support::run_process;
using testing_support::TempDir;
using testing_support::tree_listing;
using testing_support::write_file;

constexpr const char* kDigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string strip_escapes(const std::string& text) { return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), ""); }

std::string utc_date() {
  time_t now = ::time(nullptr);
  struct tm tm;
  ::gmtime_r(&now, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// An installation directory with a package "patch.tar.gz" holding "abc", run
// from inside it as the launcher does.
class UpdaterE2E : public ::testing::Test {
 protected:
  void SetUp() override { write_file(dir() / "patch.tar.gz", "abc"); }

  const fs::path& dir() const { return tmp_.path(); }

  ProcessResult run(std::vector<std::string> args, std::vector<std::string> env = {}) {
    env.push_back("PATH=/usr/bin:/bin");
    return run_process(QVX_UPDATER_BIN, args, env, dir());
  }

  std::string log_file() const { return read_file(dir() / "patch/logs" / ("qvx-updater." + utc_date() + ".log")); }

  TempDir tmp_{"updater_e2e"};
};

TEST_F(UpdaterE2E, ExitStatusesAndStreams) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    int status;
    const char* out;  // nullptr: must be empty
    const char* err;  // a text standard error must contain
  };
  const Case cases[] = {
      {{"--help"}, {}, 0, "Usage: qvx-updater [OPTIONS]", ""},
      {{"-V"}, {}, 0, "qvx-updater 0.3.4\n", ""},
      {{"--db-port", "65536"}, {}, 2, nullptr, "--db-port"},
      {{"-v", "-q", "--no-tui"}, {}, 2, nullptr, "Usage: qvx-updater [OPTIONS]"},
      {{"--db-password-stdin", "--no-tui"}, {"DB_PASSWORD=pw"}, 2, nullptr, "--db-password-stdin"},
      {{"--no-tui", "--production-dir", "/"}, {}, 1, nullptr, "production_dir - cannot target system directory"},
      {{"--no-tui", "--package-path", "patch.tar.gz", "--checksum", "ABC"}, {}, 1, nullptr, "checksum mismatch"},
      {{"--config", "/etc/qvx.toml", "--no-tui"}, {}, 1, nullptr, "config file path rejected: "},
      {{"--no-tui", "--migration-file", "notes.txt"}, {}, 1, nullptr, "migration file path rejected: "},
      {{}, {}, 1, nullptr, "--no-tui"},
  };
  write_file(dir() / "notes.txt", "select 1;");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("(no arguments)") : c.args[0] + " ...");
    ProcessResult r = run(c.args, c.env);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.out) {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.out, "");
    }
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    if (c.status == 2) {
      EXPECT_FALSE(fs::exists(dir() / "patch")) << "a usage error starts nothing";
    }
  }
}

TEST_F(UpdaterE2E, ErrorsBeforeLoggingLeaveNoLogFile) {
  ProcessResult r = run({"--config", "/etc/qvx.toml", "--no-tui"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Error: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Location:"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir() / "patch"));
}

TEST_F(UpdaterE2E, ConsoleLinesHaveTheExactFormat) {
  struct Case {
    std::vector<std::string> env;
    bool styled_names;
  };
  const Case cases[] = {{{}, true}, {{"NO_COLOR=1"}, false}, {{"NO_COLOR="}, true}};
  const std::regex line(
      "\x1b\\[2m\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\x1b\\[0m "
      "(\x1b\\[32m INFO|\x1b\\[33m WARN|\x1b\\[31mERROR)\x1b\\[0m [^\x1b]*.*");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env.empty() ? "NO_COLOR unset" : c.env[0]);
    ProcessResult r = run({"--no-tui", "--package-path", "patch.tar.gz", "--checksum", "abc"}, c.env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    auto lines = lines_of(r.err);
    ASSERT_GE(lines.size(), 3u) << r.err;
    for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, line)) << l;
    EXPECT_NE(lines[0].find("\x1b[33m WARN\x1b[0m configuration file not found, using defaults"), std::string::npos);
    const std::string field = c.styled_names ? "\x1b[3mstep\x1b[0m\x1b[2m=\x1b[0m0" : " step=0 ";
    std::string last;  // the failure line of stage 0
    for (const auto& l : lines) {
      if (l.find("step failed") != std::string::npos) last = l;
    }
    // The report comes last; its path line is what the launcher's page picks out.
    const std::regex report_line(
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  INFO compliance report written path=\"" +
        (dir() / "compliance-report-").string() + "\\d{14}\\.txt\"");
    EXPECT_TRUE(std::regex_match(strip_escapes(lines.back()), report_line)) << lines.back();
    EXPECT_NE(last.find("\x1b[31mERROR\x1b[0m step failed"), std::string::npos) << last;
    EXPECT_NE(last.find(field), std::string::npos) << last;
    std::string expected_tail = std::string("stage=\"Checksum Validation\" error=\"checksum mismatch: expected=abc, computed=") +
                                kDigestOfAbc + "\"";
    EXPECT_TRUE(strip_escapes(last).ends_with(expected_tail)) << strip_escapes(last);
  }
}

TEST_F(UpdaterE2E, LogFileHoldsThePlainLinesOfTheRun) {
  ProcessResult r = run({"--no-tui", "--package-path", "patch.tar.gz", "--checksum", "abc"});
  EXPECT_EQ(r.status, 1);
  std::string file = log_file();
  EXPECT_EQ(file.find('\x1b'), std::string::npos) << "the file carries no escapes";
  // Every console line reached the file too, by the time the process exited.
  auto console = lines_of(strip_escapes(r.err));
  auto logged = lines_of(file);
  EXPECT_EQ(logged, console);

  // A second run of the same day appends to the same file.
  run({"--no-tui", "--package-path", "patch.tar.gz"});
  EXPECT_GT(lines_of(log_file()).size(), logged.size());
  EXPECT_TRUE(log_file().starts_with(file));
}

TEST_F(UpdaterE2E, QuietAndVerboseChangeOnlyTheFile) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<std::string> levels;  // the levels the file holds
  };
  const Case cases[] = {
      {{}, {"WARN", "INFO", "ERROR"}},
      {{"-q"}, {"WARN", "ERROR"}},
      {{"-qq"}, {"ERROR"}},
      {{"-qqq"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags.empty() ? std::string("none") : c.flags[0]);
    fs::remove_all(dir() / "patch");
    std::vector<std::string> args = {"--no-tui", "--package-path", "patch.tar.gz", "--checksum", "abc"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    ProcessResult r = run(args);
    auto console = lines_of(strip_escapes(r.err));
    EXPECT_EQ(console.size(), 5u) << "the console stays at info: " << r.err;
    std::set<std::string> seen;
    for (const auto& l : lines_of(log_file())) {
      std::istringstream words(l.substr(19));
      std::string level;
      words >> level;
      seen.insert(level);
    }
    EXPECT_EQ(seen, std::set<std::string>(c.levels.begin(), c.levels.end()));
  }
}

TEST_F(UpdaterE2E, LogFilterVariableNamesTargets) {
  ProcessResult r = run({"--no-tui", "-qqq", "--package-path", "patch.tar.gz", "--checksum", "abc"},
                        {"QVX_LOG=engine=info,no-such-level,qvxserver_conf"});
  EXPECT_NE(r.err.find("ignoring `no-such-level`"), std::string::npos) << r.err;
  std::string file = log_file();
  EXPECT_NE(file.find("computing SHA-256 checksum of package"), std::string::npos) << file;
  EXPECT_EQ(file.find("configuration file not found"), std::string::npos) << "other targets stay off";
}

TEST_F(UpdaterE2E, UnwritableLogDirectoryStopsBeforeAnyWork) {
  write_file(dir() / "blocker", "x");
  ProcessResult r = run({"--no-tui", "--package-path", "patch.tar.gz", "--log-path", "blocker/logs"});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("Failed to create log directory"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir() / "patch")) << "no working directory was created";
}

// A link planted at today's log name, to a file elsewhere or to none: the run
// stops as for a log file it cannot open, and nothing is written through it.
TEST_F(UpdaterE2E, LinkAtTodaysLogNameStopsTheRunAndIsNeverWrittenThrough) {
  struct Case {
    const char* name;
    bool target_exists;
  };
  const Case cases[] = {{"link to a file", true}, {"dangling link", false}};
  const fs::path logs = dir() / "patch/logs";
  const fs::path at = logs / ("qvx-updater." + utc_date() + ".log");
  const fs::path target = dir() / "elsewhere" / "target.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir() / "patch");
    fs::remove_all(target.parent_path());
    fs::create_directories(logs);
    fs::create_directories(target.parent_path());
    if (c.target_exists) write_file(target, "precious\n");
    fs::create_symlink(target, at);

    ProcessResult r = run({"--no-tui", "--package-path", "patch.tar.gz", "--checksum", kDigestOfAbc});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Failed to initialize log directory: failed to create initial log file " + at.string() +
                         ": Is a symbolic link (not followed)\n");
    if (c.target_exists) {
      EXPECT_EQ(read_file(target), "precious\n");
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target was created";
    }
    EXPECT_TRUE(fs::is_symlink(at));
    EXPECT_FALSE(fs::exists(dir() / "patch/staging")) << "no working directory was created";
  }
}

TEST_F(UpdaterE2E, PasswordNeverReachesOutputOrLog) {
  const std::string secret = "s3cr3t-Pa55";
  ProcessResult r = run({"--no-tui", "-vv", "--package-path", "patch.tar.gz"}, {"DB_PASSWORD=" + secret});
  EXPECT_EQ(r.err.find(secret), std::string::npos) << r.err;
  EXPECT_EQ(log_file().find(secret), std::string::npos);
}

TEST_F(UpdaterE2E, LauncherStyleRunUsesTheInstallationDefaults) {
  ProcessResult r = run({"--package-path", "patch.tar.gz", "--checksum", kDigestOfAbc, "--no-tui"}, {"DB_PASSWORD=pw"});
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("checksum validated"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_directory(dir() / "patch/staging"));
  EXPECT_TRUE(fs::is_directory(dir() / "patch/backup"));
  EXPECT_TRUE(fs::is_regular_file(dir() / "patch/logs" / ("qvx-updater." + utc_date() + ".log")));
}


// A real package through every stage but the migration: the merge rewrites
// values in place and appends new keys, the new release of a library takes
// the old one's place, and the snapshot keeps what was there before.
TEST_F(UpdaterE2E, AppliesARealPackage) {
  write_file(dir() / "QVXServer/cfg/server.properties", "# settings\na=1\nb=2\n");
  write_file(dir() / "QVXServer/lib/lib-1.2.jar", "old jar");
  write_file(dir() / "QVXServer/bin/run.sh", "echo old\n");
  write_file(dir() / "app.conf", "mode=old\n");
  const fs::path pkg = dir() / "pkgsrc";
  write_file(pkg / "QVXServer/cfg/server.properties", "b=3\nc=4\n");
  write_file(pkg / "QVXServer/lib/lib-1.3.jar", "new jar");
  write_file(pkg / "QVXServer/bin/run.sh", "echo new\n");
  write_file(pkg / "app.conf", "mode=new\n");
  const std::string tar = "tar -czf '" + (dir() / "release.tar.gz").string() + "' -C '" + pkg.string() +
                          "' QVXServer app.conf";
  ASSERT_EQ(std::system(tar.c_str()), 0);
  fs::remove_all(pkg);

  ProcessResult r = run({"--no-tui", "--package-path", "release.tar.gz"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("all stages completed successfully"), std::string::npos) << r.err;

  EXPECT_EQ(read_file(dir() / "QVXServer/cfg/server.properties"), "# settings\na=1\nb=3\nc=4\n");
  EXPECT_EQ(read_file(dir() / "app.conf"), "mode=new\n");
  EXPECT_EQ(read_file(dir() / "QVXServer/lib/lib-1.3.jar"), "new jar");
  EXPECT_FALSE(fs::exists(dir() / "QVXServer/lib/lib-1.2.jar"));
  EXPECT_EQ(read_file(dir() / "QVXServer/bin/run.sh"), "echo new\n");

  std::vector<fs::path> snapshots;
  for (const auto& e : fs::directory_iterator(dir() / "patch/backup")) snapshots.push_back(e.path());
  ASSERT_EQ(snapshots.size(), 1u);
  const fs::path snap = snapshots[0];
  EXPECT_EQ(read_file(snap / "QVXServer/lib/lib-1.2.jar"), "old jar");
  EXPECT_EQ(read_file(snap / "QVXServer/cfg/server.properties"), "# settings\na=1\nb=2\n");
  EXPECT_EQ(read_file(snap / "QVXServer/bin/run.sh"), "echo old\n");
  EXPECT_EQ(read_file(snap / "app.conf"), "mode=old\n");
}

// A termination signal while stage 4 moves files: the run rolls back,
// writes its report and exits with the stage's status, and production is
// as it was. The installation is large enough (6,000 files) that the
// replacement is still at work when the signal comes.
TEST_F(UpdaterE2E, TerminationSignalDuringReplacementRollsBack) {
  struct Case {
    const char* name;
    int signals;  // SIGTERMs sent, back to back, once stage 4 has begun
  };
  const Case cases[] = {{"one SIGTERM", 1}, {"a second SIGTERM during the rollback", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir install("updater_e2e_signal");
    TempDir source("updater_e2e_signal_pkg");
    const fs::path prod = install.path();
    for (int m = 0; m < 60; ++m) {
      for (int f = 0; f < 100; ++f) {
        const std::string rel = fmt::format("QVXServer/m{}/F{}.java", m, f);
        write_file(prod / rel, fmt::format("old {}\n", rel));
        write_file(source.path() / rel, fmt::format("new {}\n", rel));
      }
    }
    write_file(source.path() / "QVXServer/added/New.java", "new folder\n");
    testing_support::make_tar_gz(source.path() / "release.tar.gz", source.path(), {"QVXServer"});

    auto production = [&] {
      auto listing = tree_listing(prod, {.skip = prod / "patch"});
      std::erase_if(listing, [](const auto& entry) { return entry.first.starts_with("compliance-report-"); });
      return listing;
    };
    const auto before = production();

    bool sent = false;
    ProcessResult r = run_process(
        QVX_UPDATER_BIN, {"--no-tui", "--package-path", (source.path() / "release.tar.gz").string()},
        {"PATH=/usr/bin:/bin"}, prod, [&](pid_t pid, const std::string& err) {
          if (sent || err.find("replacing active production files") == std::string::npos) return;
          for (int i = 0; i < c.signals; ++i) ::kill(pid, SIGTERM);
          sent = true;
        });
    ASSERT_TRUE(sent) << r.err;
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("interrupted by signal SIGTERM"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("file replacement complete"), std::string::npos) << "the signal came too late: " << r.err;

    std::vector<fs::path> reports;
    for (const auto& e : fs::directory_iterator(prod)) {
      if (e.path().filename().string().starts_with("compliance-report-")) reports.push_back(e.path());
    }
    ASSERT_EQ(reports.size(), 1u) << r.err;
    const std::string report = read_file(reports[0]);
    EXPECT_NE(report.find("OVERALL STATUS: [ROLLED_BACK]"), std::string::npos) << report;
    EXPECT_NE(report.find("Rollback Restoration: [SUCCESSFUL]"), std::string::npos) << report;

    const auto after = production();
    std::string differences;
    for (const auto& [path, desc] : before) {
      auto it = after.find(path);
      if (it == after.end() || it->second != desc) differences += "  changed or missing: " + path + "\n";
    }
    for (const auto& entry : after) {
      if (!before.contains(entry.first)) differences += "  extra: " + entry.first + "\n";
    }
    EXPECT_EQ(differences, "") << "production differs from its state before the run";
  }
}

}  // namespace
}  // namespace qvx
