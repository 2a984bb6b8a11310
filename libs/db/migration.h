// The database migration runner: applies an update's SQL text to the
// product's PostgreSQL database inside one transaction.
#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <optional>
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

// Asked while the runner waits for the server: a reason to give up (the
// failure text), or nullopt to go on waiting.
using MigrationStopCheck = std::function<std::optional<std::string>()>;

// How often the runner asks its stop check while it waits.
inline constexpr std::chrono::milliseconds kMigrationStopPoll{100};

// The same, asking `stop` (when set) at least every kMigrationStopPoll while
// connecting and while the SQL runs, and once more before COMMIT. When it
// gives a reason, a running statement is cancelled, nothing is committed
// and the reason is the error, as it is.
std::expected<void, std::string> run_migration(const std::string& db_url, const std::string& sql, bool dry_run,
                                               std::chrono::milliseconds connect_limit,
                                               const MigrationStopCheck& stop);

}  // namespace qvx
