// Reading the operator's own files (configuration, migration SQL) whole, as
// UTF-8 text, by their ordinary paths.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace qvx {

// The whole file as text; fails with the system's text ("{} (os error {})")
// or "stream did not contain valid UTF-8".
std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path);

// Why a migration file was not read: refused by check_migration_file
// (`rejected`, with the check's message) or not readable (the reason).
struct MigrationFileError {
  bool rejected = false;
  std::string text;

  // "migration file path rejected: {}" or "failed to read migration file {}: {}".
  std::string message(const std::filesystem::path& path) const;
};

// check_migration_file on `path`, then its whole text.
std::expected<std::string, MigrationFileError> read_migration_file(const std::filesystem::path& path);

}  // namespace qvx
