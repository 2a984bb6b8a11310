#include "launcher/pg_dsn.h"

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace {

// A value by the libpq keyword/value rules.
std::string connValue(std::string_view v) {
  const bool plain = !v.empty() && v.find_first_of(" \t\n\r\v\f'\\") == std::string_view::npos;
  if (plain) return std::string(v);
  std::string out = "'";
  for (char c : v) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  out += '\'';
  return out;
}

// Host and port by the usual host:port rules: "[v6]:port", or one colon
// that separates a host without colons from its port. nullopt when the
// text has no such form.
std::optional<std::pair<std::string, std::string>> splitHostPort(std::string_view s) {
  if (s.starts_with('[')) {
    const auto close = s.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    if (close + 1 >= s.size() || s[close + 1] != ':') return std::nullopt;
    const std::string_view host = s.substr(1, close - 1);
    const std::string_view port = s.substr(close + 2);
    if (host.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    if (port.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    return std::pair{std::string(host), std::string(port)};
  }
  const auto colon = s.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view host = s.substr(0, colon);
  const std::string_view port = s.substr(colon + 1);
  if (host.find(':') != std::string_view::npos) return std::nullopt;
  if (host.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  if (port.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  return std::pair{std::string(host), std::string(port)};
}

std::string_view stripSchemes(std::string_view s) {
  static constexpr std::array<std::string_view, 6> kPrefixes = {
      "jdbc:", "postgresql://", "postgres://", "postgresql:", "postgres:", "//"};
  for (bool again = true; again;) {
    again = false;
    for (std::string_view prefix : kPrefixes) {
      if (asciiLower(s.substr(0, prefix.size())) == prefix) {
        s.remove_prefix(prefix.size());
        again = true;
      }
    }
  }
  return s;
}

}  // namespace

std::string parsePostgresDSN(std::string_view url, std::string_view user, std::string_view password) {
  std::string_view rest = stripSchemes(trimSpace(url));

  std::string_view server;
  std::string_view dbname = "vexmont";
  std::vector<std::string_view> params;
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) {
    server = rest.empty() ? std::string_view("localhost:5432") : rest;
  } else {
    server = rest.substr(0, slash);
    std::string_view after = rest.substr(slash + 1);
    const auto question = after.find('?');
    dbname = after.substr(0, question);
    if (question != std::string_view::npos) {
      std::string_view query = after.substr(question + 1);
      for (;;) {
        const auto amp = query.find('&');
        params.push_back(query.substr(0, amp));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
      }
    }
  }

  std::string host;
  std::string port;
  if (auto split = splitHostPort(server)) {
    host = std::move(split->first);
    port = std::move(split->second);
  } else {
    host = server.empty() ? "localhost" : std::string(server);
    port = "5432";
  }

  std::string dsn = fmt::format("host={} port={} user={} password={} dbname={} connect_timeout=5",
                                connValue(host), connValue(port), connValue(user), connValue(password),
                                connValue(dbname));
  std::string sslmode = "disable";
  for (std::string_view p : params) {
    if (asciiLower(p).starts_with("sslmode=")) {
      sslmode = std::string(p.substr(p.find('=') + 1));
      break;
    }
  }
  dsn += " sslmode=" + connValue(sslmode);
  return dsn;
}

}  // namespace qvx::launcher
