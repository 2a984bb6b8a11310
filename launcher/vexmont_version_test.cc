#include "launcher/vexmont_version.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "launcher/pg_dsn.h"
#include "launcher/settings.h"

namespace qvx::launcher {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

struct ConnFinish {
  void operator()(PGconn* c) const { PQfinish(c); }
};

void quiet(void*, const char*) {}

struct Server {
  std::string host, port, user, password, dbname;
};

Server serverOf(const std::string& url) {
  Server s;
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(url.c_str(), &err);
  if (opts == nullptr) {
    PQfreemem(err);
    return s;
  }
  for (PQconninfoOption* o = opts; o->keyword != nullptr; ++o) {
    const std::string v = o->val ? o->val : "";
    const std::string_view k = o->keyword;
    if (k == "host") s.host = v;
    if (k == "port") s.port = v;
    if (k == "user") s.user = v;
    if (k == "password") s.password = v;
    if (k == "dbname") s.dbname = v;
  }
  PQconninfoFree(opts);
  return s;
}

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Each test works in a schema of its own, which the launcher's unqualified
// statement finds through the search path that PGOPTIONS hands to libpq.
class VexmontVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* url = std::getenv("QVX_TEST_PG_URL");
    ASSERT_TRUE(url != nullptr && *url != '\0')
        << "QVX_TEST_PG_URL is not set: these tests need a real PostgreSQL server. Start one with "
           "scripts/pg-test-server and export the URL it prints (scripts/test does both).";
    server_ = serverOf(url);
    admin_.reset(PQconnectdb(url));
    ASSERT_EQ(PQstatus(admin_.get()), CONNECTION_OK) << PQerrorMessage(admin_.get());
    PQsetNoticeProcessor(admin_.get(), quiet, nullptr);
    static std::atomic<int> counter{0};
    schema_ = fmt::format("launcher_{}_{}", ::getpid(), counter++);
    sql(fmt::format("CREATE SCHEMA {}", schema_));
    sql(fmt::format("SET search_path TO {}", schema_));
    options_.set(fmt::format("-c search_path={}", schema_));
  }

  void TearDown() override {
    if (admin_ && PQstatus(admin_.get()) == CONNECTION_OK) sql(fmt::format("DROP SCHEMA {} CASCADE", schema_));
  }

  void sql(const std::string& text) {
    PGresult* r = PQexec(admin_.get(), text.c_str());
    const auto st = PQresultStatus(r);
    EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << text << ": " << PQerrorMessage(admin_.get());
    PQclear(r);
  }

  std::string jdbcUrl() const { return fmt::format("jdbc:postgresql://{}:{}/{}", server_.host, server_.port, server_.dbname); }
  std::string dsn() const { return parsePostgresDSN(jdbcUrl(), server_.user, server_.password); }

  Server server_;
  std::unique_ptr<PGconn, ConnFinish> admin_;
  std::string schema_;
  ScopedEnv options_{"PGOPTIONS", std::nullopt};
};

TEST_F(VexmontVersionTest, TablePresentTrimmedAndFloored) {
  sql("CREATE TABLE vexmontconfig (versionid text)");
  sql("INSERT INTO vexmontconfig VALUES (' 5.2.0 ')");
  EXPECT_EQ(queryVexmontVersion(dsn()), "5.2.0");
  sql("UPDATE vexmontconfig SET versionid = '5.0.8'");
  EXPECT_EQ(queryVexmontVersion(dsn()), "5.0.9");
}

TEST_F(VexmontVersionTest, TableMissingNoRowOrNullGivesEmpty) {
  EXPECT_EQ(queryVexmontVersion(dsn()), "");
  sql("CREATE TABLE vexmontconfig (versionid text)");
  EXPECT_EQ(queryVexmontVersion(dsn()), "");
  sql("INSERT INTO vexmontconfig VALUES (NULL)");
  EXPECT_EQ(queryVexmontVersion(dsn()), "");
}

TEST_F(VexmontVersionTest, TheQuotedStatementRunsWhenTheFirstFails) {
  // The first read of the view fails (division by zero), the second works.
  sql("CREATE SEQUENCE reads");
  sql("CREATE VIEW vexmontconfig AS SELECT CASE WHEN nextval('reads') = 1 THEN (1 / (currval('reads') - 1))::text ELSE '5.3.1' END "
      "AS versionid");
  EXPECT_EQ(queryVexmontVersion(dsn()), "5.3.1");
}

TEST_F(VexmontVersionTest, OneDeadlineOverBothStatements) {
  // Each read takes 0.8 s and yields NULL, so the quoted statement runs
  // too; the deadline of 1.2 s cancels it midway.
  sql("CREATE VIEW vexmontconfig AS SELECT NULL::text AS versionid FROM pg_sleep(0.8)");
  const auto start = Clock::now();
  EXPECT_EQ(queryVexmontVersion(dsn(), std::chrono::milliseconds(1200)), "");
  const double took = secondsSince(start);
  EXPECT_GE(took, 1.1);
  EXPECT_LT(took, 1.55);
}

TEST_F(VexmontVersionTest, WrongPasswordGivesEmpty) {
  sql("CREATE TABLE vexmontconfig (versionid text)");
  sql("INSERT INTO vexmontconfig VALUES ('5.2.0')");
  EXPECT_EQ(queryVexmontVersion(parsePostgresDSN(jdbcUrl(), server_.user, server_.password + "x")), "");
}

TEST_F(VexmontVersionTest, FromTheServerConfigurationWithAnEncryptedPassword) {
  sql("CREATE TABLE vexmontconfig (versionid text)");
  sql("INSERT INTO vexmontconfig VALUES ('5.4.2')");
  TempDir install("qvx_vexmont_install");
  TempDir work("qvx_vexmont_enc");
  testing_support::write_file(work.path() / "p", server_.password);
  // Key word "k": "K" and 15 blanks; IV "0000000000000000".
  testing_support::run_shell(fmt::format(
      "openssl enc -aes-128-cbc -K 4b202020202020202020202020202020 -iv 30303030303030303030303030303030 "
      "-in '{0}/p' -out '{0}/c'",
      work.path().string()));
  std::string hex;
  for (unsigned char c : testing_support::read_file(work.path() / "c")) hex += fmt::format("{:02X}", c);
  testing_support::write_file(install.path() / "QVXServer/cfg/qvxserver.conf",
                              fmt::format("POSTGRESQL_DBURL={}\nPOSTGRESQL_USERNAME={}\nPOSTGRESQL_PASSWORD={}\n",
                                          jdbcUrl(), server_.user, hex));
  setLauncherSettings(LauncherSettings{.passwordKeyWord = "k", .iv = "0000000000000000", .outboundProbeAddress = ""});
  const fs::path old = fs::current_path();
  fs::current_path(install.path());
  EXPECT_EQ(fetchCurrentVexmontVersion(), "5.4.2");
  fs::current_path(old);
}

// A TCP port on 127.0.0.1 that takes connections into its backlog but
// never answers: a stalled server.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 8);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(VexmontVersionStalled, AServerThatNeverAnswersCostsTheLimitOnly) {
  SilentListener silent;
  const auto start = Clock::now();
  EXPECT_EQ(queryVexmontVersion(parsePostgresDSN(fmt::format("127.0.0.1:{}/x", silent.port()), "u", "p"),
                                std::chrono::milliseconds(1000)),
            "");
  const double took = secondsSince(start);
  EXPECT_GE(took, 0.9);
  EXPECT_LT(took, 1.4);
}

}  // namespace
}  // namespace qvx::launcher
