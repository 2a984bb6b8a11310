#include "app/updater/cli.h"

#include <gtest/gtest.h>

#include "core/qvxserver_conf.h"
#include "core/test_support.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace qvx::updater {
namespace {

using Args = std::vector<std::string>;

// Every test starts without DB_PASSWORD, whatever the runner's environment
// holds, and gets the original value back afterwards.
class CliTest : public ::testing::Test {
 protected:
  testing_support::ScopedEnv password_env_{"DB_PASSWORD", std::nullopt};
  void set_password_env(const char* value) { password_env_.set(value); }

  static Cli ok(const Args& args) {
    auto cli = parse_cli(args);
    EXPECT_TRUE(cli.has_value()) << (cli ? "" : cli.error().err);
    return cli ? *cli : Cli{};
  }
  static CliExit fails(const Args& args) {
    auto cli = parse_cli(args);
    EXPECT_FALSE(cli.has_value());
    return cli ? CliExit{-1, "", ""} : cli.error();
  }

 private:
};

std::string describe(const Args& args) {
  std::string s;
  for (const auto& a : args) s += "[" + a + "] ";
  return s;
}

TEST_F(CliTest, NoArgumentsLeavesEverythingUnset) {
  const Cli cli = ok({});
  EXPECT_FALSE(cli.config);
  EXPECT_FALSE(cli.dry_run);
  EXPECT_FALSE(cli.no_tui);
  EXPECT_EQ(cli.verbose, 0);
  EXPECT_EQ(cli.quiet, 0);
  EXPECT_FALSE(cli.updater.package_path || cli.updater.checksum || cli.updater.production_dir ||
               cli.updater.staging_dir || cli.updater.backup_dir || cli.updater.migration_file ||
               cli.updater.log_path);
  EXPECT_FALSE(cli.database.db_host || cli.database.db_port || cli.database.db_name || cli.database.db_user ||
               cli.database.db_password);
  EXPECT_FALSE(cli.database.db_password_stdin);
}

TEST_F(CliTest, EveryArgumentLandsInItsField) {
  const Cli cli = ok({"-cconf.toml", "-d", "--no-tui", "--package-path", "p.zip", "--checksum=abc", "--production-dir",
                      "/srv/prod", "--staging-dir=/tmp/st", "--backup-dir", "/srv/bak", "--migration-file", "m.sql",
                      "--log-path", "/var/log/qvx", "--db-host", "db.local", "--db-port=5432", "--db-name", "qvx",
                      "--db-user", "admin", "--db-password", "s3cret"});
  EXPECT_EQ(cli.config, std::filesystem::path("conf.toml"));
  EXPECT_TRUE(cli.dry_run);
  EXPECT_TRUE(cli.no_tui);
  EXPECT_EQ(cli.updater.package_path, std::filesystem::path("p.zip"));
  EXPECT_EQ(cli.updater.checksum, "abc");
  EXPECT_EQ(cli.updater.production_dir, std::filesystem::path("/srv/prod"));
  EXPECT_EQ(cli.updater.staging_dir, std::filesystem::path("/tmp/st"));
  EXPECT_EQ(cli.updater.backup_dir, std::filesystem::path("/srv/bak"));
  EXPECT_EQ(cli.updater.migration_file, std::filesystem::path("m.sql"));
  EXPECT_EQ(cli.updater.log_path, "/var/log/qvx");
  EXPECT_EQ(cli.database.db_host, "db.local");
  EXPECT_EQ(cli.database.db_port, 5432);
  EXPECT_EQ(cli.database.db_name, "qvx");
  EXPECT_EQ(cli.database.db_user, "admin");
  EXPECT_EQ(cli.database.db_password, "s3cret");
  EXPECT_FALSE(cli.database.db_password_stdin);
}

TEST_F(CliTest, ValueFormsOfOneOption) {
  struct Case {
    Args args;
    std::optional<std::string> checksum;
    bool no_tui;
  };
  const std::vector<Case> cases = {
      {{"--checksum", "abc"}, "abc", false},
      {{"--checksum=abc"}, "abc", false},
      {{"--checksum=a=b"}, "a=b", false},
      {{"--checksum", ""}, "", false},
      // "=" with nothing after it is an empty value, not a request for the next argument.
      {{"--checksum="}, "", false},
      {{"--checksum=", "--no-tui"}, "", true},
      // A value that looks like an empty assignment stays a value.
      {{"--checksum", "--log-path="}, "--log-path=", false},
      {{"--no-tui", "--checksum", "-"}, "-", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.args));
    const Cli cli = ok(c.args);
    EXPECT_EQ(cli.updater.checksum, c.checksum);
    EXPECT_EQ(cli.no_tui, c.no_tui);
    EXPECT_FALSE(cli.updater.log_path);
  }
}

TEST_F(CliTest, ShortConfigTakesAttachedOrNextOrJoinedValue) {
  const std::vector<Args> forms = {{"-c", "a.toml"}, {"-ca.toml"}, {"-dca.toml"}, {"-dc", "a.toml"}};
  for (const auto& args : forms) {
    SCOPED_TRACE(describe(args));
    EXPECT_EQ(ok(args).config, std::filesystem::path("a.toml"));
  }
  EXPECT_TRUE(ok({"-dc", "a.toml"}).dry_run);
}

TEST_F(CliTest, CountsOccurrencesUpTo255) {
  struct Case {
    Args args;
    int verbose, quiet;
  };
  std::vector<Case> cases = {
      {{"-v"}, 1, 0},
      {{"-vvv"}, 3, 0},
      {{"-v", "-v", "-v"}, 3, 0},
      {{"-vv", "--verbose"}, 3, 0},
      {{"-dvv"}, 2, 0},
      {{"-qq", "--quiet"}, 0, 3},
      {{"-" + std::string(255, 'v')}, 255, 0},
      {{"-" + std::string(300, 'v')}, 255, 0},
      {Args(256, "--quiet"), 0, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front().substr(0, 12) + " x" + std::to_string(c.args.size()));
    const Cli cli = ok(c.args);
    EXPECT_EQ(cli.verbose, c.verbose);
    EXPECT_EQ(cli.quiet, c.quiet);
  }
}

TEST_F(CliTest, PortBoundsAndForms) {
  EXPECT_EQ(ok({"--db-port", "0"}).database.db_port, 0);
  EXPECT_EQ(ok({"--db-port", "65535"}).database.db_port, 65535);
  EXPECT_EQ(ok({"--db-port=00080"}).database.db_port, 80);
}

// One text is one answer, on the command line and in the configuration
// files alike (parse_port reads theirs).
TEST_F(CliTest, PortReadsAsTheConfigurationFilesReadIt) {
  for (const char* text : {"5432", "+5432", "0", "+0", "65535", "007", "+", "++5", "-1", "-0", "65536", "+65536",
                           "", " 5432", "5432 ", "54a", "0x10", "5_432", "\xd9\xa5"}) {
    SCOPED_TRACE(describe({text}));
    const std::optional<std::uint16_t> expected = parse_port(text);
    const auto cli = parse_cli({"--db-port", text});
    if (expected) {
      ASSERT_TRUE(cli.has_value()) << cli.error().err;
      EXPECT_EQ(cli->database.db_port, expected);
    } else {
      ASSERT_FALSE(cli.has_value());
      EXPECT_EQ(cli.error().status, 2);
      EXPECT_NE(cli.error().err.find(fmt::format("'{}' is not a port number from 0 to 65535", text)), std::string::npos)
          << cli.error().err;
    }
  }
}

TEST_F(CliTest, PathsKeepTheirBytesAndTextsMustBeUtf8) {
  const std::string latin1 = "/srv/caf\xe9";
  EXPECT_EQ(ok({"--production-dir", latin1}).updater.production_dir->native(), latin1);
  EXPECT_EQ(ok({"--checksum", "\xc3\xa9"}).updater.checksum, "\xc3\xa9");
  const CliExit e = fails({"--checksum", latin1});
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.err.find("--checksum"), std::string::npos) << e.err;
  EXPECT_NE(e.err.find("UTF-8"), std::string::npos) << e.err;
}

TEST_F(CliTest, UsageErrorsGoToStandardErrorWithStatus2) {
  struct Case {
    Args args;
    std::string mentions;
  };
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"stray"}, "stray"},
      {{"--checksum"}, "--checksum"},
      {{"--production-dir", ""}, "--production-dir"},
      {{"--production-dir="}, "--production-dir"},
      {{"--config="}, "--config"},
      {{"--package-path", ""}, "--package-path"},
      {{"--staging-dir", ""}, "--staging-dir"},
      {{"--backup-dir", ""}, "--backup-dir"},
      {{"--migration-file", ""}, "--migration-file"},
      {{"--db-port", "65536"}, "--db-port"},
      {{"--db-port", "-1"}, "--db-port"},
      {{"--db-port=-1"}, "--db-port"},
      {{"--db-port", "abc"}, "--db-port"},
      {{"--db-port", ""}, "--db-port"},
      {{"--checksum", "a", "--checksum", "b"}, "--checksum"},
      {{"--dry-run", "--dry-run"}, "--dry-run"},
      {{"-dd"}, "--dry-run"},
      {{"--db-password-stdin", "--db-password-stdin"}, "--db-password-stdin"},
      {{"--dry-run=false"}, "dry-run"},
      {{"-v", "-q"}, "--quiet"},
      {{"-qv"}, "--quiet"},
      {{"--db-password", "x", "--db-password-stdin"}, "--db-password"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.args));
    const CliExit e = fails(c.args);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.out, "");
    EXPECT_NE(e.err.find(c.mentions), std::string::npos) << e.err;
    EXPECT_NE(e.err.find("Usage: qvx-updater [OPTIONS]"), std::string::npos) << e.err;
    EXPECT_NE(e.err.find("--help"), std::string::npos) << e.err;
  }
}

// The value --db-password takes is overwritten where the process keeps its
// arguments, as the parser reads them; nothing else changes.
TEST_F(CliTest, HidePasswordArgumentsOverwritesOnlyTheValue) {
  struct Case {
    Args args;
    Args after;
    std::size_t hidden;
  };
  const std::vector<Case> cases = {
      {{"--db-password", "s3cret", "--no-tui"}, {"--db-password", "xxxxxx", "--no-tui"}, 1},
      {{"--db-password=s3cret"}, {"--db-password=xxxxxx"}, 1},
      {{"--db-password="}, {"--db-password="}, 1},
      {{"--db-password=a=b", "--db-password", "c d"}, {"--db-password=xxx", "--db-password", "xxx"}, 2},
      // The option's name as another option's value is no password option.
      {{"--db-user", "--db-password", "--no-tui"}, {"--db-user", "--db-password", "--no-tui"}, 0},
      {{"-c", "--db-password", "--db-password", "-v"}, {"-c", "--db-password", "--db-password", "xx"}, 1},
      {{"--db-password", "--db-password"}, {"--db-password", "xxxxxxxxxxxxx"}, 1},
      {{"--db-passwordx", "s3cret", "--", "--db-password", "s3cret"},
       {"--db-passwordx", "s3cret", "--", "--db-password", "s3cret"}, 0},
      {{"--db-password-stdin", "s3cret"}, {"--db-password-stdin", "s3cret"}, 0},
      {{}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.args));
    Args storage = c.args;
    storage.insert(storage.begin(), "qvx-updater");
    std::vector<char*> argv;
    for (auto& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(hide_password_arguments(static_cast<int>(storage.size()), argv.data()), c.hidden);
    Args after(argv.begin() + 1, argv.end() - 1);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(std::string(argv[0]), "qvx-updater");
  }
}

TEST_F(CliTest, PasswordFromEnvironment) {
  EXPECT_TRUE(ok({"--db-password-stdin"}).database.db_password_stdin);

  set_password_env("from-env");
  EXPECT_EQ(ok({}).database.db_password, "from-env");
  EXPECT_EQ(ok({"--db-password", "from-args"}).database.db_password, "from-args");

  const CliExit e = fails({"--db-password-stdin"});
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.err.find("--db-password"), std::string::npos) << e.err;
  EXPECT_EQ(e.err.find("from-env"), std::string::npos) << e.err;

  set_password_env("caf\xe9");
  EXPECT_EQ(fails({}).status, 2);
}

TEST_F(CliTest, HelpListsEveryArgumentInOrderAndHidesThePassword) {
  set_password_env("hunter2-secret");
  for (const char* flag : {"-h", "--help"}) {
    SCOPED_TRACE(flag);
    const CliExit e = fails({"--db-password-stdin", flag});
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_EQ(e.err, "");
    const std::string& h = e.out;
    EXPECT_EQ(h.rfind("QVX Updater\n", 0), 0u) << h;
    EXPECT_NE(h.find("Usage: qvx-updater [OPTIONS]\n"), std::string::npos) << h;
    EXPECT_EQ(h.find("hunter2-secret"), std::string::npos) << h;

    // Each entry in definition order: its names, value name, then help text.
    const std::vector<std::string> entries = {
        "-c,--config <CONFIG>",        "Path to the updater configuration file (optional)",
        "-d,--dry-run",                "Run in simulation mode without modifying live systems",
        "--no-tui",                    "Disable TUI and run in headless automation mode",
        "-v,--verbose",                "Increase logging verbosity",
        "-q,--quiet",                  "Decrease logging verbosity",
        "--package-path <PACKAGE_PATH>", "Path to the patch package file",
        "--checksum <CHECKSUM>",       "Expected SHA-256 checksum of the package",
        "--production-dir <PRODUCTION_DIR>", "Production directory to patch",
        "--staging-dir <STAGING_DIR>", "Staging directory for decompression",
        "--backup-dir <BACKUP_DIR>",   "Backup directory for rollback",
        "--migration-file <MIGRATION_FILE>", "Path to SQL migration file",
        "--log-path <LOG_PATH>",       "Log file path",
        "--db-host <DB_HOST>",         "Database host",
        "--db-port <DB_PORT>",         "Database port",
        "--db-name <DB_NAME>",         "Database name",
        "--db-user <DB_USER>",         "Database user",
        "--db-password <DB_PASSWORD>", "Database password (reads from stdin if --db-password-stdin is set)",
        "DB_PASSWORD",                 "--db-password-stdin",
        "Read database password from stdin",
        "-h,--help",                   "-V,--version",
    };
    std::size_t at = h.find("Usage:");
    for (const auto& entry : entries) {
      const std::size_t next = h.find(entry, at);
      ASSERT_NE(next, std::string::npos) << "'" << entry << "' missing or out of order in\n" << h;
      at = next + entry.size();
    }
  }
}

TEST_F(CliTest, VersionPrintsNameAndNumber) {
  for (const char* flag : {"-V", "--version"}) {
    const CliExit e = fails({flag});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.out, "qvx-updater 0.3.4\n");
    EXPECT_EQ(e.err, "");
  }
}

TEST_F(CliTest, DefinitionGroupsAndFreshness) {
  const auto app = build_cli();
  EXPECT_EQ(app->get_name(), "qvx-updater");
  EXPECT_EQ(app->get_description(), "QVX Updater");
  struct Member {
    const char* name;
    const char* group;
  };
  const std::vector<Member> members = {
      {"--config", "Options"},           {"--dry-run", "Options"},         {"--no-tui", "Options"},
      {"--verbose", "Verbosity"},        {"--quiet", "Verbosity"},         {"--package-path", "UpdaterArgs"},
      {"--checksum", "UpdaterArgs"},     {"--production-dir", "UpdaterArgs"}, {"--staging-dir", "UpdaterArgs"},
      {"--backup-dir", "UpdaterArgs"},   {"--migration-file", "UpdaterArgs"}, {"--log-path", "UpdaterArgs"},
      {"--db-host", "DatabaseArgs"},     {"--db-port", "DatabaseArgs"},    {"--db-name", "DatabaseArgs"},
      {"--db-user", "DatabaseArgs"},     {"--db-password", "DatabaseArgs"}, {"--db-password-stdin", "DatabaseArgs"},
  };
  for (const auto& m : members) {
    SCOPED_TRACE(m.name);
    const CLI::Option* opt = app->get_option(m.name);
    EXPECT_EQ(opt->get_group(), m.group);
    EXPECT_FALSE(opt->get_required());
    EXPECT_EQ(opt->get_default_str(), "");
  }
  // Parsing one definition leaves the next one untouched.
  app->parse(std::vector<std::string>{"x", "--checksum"});  // CLI11 reads from the back
  ASSERT_EQ(app->get_option("--checksum")->count(), 1u);
  EXPECT_EQ(build_cli()->get_option("--checksum")->count(), 0u);
}

}  // namespace
}  // namespace qvx::updater
