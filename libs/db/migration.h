// The database migration runner: applies an update's SQL text to the
// product's PostgreSQL database inside one transaction.
#pragma once

#include <chrono>
#include <expected>
#include <string>

namespace qvx {

// How long connecting (address look-up aside) may take in all before the
// runner gives up.
inline constexpr std::chrono::milliseconds kMigrationConnectLimit{30'000};

// Runs the whole SQL text in one transaction on one connection from the URL: committed, or rolled back in a dry run.
// Errors: "database connection failed: {}", "migration SQL failed: {}", or
// libpq's own text for a failed BEGIN, COMMIT or ROLLBACK.
std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run);

// The same with `connect_limit` in place of kMigrationConnectLimit as the
// overall limit on obtaining the connection.
std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run,
                                               std::chrono::milliseconds connect_limit);

}  // namespace qvx
