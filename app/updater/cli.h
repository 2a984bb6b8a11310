// The updater's command line: its definition and the typed record it parses into.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::updater {

// Where the patch comes from and which directories it touches. Paths are the
// operating system's bytes (never empty); texts are valid UTF-8 (may be empty).
struct UpdaterArgs {
  std::optional<std::filesystem::path> package_path;
  std::optional<std::string> checksum;
  std::optional<std::filesystem::path> production_dir, staging_dir, backup_dir, migration_file;
  // Names the log directory (not a single file).
  std::optional<std::string> log_path;
};

// How to reach the database. db_password is also taken from DB_PASSWORD when
// the option is absent; db_password_stdin excludes both.
struct DatabaseArgs {
  std::optional<std::string> db_host;
  std::optional<std::uint16_t> db_port;
  std::optional<std::string> db_name, db_user, db_password;
  bool db_password_stdin = false;
};

// Everything the command line gave. Absent flags are false, absent counts 0,
// absent options empty optionals; nothing here is a default from elsewhere.
struct Cli {
  std::optional<std::filesystem::path> config;
  bool dry_run = false;
  bool no_tui = false;
  // Occurrences of -v / -q, stopping at 255.
  std::uint8_t verbose = 0, quiet = 0;
  UpdaterArgs updater;
  DatabaseArgs database;
};

// What ends the process right after parsing: help or version (status 0, text
// for standard output) or a usage error (status 2, text for standard error).
struct CliExit {
  int status;
  std::string out;
  std::string err;
};

// The complete definition of `qvx-updater` (name, version, about text, groups
// and every argument with its checks), bound to no variables. Pure: each call
// builds a new, unparsed App.
std::unique_ptr<CLI::App> build_cli();

// Parses args (without argv[0]) against build_cli() and reads the result into
// Cli. Reads DB_PASSWORD from the environment. Help, version and every usage
// error come back as CliExit, already rendered.
std::expected<Cli, CliExit> parse_cli(const std::vector<std::string>& args);

// Overwrites with 'x', in place, every character of each value that
// --db-password takes in `argv` (argc entries, argv[0] the program), read as
// parse_cli reads the arguments, so that the password no longer shows in
// /proc/<pid>/cmdline or ps. Option names and every string's length stay.
// Returns how many such values there were.
std::size_t hide_password_arguments(int argc, char** argv);

// The warning for a password given with --db-password.
inline constexpr std::string_view kCommandLinePasswordVisible =
    "password given on the command line is visible to other local users; use DB_PASSWORD or --db-password-stdin";

// Logs kCommandLinePasswordVisible as a WARN with target "cli", no fields.
void log_command_line_password_visible();

}  // namespace qvx::updater
