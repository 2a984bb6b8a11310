// The platform's installed version, read from its PostgreSQL database.
#pragma once

#include <chrono>
#include <string>

namespace qvx::launcher {

// The one limit over connecting and both statements of a lookup.
inline constexpr std::chrono::milliseconds kVersionQueryLimit{5000};

// The first column of the first row of "SELECT versionid FROM vexmontconfig
// LIMIT 1;" on the connection string `conninfo`, tried once more with both
// names as quoted identifiers when the first try fails (connection, error,
// time-out, no row, NULL); trimmed and raised to the version floor. Empty
// when both fail. Connecting and both statements share one deadline
// `limit` from the call; at the deadline a running statement is cancelled.
std::string queryVexmontVersion(const std::string& conninfo,
                                std::chrono::milliseconds limit = kVersionQueryLimit);

// The installed version from the database the server configuration names
// (getQVXDBConfig, parsePostgresDSN); empty without a server folder, a URL
// or a user name, or when the lookup fails.
std::string fetchCurrentVexmontVersion();

}  // namespace qvx::launcher
