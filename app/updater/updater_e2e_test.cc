// The updater binary, run as the operator or the launcher runs it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/updater/test_process.h"
#include "core/test_privileges.h"
#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::ProcessResult;
using testing_support::read_file;
using testing_support::run_process;
using testing_support::RunAs;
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
    return run_in(dir(), std::move(args), std::move(env));
  }

  ProcessResult run_in(const fs::path& cwd, std::vector<std::string> args, std::vector<std::string> env = {},
                       RunAs as = RunAs::caller) {
    env.push_back("PATH=/usr/bin:/bin");
    return run_process(QVX_UPDATER_BIN, args, env, cwd, as);
  }

  std::string log_file() const { return log_file_of(dir()); }

  static std::string log_file_of(const fs::path& production) {
    return read_file(production / "patch/logs" / ("qvx-updater." + utc_date() + ".log"));
  }

  // An installation at `production` whose product folder QVXServer holds one
  // library, the package "release.tar.gz" (GNU tar) with a new copy of it,
  // and "migrate.sql" holding `sql` beside them.
  static void make_installation(const fs::path& production, std::string_view sql) {
    write_file(production / "QVXServer/lib/core.jar", "old jar");
    const fs::path source = production / "package-source";
    write_file(source / "QVXServer/lib/core.jar", "new jar");
    testing_support::make_tar_gz(production / "release.tar.gz", source, {"QVXServer"});
    fs::remove_all(source);
    write_file(production / "migrate.sql", sql);
  }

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
      // The terminal UI on a pipe: the size cannot be read.
      {{}, {}, 1, nullptr, "Inappropriate ioctl for device (os error 25)"},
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

// The binary runs as an ordinary user (nobody when the tests run as root)
// that owns the installation, so that only the log directory is in its way.
TEST_F(UpdaterE2E, UnwritableLogDirectoryStopsBeforeAnyWork) {
  write_file(dir() / "blocker", "x");
  fs::create_directory(dir() / "read-only-logs");
  testing_support::give_to_case_account(dir());
  testing_support::give_to_case_account(dir() / "read-only-logs");
  fs::permissions(dir() / "read-only-logs", static_cast<fs::perms>(0555));
  struct Case {
    const char* log_path;
    std::string error;
  };
  const Case cases[] = {
      {"blocker/logs", "Failed to create log directory: "},
      {"read-only-logs", "Failed to initialize log directory: failed to create initial log file "
                         "read-only-logs/qvx-updater." + utc_date() + ".log: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log_path);
    ProcessResult r = run_in(dir(), {"--no-tui", "--package-path", "patch.tar.gz", "--log-path", c.log_path}, {},
                             RunAs::case_account);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir() / "patch")) << "no working directory was created";
  }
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

// The parts of the test server's URL, which scripts/pg-test-server writes as
// postgres://user:password@host:port/name.
struct ServerParts {
  std::string user, password, host, port, name;
};

std::optional<ServerParts> test_server() {
  const char* url = std::getenv("QVX_TEST_PG_URL");
  if (url == nullptr) return std::nullopt;
  const std::regex form("postgres(?:ql)?://([^:@/]+):([^@/]+)@([^:/]+):([0-9]+)/([^?/]+)");
  std::cmatch m;
  if (!std::regex_match(url, m, form)) return std::nullopt;
  return ServerParts{m[1], m[2], m[3], m[4], m[5]};
}

// Every form that carries a password through to the migration, against a
// port where nothing listens and against the test server (where the SQL
// fails): the run reaches stage 5, logs its settings at debug level, and the
// password shows on neither stream, in the log file nor in the report.
TEST_F(UpdaterE2E, PasswordNeverReachesOutputLogOrReport) {
  const std::optional<ServerParts> server = test_server();
  ASSERT_TRUE(server) << "QVX_TEST_PG_URL must name the test server as postgres://user:password@host:port/name "
                         "(scripts/test starts it)";
  struct Target {
    const char* what;
    ServerParts parts;
    const char* failure;  // how stage 5 fails
  };
  const Target targets[] = {
      {"nothing listening", {"qvx", "Zq81-pw.e2e", "127.0.0.1", "1", "vexmont"}, "database connection failed: "},
      {"test server", *server, "migration SQL failed: "},
  };
  struct Form {
    const char* what;
    std::string (*url)(const ServerParts&);  // nullptr: the password comes from DB_PASSWORD
  };
  const Form forms[] = {
      {"user information",
       [](const ServerParts& p) {
         return fmt::format("postgres://{}:{}@{}:{}/{}", p.user, p.password, p.host, p.port, p.name);
       }},
      {"query parameter",
       [](const ServerParts& p) {
         return fmt::format("postgres://{}:{}/{}?user={}&password={}&application_name=qvx-e2e", p.host, p.port, p.name,
                            p.user, p.password);
       }},
      {"keyword/value string",
       [](const ServerParts& p) {
         return fmt::format("host={} port={} dbname={} user={} password='{}' application_name=qvx-e2e", p.host,
                            p.port, p.name, p.user, p.password);
       }},
      {"DB_PASSWORD", nullptr},
  };
  int n = 0;
  for (const Target& target : targets) {
    for (const Form& form : forms) {
      SCOPED_TRACE(fmt::format("{}, {}", target.what, form.what));
      const ServerParts& p = target.parts;
      const fs::path production = dir() / fmt::format("installation-{}", ++n);
      make_installation(production, "select * from no_such_table;");
      std::vector<std::string> args = {"--no-tui", "-v", "--package-path", "release.tar.gz",
                                       "--migration-file", "migrate.sql"};
      std::vector<std::string> env;
      if (form.url != nullptr) {
        write_file(production / "updater.toml", fmt::format("[database]\nurl = \"{}\"\n", form.url(p)));
        args.insert(args.end(), {"--config", "updater.toml"});
      } else {
        args.insert(args.end(), {"--db-host", p.host, "--db-port", p.port, "--db-name", p.name, "--db-user", p.user});
        env.push_back("DB_PASSWORD=" + p.password);
      }

      ProcessResult r = run_in(production, args, env);
      EXPECT_EQ(r.status, 3) << "a failed migration: " << r.err;
      const std::string log = log_file_of(production);
      const std::regex settings_line(
          "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d DEBUG database migration settings db_url=.*\\*{4}.*");
      bool settings_logged = false;
      for (const auto& line : lines_of(log)) settings_logged = settings_logged || std::regex_match(line, settings_line);
      EXPECT_TRUE(settings_logged) << log;
      EXPECT_NE(log.find(target.failure), std::string::npos) << log;

      EXPECT_EQ(r.out.find(p.password), std::string::npos) << r.out;
      EXPECT_EQ(r.err.find(p.password), std::string::npos) << r.err;
      EXPECT_EQ(log.find(p.password), std::string::npos) << log;
      int reports = 0;
      for (const auto& e : fs::directory_iterator(production)) {
        if (!e.path().filename().string().starts_with("compliance-report-")) continue;
        ++reports;
        const std::string report = read_file(e.path());
        EXPECT_EQ(report.find(p.password), std::string::npos) << report;
      }
      EXPECT_EQ(reports, 1);
    }
  }
}

// A password given with --db-password is gone from the process's arguments
// while it runs, and the run warns about it. A listener that accepts the
// connection and never answers holds the run in stage 5 while the test reads
// /proc/<pid>/cmdline.
TEST_F(UpdaterE2E, CommandLinePasswordLeavesTheProcessList) {
  make_installation(dir(), "select 1;");
  struct Case {
    std::vector<std::string> given, shown, env;
    bool warns;
  };
  const Case cases[] = {
      {{"--db-password", "secret123"}, {"--db-password", "xxxxxxxxx"}, {}, true},
      {{"--db-password=secret123"}, {"--db-password=xxxxxxxxx"}, {}, true},
      {{}, {}, {"DB_PASSWORD=secret123"}, false},
  };
  const std::string warning =
      " WARN password given on the command line is visible to other local users; use DB_PASSWORD or "
      "--db-password-stdin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.empty() ? c.env[0] : c.given[0]);
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    const std::vector<std::string> head = {"--no-tui", "--package-path", "release.tar.gz", "--migration-file",
                                           "migrate.sql", "--db-host", "127.0.0.1", "--db-port",
                                           std::to_string(ntohs(addr.sin_port))};
    std::vector<std::string> args = head;
    args.insert(args.end(), c.given.begin(), c.given.end());
    std::vector<std::string> shown = {QVX_UPDATER_BIN};
    shown.insert(shown.end(), head.begin(), head.end());
    shown.insert(shown.end(), c.shown.begin(), c.shown.end());
    std::vector<std::string> env = c.env;
    env.push_back("PATH=/usr/bin:/bin");

    testing_support::StartedProcess child = testing_support::start_process(QVX_UPDATER_BIN, args, env, dir());
    ASSERT_GT(child.pid, 0);
    pollfd waiting{listener, POLLIN, 0};
    const bool connected = ::poll(&waiting, 1, 30000) == 1;
    std::string cmdline;
    if (connected) {
      const int conn = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      cmdline = read_file(fmt::format("/proc/{}/cmdline", child.pid));
      if (conn >= 0) ::close(conn);
    }
    ::close(listener);
    ProcessResult r = testing_support::finish_process(child);
    ASSERT_TRUE(connected) << "the run never reached stage 5: " << r.err;

    std::vector<std::string> arguments;
    for (std::size_t at = 0; at < cmdline.size();) {
      const std::size_t end = cmdline.find('\0', at);
      arguments.push_back(cmdline.substr(at, end - at));
      at = end == std::string::npos ? cmdline.size() : end + 1;
    }
    EXPECT_EQ(arguments, shown);
    EXPECT_EQ(r.status, 3) << "a failed migration: " << r.err;
    EXPECT_NE(r.err.find("database connection failed: "), std::string::npos) << r.err;
    EXPECT_EQ(strip_escapes(r.err).find(warning) != std::string::npos, c.warns) << r.err;
    EXPECT_EQ(r.err.find("secret123"), std::string::npos) << r.err;
    EXPECT_EQ(log_file().find("secret123"), std::string::npos);
  }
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
