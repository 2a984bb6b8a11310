// The resolved settings of one update run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qvx {

// Built by the entry point from the command line, the configuration file,
// the server configuration and the defaults; the engine only borrows it.
struct UpdaterConfig {
  std::filesystem::path package_path;  // empty when no source names one
  std::string checksum;                // exactly as supplied; empty skips validation
  std::filesystem::path production_dir;
  std::filesystem::path staging_dir;
  std::filesystem::path backup_dir;
  std::optional<std::string> migration_sql;  // the SQL text itself, not its path
  std::optional<std::string> db_url;         // absent: no migration configured
  std::optional<std::string> log_dir;
  std::optional<std::string> package_name;
  std::optional<std::string> updater_version;
  std::optional<std::string> updater_sha256;
  bool dry_run = false;
};

}  // namespace qvx
