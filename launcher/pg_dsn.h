// The PostgreSQL connection string the launcher builds from the product's
// JDBC-style database URL.
#pragma once

#include <string>
#include <string_view>

namespace qvx::launcher {

// "host=… port=… user=… password=… dbname=… connect_timeout=5 sslmode=…"
// from a URL such as "jdbc:postgresql://host:port/name?sslmode=require":
// scheme prefixes are stripped, host and port default to localhost and
// 5432, the name to "vexmont" when the URL has no '/', and the TLS mode is
// the first "sslmode=" parameter (any case) or "disable". Every value is
// written by the keyword/value rules (quoted when empty or holding white
// space, a quote or a backslash).
std::string parsePostgresDSN(std::string_view url, std::string_view user, std::string_view password);

}  // namespace qvx::launcher
