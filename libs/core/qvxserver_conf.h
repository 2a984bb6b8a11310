// The installed server product's own configuration file,
// "QVXServer/cfg/qvxserver.conf" below the production directory, read for
// the database location and user. The updater never writes it and takes no
// password from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qvx {

// The database settings the file may supply.
struct DbSettings {
  std::string host;
  std::string name;
  std::string user;
  std::uint16_t port;

  bool operator==(const DbSettings&) const = default;
};

// Host "127.0.0.1", name "vexmont", user "vexmont", port 5432.
DbSettings default_db_settings();

// The settings and whether the file could be read.
struct ServerConf {
  DbSettings settings;
  bool read;  // read == false: the file could not be read, the caller logs the warning
};

// Reads POSTGRESQL_DBURL and POSTGRESQL_USERNAME from the file below
// `production_dir`. Never fails: an unreadable or non-UTF-8 file gives the
// defaults with read == false, and each unusable value keeps its default.
ServerConf load_server_conf(const std::filesystem::path& production_dir);

// The warning text, for the caller that logs it once logging is up.
inline constexpr std::string_view kServerConfNotFound = "configuration file not found, using defaults";

// Logs kServerConfNotFound as a WARN with target "qvxserver_conf", no fields.
void log_server_conf_not_found();

// A port in decimal: digits only after one optional "+", 0 to 65535.
// Empty text, any other character and overflow give nullopt.
std::optional<std::uint16_t> parse_port(std::string_view text);

}  // namespace qvx
