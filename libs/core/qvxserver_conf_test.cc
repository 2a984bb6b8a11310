#include "core/qvxserver_conf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_privileges.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {

void PrintTo(const DbSettings& s, std::ostream* os) {
  *os << fmt::format("{{host={:?} name={:?} user={:?} port={}}}", s.host, s.name, s.user, s.port);
}

namespace {

namespace fs = std::filesystem;

// A production directory below /tmp, with the configuration file written
// on demand.
class ServerConfTest : public ::testing::Test {
 protected:
  fs::path conf_path() const { return production_ / "QVXServer/cfg/qvxserver.conf"; }

  void write_conf(std::string_view content) { testing_support::write_file(conf_path(), content); }

  testing_support::TempDir tmp_{"qvx_server_conf"};
  const fs::path production_ = tmp_.path();
};

DbSettings with(std::string host, std::uint16_t port, std::string name, std::string user) {
  return DbSettings{.host = std::move(host), .name = std::move(name), .user = std::move(user),
                    .port = port};
}

TEST(DefaultDbSettings, Values) {
  EXPECT_EQ(default_db_settings(), with("127.0.0.1", 5432, "vexmont", "vexmont"));
}

TEST_F(ServerConfTest, ReadsUrlAndUserName) {
  struct Case {
    const char* label;
    std::string content;
    DbSettings expected;
  };
  const Case cases[] = {
      {"full jdbc url and user",
       "POSTGRESQL_DBURL=jdbc:postgresql://db1:5433/app\nPOSTGRESQL_USERNAME=svc\n",
       with("db1", 5433, "app", "svc")},
      {"no port", "POSTGRESQL_DBURL=jdbc:postgresql://db1/app\n",
       with("db1", 5432, "app", "vexmont")},
      {"postgres scheme without jdbc", "POSTGRESQL_DBURL=postgres://db2:6000/other\n",
       with("db2", 6000, "other", "vexmont")},
      {"no slash takes nothing", "POSTGRESQL_DBURL=postgresql://db1:5433\n",
       with("127.0.0.1", 5432, "vexmont", "vexmont")},
      {"query stays in the name", "POSTGRESQL_DBURL=jdbc:postgresql://db1:5433/app?ssl=true\n",
       with("db1", 5433, "app?ssl=true", "vexmont")},
      {"name runs past further slashes", "POSTGRESQL_DBURL=postgresql://db1/a/b\n",
       with("db1", 5432, "a/b", "vexmont")},
      {"empty host keeps default", "POSTGRESQL_DBURL=jdbc:postgresql://:5433/app\n",
       with("127.0.0.1", 5433, "app", "vexmont")},
      {"bad port keeps default", "POSTGRESQL_DBURL=jdbc:postgresql://db1:abc/app\n",
       with("db1", 5432, "app", "vexmont")},
      {"port overflow keeps default", "POSTGRESQL_DBURL=postgresql://db1:65536/app\n",
       with("db1", 5432, "app", "vexmont")},
      {"empty name keeps default", "POSTGRESQL_DBURL=postgresql://db1:7000/\n",
       with("db1", 7000, "vexmont", "vexmont")},
      {"repeated scheme", "POSTGRESQL_DBURL=postgresql://postgresql://db1/app\n",
       with("db1", 5432, "app", "vexmont")},
      {"both schemes repeated",
       "POSTGRESQL_DBURL=jdbc:postgresql://postgresql://postgres://postgres://db1/app\n",
       with("db1", 5432, "app", "vexmont")},
      {"bare host and name", "POSTGRESQL_DBURL=db3/app\n", with("db3", 5432, "app", "vexmont")},
      {"last occurrence wins",
       "POSTGRESQL_DBURL=postgresql://first/one\nPOSTGRESQL_DBURL=postgresql://second/two\n",
       with("second", 5432, "two", "vexmont")},
      {"later empty user keeps default", "POSTGRESQL_USERNAME=svc\nPOSTGRESQL_USERNAME=\n",
       with("127.0.0.1", 5432, "vexmont", "vexmont")},
      {"comments and blanks skipped",
       "# POSTGRESQL_USERNAME=commented\n   #POSTGRESQL_DBURL=postgresql://x/y\n\n   \n"
       "POSTGRESQL_USERNAME=svc",
       with("127.0.0.1", 5432, "vexmont", "svc")},
      {"blanks around key, = and value are trimmed",
       "  POSTGRESQL_DBURL \t=  postgresql://db1:5433/app  \r\n\tPOSTGRESQL_USERNAME = svc\r\n",
       with("db1", 5433, "app", "svc")},
      {"unicode blanks are trimmed", "POSTGRESQL_USERNAME=\u00a0svc\u3000\n",
       with("127.0.0.1", 5432, "vexmont", "svc")},
      {"quotes are kept", "POSTGRESQL_USERNAME=\"svc\"\n",
       with("127.0.0.1", 5432, "vexmont", "\"svc\"")},
      {"split at the first =", "POSTGRESQL_USERNAME=a=b\n",
       with("127.0.0.1", 5432, "vexmont", "a=b")},
      {"keys are case-sensitive", "postgresql_username=svc\nPOSTGRESQL_USERNAME_X=svc\n",
       with("127.0.0.1", 5432, "vexmont", "vexmont")},
      {"line without = skipped", "POSTGRESQL_USERNAME svc\n",
       with("127.0.0.1", 5432, "vexmont", "vexmont")},
      {"empty file", "", with("127.0.0.1", 5432, "vexmont", "vexmont")},
  };
  for (const Case& c : cases) {
    write_conf(c.content);
    const ServerConf conf = load_server_conf(production_);
    EXPECT_TRUE(conf.read) << c.label;
    EXPECT_EQ(conf.settings, c.expected) << c.label;
  }
}

TEST_F(ServerConfTest, UnreadableFileGivesDefaultsWithoutLogging) {
  const DbSettings defaults = default_db_settings();
  log::Capture cap;

  // Missing file, and a missing production directory altogether.
  EXPECT_FALSE(load_server_conf(production_).read);
  const ServerConf absent = load_server_conf(production_ / "nonexistent");
  EXPECT_FALSE(absent.read);
  EXPECT_EQ(absent.settings, defaults);

  // Invalid UTF-8 anywhere, even in an ignored line, makes the file unusable.
  write_conf("POSTGRESQL_DBURL=postgresql://db1:5433/app\nOTHER=\xff\n");
  const ServerConf invalid = load_server_conf(production_);
  EXPECT_FALSE(invalid.read);
  EXPECT_EQ(invalid.settings, defaults);

  // A directory where the file belongs.
  fs::remove(conf_path());
  fs::create_directory(conf_path());
  const ServerConf dir = load_server_conf(production_);
  EXPECT_FALSE(dir.read);
  EXPECT_EQ(dir.settings, defaults);

  // The caller logs the warning, once logging is up.
  EXPECT_TRUE(cap->events().empty());
}

TEST_F(ServerConfTest, FileWithoutReadPermission) {
  write_conf("POSTGRESQL_USERNAME=svc\n");
  for (const fs::path& dir : {production_, production_ / "QVXServer", conf_path().parent_path()}) {
    testing_support::open_to_case_account(dir);
  }
  testing_support::give_to_case_account(conf_path());
  ASSERT_EQ(::chmod(conf_path().c_str(), 0), 0);
  testing_support::run_as_case_account([&] {
    // The file itself is reached: only its missing read permission stops the read.
    struct stat st {};
    ASSERT_EQ(::stat(conf_path().c_str(), &st), 0) << std::strerror(errno);
    const ServerConf conf = load_server_conf(production_);
    EXPECT_FALSE(conf.read);
    EXPECT_EQ(conf.settings, default_db_settings());
  });
}

TEST(ServerConfWarning, IsWarnWithoutFields) {
  log::Capture cap;
  log_server_conf_not_found();
  const auto events = cap->events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].level, log::Level::Warn);
  EXPECT_EQ(events[0].target, "qvxserver_conf");
  EXPECT_EQ(events[0].message, "configuration file not found, using defaults");
  EXPECT_TRUE(events[0].fields.empty());
}

TEST(ParsePort, DecimalDigitsWithOptionalPlus) {
  struct Case {
    const char* text;
    std::optional<std::uint16_t> expected;
  };
  const Case cases[] = {
      {"5432", 5432},  {"0", 0},
      {"65535", 65535}, {"+5433", 5433},
      {"0005432", 5432}, {"0000000000000000000080", 80},
      {"", std::nullopt}, {"+", std::nullopt},
      {"++5", std::nullopt}, {"-1", std::nullopt},
      {"-0", std::nullopt}, {"65536", std::nullopt},
      {"99999999999999999999", std::nullopt}, {" 5432", std::nullopt},
      {"5432 ", std::nullopt}, {"54a", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_port(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace qvx
