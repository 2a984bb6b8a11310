#include "app/updater/settings.h"

#include <exception>
#include <utility>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "core/db_url.h"
#include "core/path_safety.h"
#include "core/qvxserver_conf.h"
#include "core/text_file.h"
#include "log/utf8.h"

namespace qvx::updater {

namespace fs = std::filesystem;

struct ConfigDocument::Impl {
  toml::table table;
};

ConfigDocument::ConfigDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ConfigDocument::ConfigDocument(ConfigDocument&&) noexcept = default;
ConfigDocument& ConfigDocument::operator=(ConfigDocument&&) noexcept = default;
ConfigDocument::~ConfigDocument() = default;

namespace {

constexpr std::string_view kUpdaterVersion = "0.3.4";

std::expected<std::optional<std::string>, std::string> resolve_migration(const Cli& cli, const ConfigDocument* doc) {
  if (const auto& given = cli.updater.migration_file) {
    auto sql = read_migration_file(*given);
    if (sql) return std::optional<std::string>(std::move(*sql));
    return std::unexpected(sql.error().message(*given));
  }
  // A file named only by the configuration is optional: a wrong one means
  // no migration text, and the engine looks in the package instead.
  if (auto named = config_get_str(doc, "database", "migration_file")) {
    if (auto sql = read_migration_file(fs::path(*named))) return std::optional<std::string>(std::move(*sql));
  }
  return std::optional<std::string>();
}

std::optional<fs::path> config_path(const ConfigDocument* doc, std::string_view table, std::string_view key) {
  if (auto text = config_get_str(doc, table, key)) return fs::path(*text);
  return std::nullopt;
}

template <typename T>
T first_of(const std::optional<T>& given, std::optional<T> configured, T fallback) {
  if (given) return *given;
  if (configured) return std::move(*configured);
  return fallback;
}

}  // namespace

std::expected<ConfigDocument, std::string> load_config_document(const fs::path& path) {
  if (auto ok = check_regular_file(path); !ok) {
    return std::unexpected(fmt::format("config file path rejected: {}", ok.error()));
  }
  if (auto ok = check_not_system_dir(path); !ok) {
    return std::unexpected(fmt::format("config file path rejected: {}", ok.error()));
  }
  auto text = read_utf8_file(path);
  if (!text) return std::unexpected(fmt::format("failed to read config file {}: {}", path_text(path), text.error()));

  // The library is built with exceptions, so its parse errors are thrown;
  // they stop here and leave as a value.
  try {
    auto impl = std::make_unique<ConfigDocument::Impl>();
    impl->table = toml::parse(*text);
    return ConfigDocument(std::move(impl));
  } catch (const toml::parse_error& e) {
    const auto& at = e.source().begin;
    return std::unexpected(
        fmt::format("invalid config TOML: {} (line {}, column {})", e.description(), at.line, at.column));
  } catch (const std::exception& e) {
    return std::unexpected(fmt::format("invalid config TOML: {}", e.what()));
  }
}

std::optional<std::string> config_get_str(const ConfigDocument* doc, std::string_view table, std::string_view key) {
  if (doc == nullptr) return std::nullopt;
  const toml::table* t = doc->impl_->table[table].as_table();
  if (t == nullptr) return std::nullopt;
  const toml::value<std::string>* value = (*t)[key].as_string();
  if (value == nullptr) return std::nullopt;
  return value->get();
}

std::expected<Resolution, std::string> resolve_settings(const Cli& cli, const ConfigDocument* doc,
                                                        const std::optional<fs::path>& cwd,
                                                        const std::optional<std::string>& prompted) {
  const UpdaterArgs& args = cli.updater;
  const DatabaseArgs& db = cli.database;
  Resolution r;
  UpdaterConfig& c = r.config;

  c.package_path = first_of(args.package_path, config_path(doc, "package", "path"), fs::path());
  c.checksum = first_of(args.checksum, config_get_str(doc, "package", "checksum"), std::string());
  c.production_dir = first_of(args.production_dir, config_path(doc, "paths", "production"), cwd.value_or(fs::path(".")));
  c.staging_dir = first_of(args.staging_dir, config_path(doc, "paths", "staging"), c.production_dir / "patch/staging");
  c.backup_dir = first_of(args.backup_dir, config_path(doc, "paths", "backup"), c.production_dir / "patch/backup");

  auto migration = resolve_migration(cli, doc);
  if (!migration) return std::unexpected(std::move(migration.error()));
  c.migration_sql = std::move(*migration);

  // Read in every run, even when the command line names all four values: the
  // caller's warning about a missing file must not depend on the options.
  const ServerConf server = load_server_conf(c.production_dir);
  r.server_conf_read = server.read;
  const std::string host = first_of(db.db_host, config_get_str(doc, "database", "host"), server.settings.host);
  std::optional<std::uint16_t> configured_port;
  if (auto text = config_get_str(doc, "database", "port")) configured_port = parse_port(*text);
  const std::uint16_t port = first_of(db.db_port, configured_port, server.settings.port);
  const std::string name = first_of(db.db_name, config_get_str(doc, "database", "name"), server.settings.name);
  const std::string user = first_of(db.db_user, config_get_str(doc, "database", "user"), server.settings.user);

  if (db.db_password) {
    r.password = db.db_password;
  } else if (db.db_password_stdin) {
    r.password = prompted;
  }
  r.database = DbSettings{.host = host, .name = name, .user = user, .port = port};
  r.url_from_parts = r.password.has_value() || db.db_password_stdin;
  if (r.url_from_parts) {
    c.db_url = postgres_url(user, r.password.value_or(""), host, fmt::format("{}", port), name);
  } else {
    c.db_url = config_get_str(doc, "database", "url");
  }

  c.log_dir = first_of(args.log_path, config_get_str(doc, "paths", "log"), path_text(c.production_dir / "patch/logs"));
  c.package_name = config_get_str(doc, "package", "name");
  c.updater_version = std::string(kUpdaterVersion);
  c.updater_sha256.reset();
  c.dry_run = cli.dry_run;

  // Only what the command line gave fills the database fields: values from
  // the files stay out of the form so the operator sees what was typed.
  FormValues& f = r.form;
  f.package_path = path_text(c.package_path);
  f.checksum = c.checksum;
  f.production_dir = path_text(c.production_dir);
  f.staging_dir = path_text(c.staging_dir);
  f.backup_dir = path_text(c.backup_dir);
  f.db_host = db.db_host.value_or("");
  f.db_port = db.db_port ? fmt::format("{}", *db.db_port) : std::string();
  f.db_name = db.db_name.value_or("");
  f.db_user = db.db_user.value_or("");
  f.db_password = r.password.value_or("");
  f.log_path = *c.log_dir;
  f.migration_file = args.migration_file ? path_text(*args.migration_file) : std::string();
  f.dry_run = c.dry_run;
  return r;
}

}  // namespace qvx::updater
