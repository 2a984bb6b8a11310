// The settings of one run, resolved from the command line, the optional TOML
// configuration file, the server product's configuration and the defaults.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/updater/cli.h"
#include "core/db_url.h"
#include "core/qvxserver_conf.h"
#include "core/updater_config.h"

namespace qvx::updater {

// The initial contents of the terminal UI's form, in form order.
struct FormValues {
  std::string package_path, checksum, production_dir, staging_dir, backup_dir, db_host, db_port, db_name,
      db_user, db_password, log_path, migration_file;
  bool dry_run = false;
};

// A parsed configuration file. Movable, not copyable; made only by
// load_config_document and read only through config_get_str.
class ConfigDocument {
 public:
  ConfigDocument(ConfigDocument&&) noexcept;
  ConfigDocument& operator=(ConfigDocument&&) noexcept;
  ~ConfigDocument();

 private:
  struct Impl;
  explicit ConfigDocument(std::unique_ptr<Impl> impl);

  friend std::expected<ConfigDocument, std::string> load_config_document(const std::filesystem::path& path);
  friend std::optional<std::string> config_get_str(const ConfigDocument* doc, std::string_view table,
                                                   std::string_view key);

  std::unique_ptr<Impl> impl_;
};

// Checks the path (regular file, outside the system directories), reads it as
// UTF-8 and parses it as TOML. Fails with "config file path rejected: {}",
// "failed to read config file {}: {}" or "invalid config TOML: {}".
std::expected<ConfigDocument, std::string> load_config_document(const std::filesystem::path& path);

// The string value of `key` in the table `table`; nothing when `doc` is null,
// the table or key is missing, or the value is of another TOML type.
std::optional<std::string> config_get_str(const ConfigDocument* doc, std::string_view table, std::string_view key);

// The outcome of resolution. server_conf_read is false when the server
// configuration could not be read (the caller logs that once logging is up);
// password is the known database password, if any; database holds the
// host, port, name and user the settings were resolved with, and
// url_from_parts tells whether db_url was built from them and a password
// (one was known, or --db-password-stdin asked for one).
struct Resolution {
  UpdaterConfig config;
  FormValues form;
  bool server_conf_read = false;
  std::optional<std::string> password;
  DbSettings database;
  bool url_from_parts = false;
};

// Resolves every setting; reads the server configuration below the resolved
// production directory and the migration file. `cwd` is the working directory
// (nullopt when unknown); `prompted` is the prompt's answer, consulted only
// with --db-password-stdin. Fails only for --migration-file, with
// "migration file path rejected: {}" or "failed to read migration file {}: {}".
// Logs nothing.
std::expected<Resolution, std::string> resolve_settings(const Cli& cli, const ConfigDocument* doc,
                                                        const std::optional<std::filesystem::path>& cwd,
                                                        const std::optional<std::string>& prompted);

}  // namespace qvx::updater
