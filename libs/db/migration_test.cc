#include "db/migration.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kCommitted = "committing migration transaction";
constexpr const char* kRolledBack = "[dry-run] rolling back migration transaction";

struct ConnFinish {
  void operator()(PGconn* c) const { PQfinish(c); }
};
struct ResultClear {
  void operator()(PGresult* r) const { PQclear(r); }
};

void quiet(void*, const char*) {}

// The parts of the test server's URL, to build variants of it.
struct UrlParts {
  std::string host, port, user, password, dbname;
};

UrlParts parse_url(const std::string& url) {
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(url.c_str(), &err);
  if (opts == nullptr) {
    std::string why = err ? err : "out of memory";
    PQfreemem(err);
    throw std::runtime_error("QVX_TEST_PG_URL does not parse: " + why);
  }
  UrlParts parts;
  for (PQconninfoOption* o = opts; o->keyword != nullptr; ++o) {
    std::string value = o->val ? o->val : "";
    std::string_view key = o->keyword;
    if (key == "host") parts.host = value;
    if (key == "port") parts.port = value;
    if (key == "user") parts.user = value;
    if (key == "password") parts.password = value;
    if (key == "dbname") parts.dbname = value;
  }
  PQconninfoFree(opts);
  return parts;
}

// A port on 127.0.0.1 that nothing listens on: one the kernel handed out
// and that was given back at once.
int closed_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("cannot bind a loopback socket");
  }
  ::close(fd);
  return ntohs(addr.sin_port);
}

// A listener on 127.0.0.1 that accepts every connection and never says a
// word: the startup packet of a client goes unanswered.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      throw std::runtime_error("cannot listen on a loopback socket");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
          int c = ::accept(fd_, nullptr, nullptr);
          if (c >= 0) held_.push_back(c);
        }
      }
    });
  }
  ~SilentServer() {
    thread_.request_stop();
    thread_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> held_;  // touched by the thread only until it is joined
  std::jthread thread_;
};

// Connects to the server named by QVX_TEST_PG_URL (the tests fail without
// it) and gives each test table names of its own, dropped afterwards, so
// that test processes running side by side do not meet.
class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* url = std::getenv("QVX_TEST_PG_URL");
    ASSERT_TRUE(url != nullptr && *url != '\0')
        << "QVX_TEST_PG_URL is not set: these tests need a real PostgreSQL server. Start one with "
           "scripts/pg-test-server and export the URL it prints (scripts/test does both).";
    url_ = url;
    parts_ = parse_url(url_);
    admin_.reset(PQconnectdb(url));
    ASSERT_EQ(PQstatus(admin_.get()), CONNECTION_OK)
        << "cannot connect to QVX_TEST_PG_URL: " << PQerrorMessage(admin_.get());
    PQsetNoticeProcessor(admin_.get(), quiet, nullptr);
  }

  void TearDown() override {
    if (!admin_ || PQstatus(admin_.get()) != CONNECTION_OK) return;
    for (const std::string& t : tables_) query(fmt::format("DROP TABLE IF EXISTS {} CASCADE", t));
    for (const std::string& s : sequences_) query(fmt::format("DROP SEQUENCE IF EXISTS {}", s));
  }

  std::string table(std::string_view stem) {
    tables_.push_back(fmt::format("qvx_mig_{}_{}", stem, ::getpid()));
    return tables_.back();
  }

  // One value of the first row of the query's answer ("" for NULL).
  std::string query(const std::string& sql) {
    std::unique_ptr<PGresult, ResultClear> r(PQexec(admin_.get(), sql.c_str()));
    ExecStatusType st = PQresultStatus(r.get());
    EXPECT_TRUE(st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) << sql << ": " << PQresultErrorMessage(r.get());
    if (st != PGRES_TUPLES_OK || PQntuples(r.get()) == 0) return "";
    return PQgetvalue(r.get(), 0, 0);
  }

  bool exists(const std::string& name) { return query(fmt::format("SELECT to_regclass('{}') IS NOT NULL", name)) == "t"; }

  // The test server's URL with the password left out.
  std::string url_without_password() const {
    return fmt::format("postgres://{}@{}:{}/{}", parts_.user, parts_.host, parts_.port, parts_.dbname);
  }

  std::string url_;
  UrlParts parts_;
  std::unique_ptr<PGconn, ConnFinish> admin_;
  std::vector<std::string> tables_;
  std::vector<std::string> sequences_;
};

TEST_F(MigrationTest, CommitsEveryStatementOfTheText) {
  const std::string t = table("commit");
  log::Capture cap;
  auto r = run_migration(url_, fmt::format("CREATE TABLE {0} (x int); INSERT INTO {0} VALUES (1), (2);\n"
                                           "UPDATE {0} SET x = x * 10;",
                                           t),
                         false);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(query(fmt::format("SELECT sum(x) FROM {}", t)), "30");

  auto event = cap->find(kCommitted);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->level, log::Level::Info);
  EXPECT_EQ(event->target, "qvx_updater_db");
  EXPECT_TRUE(event->fields.empty());
  EXPECT_EQ(cap->count(kRolledBack), 0u);
}

TEST_F(MigrationTest, DryRunRunsEveryStatementAndKeepsNothing) {
  const std::string a = table("dry_a");
  const std::string b = table("dry_b");
  // A sequence does not roll back: its value shows how many statements ran.
  const std::string seq = fmt::format("qvx_mig_seq_{}", ::getpid());
  sequences_.push_back(seq);
  query(fmt::format("CREATE SEQUENCE {}", seq));

  log::Capture cap;
  auto r = run_migration(url_,
                         fmt::format("CREATE TABLE {0} (x int); SELECT nextval('{2}'); INSERT INTO {0} VALUES (1);\n"
                                     "CREATE TABLE {1} AS SELECT * FROM {0}; SELECT nextval('{2}');",
                                     a, b, seq),
                         true);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(query(fmt::format("SELECT last_value FROM {}", seq)), "2");
  EXPECT_FALSE(exists(a));
  EXPECT_FALSE(exists(b));

  auto event = cap->find(kRolledBack);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->level, log::Level::Info);
  EXPECT_EQ(event->target, "qvx_updater_db");
  EXPECT_EQ(cap->count(kCommitted), 0u);
}

// A text that fails part-way; {a} and {b} are tables it creates around the
// failure, {m} one that does not exist.
struct FaultyText {
  const char* name;
  const char* sql;
  const char* server_says;
};

const FaultyText kFaultyTexts[] = {
    {"SecondOfThreeRefused", "CREATE TABLE {a} (x int); INSERT INTO {m} VALUES (1); CREATE TABLE {b} (x int)",
     "relation \"{m}\" does not exist"},
    // Passes every check before execution: only running it finds the fault.
    {"FailsOnlyWhenExecuted",
     "CREATE TABLE {a} (x int CHECK (x > 0)); INSERT INTO {a} VALUES (1); INSERT INTO {a} VALUES (0);\n"
     "CREATE TABLE {b} (x int)",
     "violates check constraint"},
    {"LastStatementFails", "CREATE TABLE {a} (x int); CREATE TABLE {b} (x int); SELECT 1 / 0", "division by zero"},
    {"VacuumInTransaction", "CREATE TABLE {a} (x int); VACUUM {a}", "VACUUM cannot run inside a transaction block"},
    {"CreateDatabaseInTransaction", "CREATE TABLE {a} (x int); CREATE DATABASE {b}",
     "CREATE DATABASE cannot run inside a transaction block"},
    {"CopyFromStdinHasNoData", "CREATE TABLE {a} (x int); COPY {a} FROM STDIN", "COPY from stdin failed"},
};

class FaultyMigration : public MigrationTest,
                        public ::testing::WithParamInterface<std::tuple<FaultyText, bool>> {};

TEST_P(FaultyMigration, FailsWithTheServersErrorAndKeepsNothing) {
  const auto& [text, dry_run] = GetParam();
  const std::string a = table("fault_a");
  const std::string b = table("fault_b");
  const std::string m = fmt::format("qvx_mig_absent_{}", ::getpid());
  auto subst = [&](const char* s) {
    return fmt::format(fmt::runtime(s), fmt::arg("a", a), fmt::arg("b", b), fmt::arg("m", m));
  };

  log::Capture cap;
  auto r = run_migration(url_, subst(text.sql), dry_run);
  ASSERT_FALSE(r.has_value());
  EXPECT_THAT(r.error(), StartsWith("migration SQL failed: ERROR:  "));
  EXPECT_THAT(r.error(), HasSubstr(subst(text.server_says)));
  EXPECT_NE(r.error().back(), '\n');
  EXPECT_FALSE(exists(a));
  EXPECT_FALSE(exists(b));
  EXPECT_EQ(query(fmt::format("SELECT count(*) FROM pg_database WHERE datname = '{}'", b)), "0");
  EXPECT_EQ(cap->count(kCommitted), 0u);
  EXPECT_EQ(cap->count(kRolledBack), 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, FaultyMigration, ::testing::Combine(::testing::ValuesIn(kFaultyTexts), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_DryRun" : "_Commit");
                         });

// A deferred constraint is checked by COMMIT itself: that failure is the
// client's text without a prefix, and a dry run never gets to it.
TEST_F(MigrationTest, FailedCommitIsReportedWithoutPrefix) {
  const std::string p = table("deferred_p");
  const std::string c = table("deferred_c");
  const std::string sql = fmt::format(
      "CREATE TABLE {0} (id int PRIMARY KEY);\n"
      "CREATE TABLE {1} (pid int REFERENCES {0} DEFERRABLE INITIALLY DEFERRED);\n"
      "INSERT INTO {1} VALUES (1);",
      p, c);

  {
    log::Capture cap;
    auto r = run_migration(url_, sql, false);
    ASSERT_FALSE(r.has_value());
    EXPECT_THAT(r.error(), StartsWith("ERROR:  "));
    EXPECT_THAT(r.error(), HasSubstr("violates foreign key constraint"));
    EXPECT_EQ(cap->count(kCommitted), 1u);
    EXPECT_FALSE(exists(p));
  }
  auto dry = run_migration(url_, sql, true);
  EXPECT_TRUE(dry.has_value()) << dry.error();
  EXPECT_FALSE(exists(p));
}

// COPY ... TO STDOUT answers with a data stream; the statements after it
// must still run.
TEST_F(MigrationTest, CopyToStdoutIsReadAndTheTextGoesOn) {
  const std::string t = table("copy_out");
  auto r = run_migration(
      url_, fmt::format("CREATE TABLE {0} (x int); INSERT INTO {0} VALUES (1); COPY {0} TO STDOUT; INSERT INTO {0} VALUES (2)", t),
      false);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(query(fmt::format("SELECT count(*) FROM {}", t)), "2");
}

// The runner's connection is gone once it returns, whichever way it ended.
TEST_F(MigrationTest, ConnectionIsClosedOnReturn) {
  const std::string app = fmt::format("qvx_mig_close_{}", ::getpid());
  const std::string url = fmt::format("{}?application_name={}", url_, app);
  const std::string t = table("closed");
  ASSERT_TRUE(run_migration(url, fmt::format("CREATE TABLE {} (x int)", t), false).has_value());
  ASSERT_FALSE(run_migration(url, "SELECT 1 / 0", false).has_value());
  ASSERT_TRUE(run_migration(url, "SELECT 1", true).has_value());

  const std::string count = fmt::format("SELECT count(*) FROM pg_stat_activity WHERE application_name = '{}'", app);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (query(count) != "0" && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(query(count), "0");
}

// Without a password in the URL, libpq takes PGPASSWORD, else the line of the
// password file that matches; a file that others may read is ignored.
TEST_F(MigrationTest, PasswordComesFromPgpasswordOrThePasswordFile) {
  TempDir tmp("migration_test");
  const std::string t = table("passwd");
  const std::string url = url_without_password();
  const std::string passfile = (tmp.path() / "pgpass").string();
  ScopedEnv no_file("PGPASSFILE", (tmp.path() / "absent").string());

  {
    ScopedEnv pw("PGPASSWORD", std::nullopt);
    auto r = run_migration(url, "SELECT 1", false);
    ASSERT_FALSE(r.has_value());
    EXPECT_THAT(r.error(), StartsWith("database connection failed: "));
    EXPECT_THAT(r.error(), HasSubstr("no password supplied"));
  }
  {
    ScopedEnv pw("PGPASSWORD", parts_.password);
    auto r = run_migration(url, fmt::format("CREATE TABLE {} (x int)", t), false);
    ASSERT_TRUE(r.has_value()) << r.error();
    EXPECT_TRUE(exists(t));
  }

  ScopedEnv pw("PGPASSWORD", std::nullopt);
  ScopedEnv file("PGPASSFILE", passfile);
  testing_support::write_file(passfile, fmt::format("127.0.0.1:{0}:other_db:{1}:wrong\n127.0.0.1:{0}:{2}:{1}:{3}\n",
                                                    parts_.port, parts_.user, parts_.dbname, parts_.password));
  struct Case {
    mode_t mode;
    bool connects;
  };
  for (Case c : {Case{0600, true}, Case{0400, true}, Case{0640, false}, Case{0604, false}}) {
    SCOPED_TRACE(fmt::format("mode {:o}", c.mode));
    ASSERT_EQ(::chmod(passfile.c_str(), c.mode), 0);
    auto r = run_migration(url, "SELECT 1", false);
    EXPECT_EQ(r.has_value(), c.connects) << (r ? "" : r.error());
  }
}

TEST_F(MigrationTest, ConnectionFailuresNameTheCauseButNeverThePassword) {
  const int port = closed_port();
  struct Case {
    const char* name;
    std::string url;
    std::string secret;
    const char* cause;
  };
  const Case cases[] = {
      {"wrong password", fmt::format("postgres://{}:w7rongPass@{}:{}/{}", parts_.user, parts_.host, parts_.port, parts_.dbname),
       "w7rongPass", "password authentication failed"},
      {"nothing listens", fmt::format("postgres://u:h1dden7@127.0.0.1:{}/db", port), "h1dden7", "Connection refused"},
      {"bad percent escape in the password", "postgres://u:s3%zzcret@127.0.0.1:1/db", "s3%zzcret",
       "invalid percent-encoded token"},
      {"port is not a number", "postgres://u:h1dden7@127.0.0.1:notaport/db", "h1dden7", "notaport"},
      {"unknown sslmode", "postgres://u:h1dden7@127.0.0.1:1/db?sslmode=sometimes", "h1dden7", "sslmode"},
      {"stray word after the password", "host=127.0.0.1 port=1 password=alpha7 omega9 dbname=db", "omega9",
       "missing \"=\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto started = std::chrono::steady_clock::now();
    auto r = run_migration(c.url, "SELECT 1", false);
    ASSERT_FALSE(r.has_value());
    EXPECT_THAT(r.error(), StartsWith("database connection failed: "));
    EXPECT_THAT(r.error(), HasSubstr(c.cause));
    EXPECT_THAT(r.error(), Not(HasSubstr(c.secret)));
    EXPECT_NE(r.error().back(), '\n');
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  }
}

// The server takes the TCP connection and never answers the startup packet:
// only the runner's own limit ends the wait.
TEST_F(MigrationTest, SilentServerFailsWithinTheConnectLimit) {
  SilentServer server;
  const std::string url = fmt::format("postgres://u:s1lentPass@127.0.0.1:{}/db", server.port());
  auto started = std::chrono::steady_clock::now();
  auto r = run_migration(url, "SELECT 1", false, std::chrono::seconds(2));
  auto elapsed = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), fmt::format("database connection failed: connection to server at \"127.0.0.1\", port {} "
                                   "failed: timeout expired",
                                   server.port()));
  EXPECT_GE(elapsed, std::chrono::milliseconds(1900));
  EXPECT_LT(elapsed, std::chrono::seconds(5));
}

// The stop check is the updater's interrupted run. Asked while the runner
// waits, for a long statement or for a server that never answers, it ends
// the wait within about one poll interval, with its own text; the running
// statement is cancelled and nothing is committed.
TEST_F(MigrationTest, StopWhileWaitingCancelsTheStatementAndCommitsNothing) {
  SilentServer silent;
  const std::string app = fmt::format("qvx_mig_stop_{}", ::getpid());
  const std::string t = table("stopped");
  const std::string sql = fmt::format("CREATE TABLE {} (x int); SELECT pg_sleep(30)", t);
  struct Case {
    const char* name;
    std::string url;
  };
  const Case cases[] = {
      {"statement running", fmt::format("{}?application_name={}", url_, app)},
      {"server silent", fmt::format("postgres://u:s1lentPass@127.0.0.1:{}/db", silent.port())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log::Capture cap;
    std::atomic<bool> interrupted{false};
    const MigrationStopCheck stop = [&]() -> std::optional<std::string> {
      if (!interrupted.load()) return std::nullopt;
      return "interrupted by signal SIGTERM";
    };
    const auto started = std::chrono::steady_clock::now();
    std::jthread signal([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      interrupted = true;
    });
    auto r = run_migration(c.url, sql, false, kMigrationConnectLimit, stop);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), "interrupted by signal SIGTERM");
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    EXPECT_LT(elapsed, std::chrono::seconds(2));
    EXPECT_FALSE(exists(t));
    EXPECT_EQ(cap->count(kCommitted), 0u);
  }

  // Cancelled, not left to sleep on: the server's session ends at once
  // rather than after the 30 seconds of pg_sleep.
  const std::string count = fmt::format("SELECT count(*) FROM pg_stat_activity WHERE application_name = '{}'", app);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (query(count) != "0" && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(query(count), "0");
}

}  // namespace
}  // namespace qvx
