#include "launcher/vexmont_version.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "launcher/install.h"
#include "launcher/pg_dsn.h"
#include "launcher/text_rules.h"
#include "launcher/versions.h"

namespace qvx::launcher {

namespace {

using Clock = std::chrono::steady_clock;

struct ConnFinish {
  void operator()(PGconn* c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnFinish>;

struct ResultClear {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultClear>;

void quiet(void*, const char*) {}

// Waits until the connection's socket is ready for `events` or the
// deadline passes; false at the deadline or on a poll failure.
bool waitSocket(PGconn* conn, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd pfd{PQsocket(conn), events, 0};
    const int rc = ::poll(&pfd, 1, static_cast<int>(left));
    if (rc > 0) return true;
    if (rc == 0) return false;
    if (errno != EINTR) return false;
  }
}

// Connects without blocking, so that a server that never answers costs no
// more than the time left.
Conn connect(const std::string& conninfo, Clock::time_point deadline) {
  Conn conn(PQconnectStart(conninfo.c_str()));
  if (!conn || PQstatus(conn.get()) == CONNECTION_BAD) return nullptr;
  PQsetNoticeProcessor(conn.get(), quiet, nullptr);
  PostgresPollingStatusType st = PGRES_POLLING_WRITING;
  for (;;) {
    if (st == PGRES_POLLING_OK) break;
    if (st == PGRES_POLLING_FAILED) return nullptr;
    if (!waitSocket(conn.get(), st == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) return nullptr;
    st = PQconnectPoll(conn.get());
  }
  if (PQsetnonblocking(conn.get(), 1) != 0) return nullptr;
  return conn;
}

// Asks the server to stop the running statement; the connection is not
// used again afterwards.
void cancel(PGconn* conn) {
  if (PGcancel* c = PQgetCancel(conn)) {
    char err[256];
    PQcancel(c, err, sizeof err);
    PQfreeCancel(c);
  }
}

// The text of the first column of the first row, or nullopt for an error,
// no row, a NULL value or the deadline. `broken` tells the caller that the
// connection cannot serve another statement.
std::optional<std::string> firstValue(PGconn* conn, const char* sql, Clock::time_point deadline, bool& broken) {
  broken = true;
  if (PQsendQuery(conn, sql) != 1) return std::nullopt;
  for (;;) {
    const int f = PQflush(conn);
    if (f == 0) break;
    if (f < 0 || !waitSocket(conn, POLLOUT | POLLIN, deadline)) {
      cancel(conn);
      return std::nullopt;
    }
    if (PQconsumeInput(conn) != 1) return std::nullopt;
  }
  std::optional<std::string> value;
  bool first = true;
  for (;;) {
    while (PQisBusy(conn)) {
      if (!waitSocket(conn, POLLIN, deadline)) {
        cancel(conn);
        return std::nullopt;
      }
      if (PQconsumeInput(conn) != 1) return std::nullopt;
    }
    Result r(PQgetResult(conn));
    if (!r) break;
    if (first && PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 && PQnfields(r.get()) > 0 &&
        !PQgetisnull(r.get(), 0, 0)) {
      value = std::string(PQgetvalue(r.get(), 0, 0), static_cast<std::size_t>(PQgetlength(r.get(), 0, 0)));
    }
    first = false;
  }
  broken = PQstatus(conn) != CONNECTION_OK;
  return value;
}

}  // namespace

std::string queryVexmontVersion(const std::string& conninfo, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  static constexpr const char* kStatements[] = {
      "SELECT versionid FROM vexmontconfig LIMIT 1;",
      "SELECT \"versionid\" FROM \"vexmontconfig\" LIMIT 1;",
  };
  Conn conn;
  for (const char* sql : kStatements) {
    if (Clock::now() >= deadline) break;
    // A failed connection, or one that a time-out left busy, is made anew.
    if (!conn) conn = connect(conninfo, deadline);
    if (!conn) continue;
    bool broken = false;
    auto value = firstValue(conn.get(), sql, deadline, broken);
    if (value) return applyVersionFloor(trimSpace(*value));
    if (broken) conn.reset();
  }
  return {};
}

std::string fetchCurrentVexmontVersion() {
  if (!checkQVXServerExists()) return {};
  const QVXDBConfig config = getQVXDBConfig();
  if (config.DBURL.empty() || config.Username.empty()) return {};
  return queryVexmontVersion(parsePostgresDSN(config.DBURL, config.Username, config.Password));
}

}  // namespace qvx::launcher
