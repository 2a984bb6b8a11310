#include "app/updater/settings.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

#include "core/io_error.h"
#include "core/path_safety.h"

namespace qvx::updater {
namespace {

namespace fs = std::filesystem;

using Args = std::vector<std::string>;

constexpr std::string_view kServerConf = "QVXServer/cfg/qvxserver.conf";

using testing_support::write_file;

// A temporary tree: `work` stands for the process's working directory (and
// the default production directory); the configuration file and other
// inputs are written below `root`. DB_PASSWORD is unset for every test and
// restored afterwards, since parse_cli reads it.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = tmp_.path();
    work_ = root_ / "work";
    fs::create_directories(work_);
  }


  static Cli cli(const Args& args) {
    auto parsed = parse_cli(args);
    EXPECT_TRUE(parsed.has_value()) << (parsed ? "" : parsed.error().err);
    return parsed ? *parsed : Cli{};
  }

  // Writes the TOML text to root/updater.toml and loads it.
  std::optional<ConfigDocument> config(std::string_view toml) {
    write_file(root_ / "updater.toml", toml);
    auto doc = load_config_document(root_ / "updater.toml");
    EXPECT_TRUE(doc.has_value()) << (doc ? "" : doc.error());
    if (!doc) return std::nullopt;
    return std::move(*doc);
  }

  // Resolution with `work_` as the working directory, expected to succeed.
  Resolution resolve(const Cli& c, const std::optional<ConfigDocument>& doc = std::nullopt,
                     const std::optional<std::string>& prompted = std::nullopt) {
    auto r = resolve_settings(c, doc ? &*doc : nullptr, work_, prompted);
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error());
    return r ? std::move(*r) : Resolution{};
  }

  std::string resolve_error(const Cli& c, const std::optional<ConfigDocument>& doc = std::nullopt) {
    auto r = resolve_settings(c, doc ? &*doc : nullptr, work_, std::nullopt);
    EXPECT_FALSE(r.has_value());
    return r ? std::string() : r.error();
  }

  void write_server_conf(const fs::path& production, std::string_view content) {
    write_file(production / kServerConf, content);
  }

  testing_support::TempDir tmp_{"qvx_settings"};
  testing_support::ScopedEnv password_env_{"DB_PASSWORD", std::nullopt};
  fs::path root_;
  fs::path work_;
};

TEST_F(SettingsTest, NoSourcesGiveTheDefaultsBelowTheWorkingDirectory) {
  const Resolution r = resolve(cli({}));
  const UpdaterConfig& c = r.config;
  EXPECT_EQ(c.package_path, fs::path());
  EXPECT_EQ(c.checksum, "");
  EXPECT_EQ(c.production_dir, work_);
  EXPECT_EQ(c.staging_dir, work_ / "patch/staging");
  EXPECT_EQ(c.backup_dir, work_ / "patch/backup");
  EXPECT_EQ(c.log_dir, (work_ / "patch/logs").string());
  EXPECT_FALSE(c.migration_sql);
  EXPECT_FALSE(c.db_url);
  EXPECT_FALSE(c.package_name);
  EXPECT_EQ(c.updater_version, "0.3.4");
  EXPECT_FALSE(c.updater_sha256);
  EXPECT_FALSE(c.dry_run);
  EXPECT_FALSE(r.server_conf_read);
  EXPECT_FALSE(r.password);

  const FormValues& f = r.form;
  EXPECT_EQ(f.package_path, "");
  EXPECT_EQ(f.production_dir, work_.string());
  EXPECT_EQ(f.staging_dir, (work_ / "patch/staging").string());
  EXPECT_EQ(f.backup_dir, (work_ / "patch/backup").string());
  EXPECT_EQ(f.log_path, (work_ / "patch/logs").string());
  for (const std::string* field : {&f.checksum, &f.db_host, &f.db_port, &f.db_name, &f.db_user, &f.db_password,
                                   &f.migration_file}) {
    EXPECT_EQ(*field, "");
  }
  EXPECT_FALSE(f.dry_run);

  // With a password known, the URL shows the server configuration's defaults.
  const Resolution with_password = resolve(cli({"--db-password", "pw"}));
  EXPECT_EQ(with_password.config.db_url, "postgres://vexmont:pw@127.0.0.1:5432/vexmont");
}

TEST_F(SettingsTest, RelativeProductionDirectoryKeepsJoinedPathsRelative) {
  struct Case {
    const char* name;
    Args args;
    bool cwd_known;
    fs::path production;
  };
  const Case cases[] = {
      {"working directory unknown", {}, false, "."},
      {"dot given", {"--production-dir", "."}, true, "."},
      {"relative given", {"--production-dir", "srv/app"}, true, "srv/app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cwd = c.cwd_known ? std::optional<fs::path>(work_) : std::nullopt;
    auto r = resolve_settings(cli(c.args), nullptr, cwd, std::nullopt);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->config.production_dir, c.production);
    EXPECT_EQ(r->config.staging_dir.native(), c.production.native() + "/patch/staging");
    EXPECT_EQ(r->config.backup_dir.native(), c.production.native() + "/patch/backup");
    EXPECT_EQ(r->config.log_dir, c.production.native() + "/patch/logs");
    EXPECT_EQ(r->form.staging_dir, c.production.native() + "/patch/staging");
  }
}

TEST_F(SettingsTest, LauncherInvocationBuildsTheUrlFromTheServerConfiguration) {
  const Args launcher = {"--package-path", "/srv/in/p.zip", "--checksum", "AbC ", "--no-tui"};
  struct Case {
    const char* name;
    const char* env_password;  // nullptr: DB_PASSWORD unset
    const char* server_conf;   // nullptr: no file
    std::optional<std::string> url;
  };
  const Case cases[] = {
      {"password, server configuration", "pw",
       "POSTGRESQL_DBURL=jdbc:postgresql://db.example:6543/prod\nPOSTGRESQL_USERNAME=svc\n",
       "postgres://svc:pw@db.example:6543/prod"},
      {"password, no server configuration", "pw", nullptr, "postgres://vexmont:pw@127.0.0.1:5432/vexmont"},
      {"no password", nullptr, "POSTGRESQL_DBURL=jdbc:postgresql://db.example:6543/prod\n", std::nullopt},
      {"no password, no server configuration", nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(work_ / "QVXServer", ec);
    if (c.server_conf) write_server_conf(work_, c.server_conf);
    if (c.env_password) {
      ::setenv("DB_PASSWORD", c.env_password, 1);
    } else {
      ::unsetenv("DB_PASSWORD");
    }

    const Resolution r = resolve(cli(launcher));
    EXPECT_EQ(r.config.package_path, "/srv/in/p.zip");
    EXPECT_EQ(r.config.checksum, "AbC ");
    EXPECT_EQ(r.config.db_url, c.url);
    EXPECT_EQ(r.server_conf_read, c.server_conf != nullptr);
    EXPECT_EQ(r.password, c.env_password ? std::optional<std::string>(c.env_password) : std::nullopt);
    EXPECT_EQ(r.form.db_password, c.env_password ? c.env_password : "");
  }
}

TEST_F(SettingsTest, PromptAnswerCountsOnlyWithTheStdinFlag) {
  struct Case {
    const char* name;
    Args args;
    std::optional<std::string> prompted;
    std::optional<std::string> url;
    std::optional<std::string> password;
  };
  const Case cases[] = {
      {"prompt failed", {"--db-password-stdin"}, std::nullopt, "postgres://vexmont:@127.0.0.1:5432/vexmont",
       std::nullopt},
      {"empty answer", {"--db-password-stdin"}, "", "postgres://vexmont:@127.0.0.1:5432/vexmont", ""},
      {"answer", {"--db-password-stdin"}, "p@ss", "postgres://vexmont:p%40ss@127.0.0.1:5432/vexmont", "p@ss"},
      {"answer without the flag is ignored", {}, "p@ss", std::nullopt, std::nullopt},
      {"empty password option is a known password", {"--db-password="}, std::nullopt,
       "postgres://vexmont:@127.0.0.1:5432/vexmont", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Resolution r = resolve(cli(c.args), std::nullopt, c.prompted);
    EXPECT_EQ(r.config.db_url, c.url);
    EXPECT_EQ(r.password, c.password);
    EXPECT_EQ(r.form.db_password, c.password.value_or(""));
  }
}

TEST(PercentEncodeUserinfo, EncodesEveryByteButTheUnreserved) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"@/:#", "%40%2F%3A%23"},
      {"a b%+?&=[]!$'", "a%20b%25%2B%3F%26%3D%5B%5D%21%24%27"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string_view("\x00\x7F\xFF", 3), "%00%7F%FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(percent_encode_userinfo(c.in), c.out) << c.in;
}

TEST_F(SettingsTest, UserAndPasswordAreEncodedHostPortAndNameAreNot) {
  const Resolution r = resolve(cli({"--db-user", "a@b", "--db-password", "p/w:#\xC3\xA9", "--db-host", "db-1.local",
                                    "--db-port", "6000", "--db-name", "q_x"}));
  EXPECT_EQ(r.config.db_url, "postgres://a%40b:p%2Fw%3A%23%C3%A9@db-1.local:6000/q_x");
}

TEST_F(SettingsTest, DatabasePortIsTakenOnlyAsDecimalString) {
  // The server configuration's port shows where the file's value falls back.
  write_server_conf(work_, "POSTGRESQL_DBURL=jdbc:postgresql://srv:6543/prod\n");
  struct Case {
    const char* port_line;
    Args args;
    const char* port;
  };
  const Case cases[] = {
      {"port = 5433", {}, "6543"},        {"port = \"5433\"", {}, "5433"},
      {"port = \"+5433\"", {}, "5433"},   {"port = \"70000\"", {}, "6543"},
      {"port = \"\"", {}, "6543"},        {"port = \"54x\"", {}, "6543"},
      {"port = \" 5433\"", {}, "6543"},   {"port = 5433.0", {}, "6543"},
      {"port = \"5433\"", {"--db-port", "7000"}, "7000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port_line);
    const auto doc = config(fmt::format("[database]\n{}\n", c.port_line));
    ASSERT_TRUE(doc);
    Args args = c.args;
    args.insert(args.end(), {"--db-password", "pw"});
    const Resolution r = resolve(cli(args), doc);
    EXPECT_EQ(r.config.db_url, fmt::format("postgres://vexmont:pw@srv:{}/prod", c.port));
  }
}

TEST_F(SettingsTest, UrlKeyOnlyWithoutAnyPassword) {
  const auto doc = config("[database]\nurl = \"postgres://u:secret@h:1/n\"\n");
  ASSERT_TRUE(doc);
  EXPECT_EQ(resolve(cli({}), doc).config.db_url, "postgres://u:secret@h:1/n");

  ::setenv("DB_PASSWORD", "pw", 1);
  EXPECT_EQ(resolve(cli({}), doc).config.db_url, "postgres://vexmont:pw@127.0.0.1:5432/vexmont");
  ::unsetenv("DB_PASSWORD");
  EXPECT_EQ(resolve(cli({"--db-password-stdin"}), doc).config.db_url,
            "postgres://vexmont:@127.0.0.1:5432/vexmont");
}

TEST_F(SettingsTest, ConfigurationFileFeedsEverySettingTheCommandLineLeavesOpen) {
  const fs::path prod = root_ / "prod";
  write_server_conf(prod, "POSTGRESQL_DBURL=jdbc:postgresql://srv:6543/prod\nPOSTGRESQL_USERNAME=svc\n");
  const auto doc = config(fmt::format(R"(
[package]
path = "/in/p.zip"
checksum = "c0ffee"
name = "QVX Server"
[paths]
production = "{}"
staging = "/st"
backup = "/bk"
log = "/logs"
[database]
host = "dbhost"
port = "6000"
name = "dbname"
user = "dbuser"
[other]
path = "/ignored"
)",
                                      prod.string()));
  ASSERT_TRUE(doc);

  const Resolution from_file = resolve(cli({"--db-password", "pw"}), doc);
  const UpdaterConfig& c = from_file.config;
  EXPECT_EQ(c.package_path, "/in/p.zip");
  EXPECT_EQ(c.checksum, "c0ffee");
  EXPECT_EQ(c.package_name, "QVX Server");
  EXPECT_EQ(c.production_dir, prod);
  EXPECT_EQ(c.staging_dir, "/st");
  EXPECT_EQ(c.backup_dir, "/bk");
  EXPECT_EQ(c.log_dir, "/logs");
  EXPECT_EQ(c.db_url, "postgres://dbuser:pw@dbhost:6000/dbname");
  // The server configuration is read below the production directory the
  // file names, even though the file supplies every database value.
  EXPECT_TRUE(from_file.server_conf_read);
  // The form's database fields show only what the command line gave.
  EXPECT_EQ(from_file.form.db_host, "");
  EXPECT_EQ(from_file.form.db_port, "");
  EXPECT_EQ(from_file.form.db_name, "");
  EXPECT_EQ(from_file.form.db_user, "");
  EXPECT_EQ(from_file.form.checksum, "c0ffee");
  EXPECT_EQ(from_file.form.log_path, "/logs");

  const Resolution given = resolve(cli({"--db-password", "pw", "--package-path", "/cli.zip", "--checksum=",
                                        "--production-dir", work_.string(), "--staging-dir", "/cst", "--backup-dir",
                                        "/cbk", "--log-path", "/clog", "--db-host", "h", "--db-port", "1",
                                        "--db-name", "n", "--db-user", "u", "--dry-run"}),
                                   doc);
  const UpdaterConfig& g = given.config;
  EXPECT_EQ(g.package_path, "/cli.zip");
  EXPECT_EQ(g.checksum, "") << "an empty --checksum still wins";
  EXPECT_EQ(g.production_dir, work_);
  EXPECT_EQ(g.staging_dir, "/cst");
  EXPECT_EQ(g.backup_dir, "/cbk");
  EXPECT_EQ(g.log_dir, "/clog");
  EXPECT_EQ(g.db_url, "postgres://u:pw@h:1/n");
  EXPECT_EQ(g.package_name, "QVX Server");
  EXPECT_TRUE(g.dry_run);
  EXPECT_FALSE(given.server_conf_read) << "read below the given production directory, which has none";
  EXPECT_EQ(given.form.db_host, "h");
  EXPECT_EQ(given.form.db_port, "1");
  EXPECT_EQ(given.form.db_name, "n");
  EXPECT_EQ(given.form.db_user, "u");
  EXPECT_TRUE(given.form.dry_run);
}

TEST_F(SettingsTest, ValuesOfOtherTomlTypesCountAsAbsent) {
  write_server_conf(work_, "POSTGRESQL_USERNAME=svc\n");
  const auto doc = config(R"(
paths = "not a table"
[package]
path = 5
checksum = true
name = ["a"]
[database]
host = { a = "b" }
user = 1979-05-27
url = 3
migration_file = 1
)");
  ASSERT_TRUE(doc);
  const Resolution r = resolve(cli({}), doc);
  EXPECT_EQ(r.config.package_path, fs::path());
  EXPECT_EQ(r.config.checksum, "");
  EXPECT_FALSE(r.config.package_name);
  EXPECT_EQ(r.config.production_dir, work_);
  EXPECT_FALSE(r.config.db_url);
  EXPECT_FALSE(r.config.migration_sql);
  EXPECT_EQ(resolve(cli({"--db-password", "x"}), doc).config.db_url, "postgres://svc:x@127.0.0.1:5432/vexmont");

  EXPECT_EQ(config_get_str(nullptr, "package", "path"), std::nullopt);
  EXPECT_EQ(config_get_str(&*doc, "database", "missing"), std::nullopt);
}

TEST_F(SettingsTest, ConfigurationFileErrors) {
  EXPECT_EQ(load_config_document("/etc/passwd").error(),
            "config file path rejected: " + check_not_system_dir("/etc/passwd").error());

  const fs::path missing = root_ / "missing.toml";
  EXPECT_EQ(load_config_document(missing).error(),
            "config file path rejected: " + check_regular_file(missing).error());
  EXPECT_EQ(load_config_document(root_).error(), "config file path rejected: " + check_regular_file(root_).error());

  // A link below /etc counts where it leads; one to /etc is refused.
  fs::create_symlink("/etc/passwd", root_ / "to_etc.toml");
  EXPECT_EQ(load_config_document(root_ / "to_etc.toml").error(),
            "config file path rejected: " + check_not_system_dir(root_ / "to_etc.toml").error());
  write_file(root_ / "real.toml", "[package]\nname = \"via link\"\n");
  fs::create_symlink(root_ / "real.toml", root_ / "link.toml");
  auto linked = load_config_document(root_ / "link.toml");
  ASSERT_TRUE(linked.has_value()) << linked.error();
  EXPECT_EQ(config_get_str(&*linked, "package", "name"), "via link");

  write_file(root_ / "latin1.toml", "name = \"caf\xE9\"\n");
  EXPECT_EQ(load_config_document(root_ / "latin1.toml").error(),
            "failed to read config file " + (root_ / "latin1.toml").string() +
                ": stream did not contain valid UTF-8");

  for (std::string_view bad : {"[package\n", "a = \n", "a = 1\na = 2\n", "x = \"unterminated\n"}) {
    write_file(root_ / "bad.toml", bad);
    auto doc = load_config_document(root_ / "bad.toml");
    ASSERT_FALSE(doc.has_value()) << bad;
    EXPECT_TRUE(doc.error().starts_with("invalid config TOML: ")) << doc.error();
    EXPECT_NE(doc.error().find("(line "), std::string::npos) << doc.error();
  }
  write_file(root_ / "bad.toml", "ok = 1\n[t]\nk = = 2\n");
  EXPECT_NE(load_config_document(root_ / "bad.toml").error().find("(line 3, column"), std::string::npos);
}

TEST_F(SettingsTest, MigrationFileGivenFailsTheRunNamedByTheFileDoesNot) {
  const fs::path notes = root_ / "notes.txt";
  const fs::path sql = root_ / "up.SQL";
  const fs::path latin1 = root_ / "latin1.sql";
  const fs::path missing = root_ / "missing.sql";
  write_file(notes, "not sql");
  write_file(sql, "ALTER TABLE t ADD c int;\n");
  write_file(latin1, "-- caf\xE9\n");
  fs::create_directories(root_ / "dir.sql");

  EXPECT_EQ(resolve_error(cli({"--migration-file", notes.string()})),
            "migration file path rejected: " + check_migration_file(notes).error());
  EXPECT_NE(check_migration_file(notes).error().find(".sql extension"), std::string::npos);
  EXPECT_EQ(resolve_error(cli({"--migration-file", missing.string()})),
            "migration file path rejected: " + check_migration_file(missing).error());
  EXPECT_EQ(resolve_error(cli({"--migration-file", (root_ / "dir.sql").string()})),
            "migration file path rejected: " + check_migration_file(root_ / "dir.sql").error());
  EXPECT_EQ(resolve_error(cli({"--migration-file", latin1.string()})),
            "failed to read migration file " + latin1.string() + ": stream did not contain valid UTF-8");

  const Resolution given = resolve(cli({"--migration-file", sql.string()}));
  EXPECT_EQ(given.config.migration_sql, "ALTER TABLE t ADD c int;\n");
  EXPECT_EQ(given.form.migration_file, sql.string());

  for (const fs::path& bad : {notes, missing, latin1, root_ / "dir.sql"}) {
    SCOPED_TRACE(bad.string());
    const auto doc = config(fmt::format("[database]\nmigration_file = \"{}\"\n", bad.string()));
    ASSERT_TRUE(doc);
    const Resolution r = resolve(cli({}), doc);
    EXPECT_FALSE(r.config.migration_sql);
  }

  const auto doc = config(fmt::format("[database]\nmigration_file = \"{}\"\n", sql.string()));
  ASSERT_TRUE(doc);
  const Resolution from_file = resolve(cli({}), doc);
  EXPECT_EQ(from_file.config.migration_sql, "ALTER TABLE t ADD c int;\n");
  EXPECT_EQ(from_file.form.migration_file, "") << "the file's migration_file is not shown in the form";
  // The command line's file replaces the configuration's, failures included.
  EXPECT_EQ(resolve_error(cli({"--migration-file", notes.string()}), doc),
            "migration file path rejected: " + check_migration_file(notes).error());
}

}  // namespace
}  // namespace qvx::updater
