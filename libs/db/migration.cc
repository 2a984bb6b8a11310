#include "db/migration.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "log/log.h"

namespace qvx {
namespace {

constexpr std::string_view kTarget = "qvx_updater_db";

struct ConnFinish {
  void operator()(PGconn* c) const { PQfinish(c); }
};
struct ResultClear {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Conn = std::unique_ptr<PGconn, ConnFinish>;
using Result = std::unique_ptr<PGresult, ResultClear>;

using Status = std::expected<void, std::string>;

// libpq ends its descriptions with a newline (several lines for a server
// error with position or detail); the caller's texts must not.
std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

std::string conn_error(const PGconn* c) { return trimmed(c ? PQerrorMessage(c) : "out of memory"); }

std::string result_error(const PGconn* c, const PGresult* r) {
  if (r != nullptr) {
    std::string text = trimmed(PQresultErrorMessage(r));
    if (!text.empty()) return text;
  }
  return conn_error(c);
}

// Migration SQL may raise NOTICEs (DROP ... IF EXISTS and the like); libpq
// would print them on standard error, in the middle of the console output.
void ignore_notice(void*, const char*) {}

// --- keeping the password out of parse errors --------------------------------
//
// libpq quotes the offending text when it cannot parse a connection string
// ("invalid percent-encoded token: \"...\""), and that text may be the
// password. Once the string parses, libpq's messages never show it.

bool is_uri(std::string_view s) { return s.starts_with("postgresql://") || s.starts_with("postgres://"); }

// libpq's own test for a connection string, as against a bare database name.
bool is_connection_string(std::string_view s) { return is_uri(s) || s.find('=') != std::string_view::npos; }

void add_secret(std::vector<std::string>& out, std::string_view s) {
  if (!s.empty()) out.emplace_back(s);
}

// Every piece of the text that may be a password, however libpq would split it.
std::vector<std::string> password_candidates(std::string_view url) {
  std::vector<std::string> out;
  if (is_uri(url)) {
    std::string_view rest = url.substr(url.find("://") + 3);
    // libpq takes the credentials up to the first '@' before any '/'; a
    // password holding a raw '@' would run on to the last one.
    std::size_t slash = rest.find('/');
    std::size_t first_at = rest.substr(0, slash).find('@');
    std::size_t last_at = rest.rfind('@');
    if (first_at != std::string_view::npos) {
      std::string_view userinfo = rest.substr(0, first_at);
      if (std::size_t colon = userinfo.find(':'); colon != std::string_view::npos) {
        add_secret(out, userinfo.substr(colon + 1));
        if (last_at != std::string_view::npos && last_at > colon) {
          add_secret(out, rest.substr(colon + 1, last_at - colon - 1));
        }
      }
    }
    if (std::size_t q = rest.find('?'); q != std::string_view::npos) {
      std::string_view query = rest.substr(q + 1);
      for (std::size_t at = 0; (at = query.find("password=", at)) != std::string_view::npos; at += 9) {
        if (at == 0 || query[at - 1] == '&') {
          std::string_view value = query.substr(at + 9);
          add_secret(out, value.substr(0, value.find('&')));
        }
      }
    }
    return out;
  }
  // key=value form: the value after "password", quoted or bare, and the bare
  // words after it up to the next keyword, which libpq would report as
  // keywords missing their '='.
  for (std::size_t at = 0; (at = url.find("password", at)) != std::string_view::npos; at += 8) {
    std::size_t i = at + 8;
    while (i < url.size() && url[i] == ' ') ++i;
    if (i >= url.size() || url[i] != '=') continue;
    ++i;
    while (i < url.size() && url[i] == ' ') ++i;
    std::string_view value = url.substr(i);
    if (value.starts_with('\'')) {
      std::size_t end = 1;
      while (end < value.size() && value[end] != '\'') end += value[end] == '\\' ? 2 : 1;
      add_secret(out, value.substr(1, std::min(end, value.size()) - 1));
      continue;
    }
    std::size_t end = value.find_first_of(" \t\n\r");
    add_secret(out, value.substr(0, end));
    while (end != std::string_view::npos) {
      value = value.substr(end);
      std::size_t start = value.find_first_not_of(" \t\n\r");
      if (start == std::string_view::npos) break;
      value = value.substr(start);
      end = value.find_first_of(" \t\n\r");
      std::string_view word = value.substr(0, end);
      if (word.find('=') != std::string_view::npos) break;
      add_secret(out, word);
    }
  }
  return out;
}

std::string scrubbed(std::string text, std::string_view url) {
  for (const std::string& secret : password_candidates(url)) {
    for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos; at += 4) {
      text.replace(at, secret.size(), "****");
    }
  }
  return text;
}

// --- connecting ----------------------------------------------------------------

std::string connect_failed(std::string_view why) { return fmt::format("database connection failed: {}", why); }

std::optional<std::string> stop_reason(const MigrationStopCheck& stop) {
  if (!stop) return std::nullopt;
  return stop();
}

// libpq's connect_timeout restarts for every address it tries and only works
// with its blocking connect, so the overall limit is kept here around the
// asynchronous connect: a server that accepts the TCP connection and never
// answers the startup packet fails at the deadline.
std::expected<Conn, std::string> open_connection(const std::string& db_url, std::chrono::milliseconds limit,
                                                 const MigrationStopCheck& stop) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;

  if (is_connection_string(db_url)) {
    char* parse_error = nullptr;
    PQconninfoOption* options = PQconninfoParse(db_url.c_str(), &parse_error);
    if (options == nullptr) {
      std::string why = parse_error ? trimmed(parse_error) : "out of memory";
      if (parse_error) PQfreemem(parse_error);
      return std::unexpected(connect_failed(scrubbed(std::move(why), db_url)));
    }
    PQconninfoFree(options);
  }

  // The whole URL goes in as "dbname" with expansion on, so that libpq parses
  // it and fills what it leaves out from PG* variables and the password file.
  const char* keys[] = {"dbname", nullptr};
  const char* values[] = {db_url.c_str(), nullptr};
  Conn conn(PQconnectStartParams(keys, values, 1));
  if (!conn) return std::unexpected(connect_failed("out of memory"));
  PGconn* c = conn.get();

  // State as if PQconnectPoll had last asked for the socket to be writable.
  PostgresPollingStatusType state = PGRES_POLLING_WRITING;
  for (;;) {
    if (PQstatus(c) == CONNECTION_BAD || state == PGRES_POLLING_FAILED) {
      return std::unexpected(connect_failed(conn_error(c)));
    }
    if (state == PGRES_POLLING_OK) break;
    if (state == PGRES_POLLING_READING || state == PGRES_POLLING_WRITING) {
      const int fd = PQsocket(c);
      if (fd < 0) return std::unexpected(connect_failed(conn_error(c)));
      pollfd p{fd, static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
      // With a stop check the wait is cut into short slices, each followed
      // by a look at it.
      const long long slice = stop ? kMigrationStopPoll.count() : INT_MAX;
      int rc = 0;
      do {
        if (auto why = stop_reason(stop)) return std::unexpected(std::move(*why));
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
          // Worded as libpq words its own connect_timeout. libpq has
          // already written the "connection to server ... failed: " head
          // for the address it is on, after what failed on earlier ones.
          std::string so_far = PQerrorMessage(c);
          if (!so_far.ends_with("failed: ")) {
            so_far = trimmed(so_far);
            if (!so_far.empty()) so_far += '\n';
            const char* host = PQhost(c);
            const char* port = PQport(c);
            so_far += fmt::format("connection to server at \"{}\", port {} failed: ", host ? host : "",
                                  port ? port : "");
          }
          return std::unexpected(connect_failed(so_far + "timeout expired"));
        }
        rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, slice)));
      } while (rc == 0 || (rc < 0 && errno == EINTR));
      if (rc < 0) {
        return std::unexpected(connect_failed(fmt::format("poll() failed: {}", std::strerror(errno))));
      }
    }
    state = PQconnectPoll(c);
  }
  PQsetNoticeProcessor(c, ignore_notice, nullptr);
  return conn;
}

// --- the transaction ----------------------------------------------------------

// One utility statement (BEGIN, COMMIT, ROLLBACK); its failure text is
// libpq's, without a prefix.
Status command(PGconn* c, const char* text) {
  Result r(PQexec(c, text));
  if (r && PQresultStatus(r.get()) == PGRES_COMMAND_OK) return {};
  return std::unexpected(result_error(c, r.get()));
}

std::unexpected<std::string> sql_failed(std::string_view why) {
  return std::unexpected(fmt::format("migration SQL failed: {}", why));
}

// Asks the server to stop the statement it runs for `c`. The caller closes
// the connection afterwards, and the server rolls the transaction back.
void cancel_running_statement(PGconn* c) {
  PGcancel* cancel = PQgetCancel(c);
  if (cancel == nullptr) return;
  char why[256] = "";
  if (PQcancel(cancel, why, sizeof why) == 0) {
    log::warn(kTarget, "cannot cancel the running migration statement", {{"error", trimmed(why)}});
  }
  PQfreeCancel(cancel);
}

// Waits for more of the server's answer and takes it in: at most one
// kMigrationStopPoll when there is a stop check, which is asked first. A
// stop cancels the running statement.
Status take_input(PGconn* c, const MigrationStopCheck& stop) {
  if (auto why = stop_reason(stop)) {
    cancel_running_statement(c);
    return std::unexpected(std::move(*why));
  }
  pollfd p{PQsocket(c), POLLIN, 0};
  if (p.fd < 0) return sql_failed(conn_error(c));
  const int rc = ::poll(&p, 1, stop ? static_cast<int>(kMigrationStopPoll.count()) : -1);
  if (rc < 0 && errno != EINTR) return sql_failed(fmt::format("poll() failed: {}", std::strerror(errno)));
  if (rc > 0 && PQconsumeInput(c) == 0) return sql_failed(conn_error(c));
  return {};
}

// Sends the text as one simple query, so it may hold any number of
// statements, and reads every result to the end: the first error is the
// answer, the rest are discarded. libpq is only asked for a result once it
// has one whole, so that the wait stays here, where `stop` is asked.
Status execute_text(PGconn* c, const std::string& sql, const MigrationStopCheck& stop) {
  if (PQsendQuery(c, sql.c_str()) == 0) return sql_failed(conn_error(c));
  std::optional<std::string> failure;
  for (;;) {
    while (PQisBusy(c)) {
      if (auto taken = take_input(c, stop); !taken) return taken;
    }
    Result r{PQgetResult(c)};
    if (!r) break;
    switch (PQresultStatus(r.get())) {
      case PGRES_COPY_OUT: {
        // COPY ... TO STDOUT: its rows are results like any other, dropped.
        char* row = nullptr;
        int n = 0;
        while ((n = PQgetCopyData(c, &row, /*async=*/1)) >= 0) {
          if (n > 0) {
            PQfreemem(row);
          } else if (auto taken = take_input(c, stop); !taken) {
            return taken;
          }
        }
        if (n == -2) {
          return std::unexpected(fmt::format("migration SQL failed: {}", failure.value_or(conn_error(c))));
        }
        break;
      }
      case PGRES_COPY_IN:
        // A migration has no data stream to feed COPY ... FROM STDIN; ending
        // the copy with an error makes the server fail the statement.
        if (PQputCopyEnd(c, "the migration runner supplies no data to COPY FROM STDIN") != 1) {
          return std::unexpected(fmt::format("migration SQL failed: {}", failure.value_or(conn_error(c))));
        }
        break;
      case PGRES_COPY_BOTH:
        // Only replication connections get here; the connection cannot go on.
        return std::unexpected(
            fmt::format("migration SQL failed: {}", failure.value_or("COPY BOTH is not supported")));
      case PGRES_BAD_RESPONSE:
      case PGRES_NONFATAL_ERROR:
      case PGRES_FATAL_ERROR:
        if (!failure) failure = result_error(c, r.get());
        break;
      default:
        break;
    }
  }
  if (failure) return std::unexpected(fmt::format("migration SQL failed: {}", *failure));
  return {};
}

}  // namespace

std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run) {
  return run_migration(db_url, sql, dry_run, kMigrationConnectLimit);
}

std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run,
                                               std::chrono::milliseconds connect_limit) {
  return run_migration(db_url, sql, dry_run, connect_limit, MigrationStopCheck());
}

std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run,
                                               std::chrono::milliseconds connect_limit,
                                               const MigrationStopCheck& stop) {
  // The connection is closed on every return; after a failed statement the
  // server rolls the open transaction back when it goes.
  auto conn = open_connection(db_url, connect_limit, stop);
  if (!conn) return std::unexpected(conn.error());
  PGconn* c = conn->get();

  if (auto begun = command(c, "BEGIN"); !begun) return begun;
  if (auto ran = execute_text(c, sql, stop); !ran) return ran;
  if (dry_run) {
    log::info(kTarget, "[dry-run] rolling back migration transaction");
    return command(c, "ROLLBACK");
  }
  // The last moment a stop can keep the transaction from being committed:
  // once COMMIT is sent, the server may commit whatever happens here.
  if (auto why = stop_reason(stop)) return std::unexpected(std::move(*why));
  log::info(kTarget, "committing migration transaction");
  return command(c, "COMMIT");
}

}  // namespace qvx
