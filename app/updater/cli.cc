#include "app/updater/cli.h"

#include "core/qvxserver_conf.h"
#include "log/log.h"
#include "log/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>

namespace qvx::updater {
namespace {

constexpr const char* kName = "qvx-updater";
constexpr const char* kVersion = "0.3.4";
constexpr const char* kAbout = "QVX Updater";
constexpr const char* kPasswordEnv = "DB_PASSWORD";
constexpr std::string_view kCliTarget = "cli";

constexpr const char* kVerbosityGroup = "Verbosity";
constexpr const char* kUpdaterGroup = "UpdaterArgs";
constexpr const char* kDatabaseGroup = "DatabaseArgs";

constexpr unsigned kCountCap = 255;

std::string usage_line() { return fmt::format("Usage: {} [OPTIONS]", kName); }

// CLI11 groups options under headings by group; ours are memberships only, so
// help is one flat list in definition order, help and version last.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
    std::string out = fmt::format("{}\n\n{}\n\nOptions:\n", app->get_description(), usage_line());
    for (const CLI::Option* opt : app->get_options()) {
      if (opt->nonpositional()) out += make_option(opt, false);
    }
    return out;
  }

  std::string make_option_opts(const CLI::Option* opt) const override {
    const std::string& value_name = opt->get_option_text();
    return value_name.empty() ? std::string() : " " + value_name;
  }

  // Only the variable's name: its value may be a password.
  std::string make_option_desc(const CLI::Option* opt) const override {
    std::string desc = opt->get_description();
    if (!opt->get_envname().empty()) desc += fmt::format(" [env: {}]", opt->get_envname());
    return desc;
  }
};

std::string failure_message(const CLI::App*, const CLI::Error& e) {
  return fmt::format("error: {}\n\n{}\n\nFor more information, try '--help'.\n", e.what(), usage_line());
}

const CLI::Validator& path_check() {
  static const CLI::Validator check(
      [](std::string& value) { return value.empty() ? std::string("a path must not be empty") : std::string(); },
      "");
  return check;
}

const CLI::Validator& text_check() {
  static const CLI::Validator check(
      [](std::string& value) {
        return is_valid_utf8(value) ? std::string() : std::string("the value is not valid UTF-8");
      },
      "");
  return check;
}

// The port reads as the configuration files' ports read (parse_port), so
// that one text means the same wherever the operator writes it.
const CLI::Validator& port_check() {
  static const CLI::Validator check(
      [](std::string& value) {
        return parse_port(value) ? std::string()
                              : fmt::format("'{}' is not a port number from 0 to 65535", lossy_utf8(value));
      },
      "");
  return check;
}

enum class Kind { path, text, port };

CLI::Option* add_valued(CLI::App& app, const char* names, const char* value_name, Kind kind,
                        const std::string& help, const char* group) {
  CLI::Option* opt = app.add_option(names, help);
  opt->option_text(fmt::format("<{}>", value_name));
  // Named in CLI11's own messages, e.g. "1 required CHECKSUM missing".
  opt->type_name(value_name);
  opt->group(group);
  switch (kind) {
    case Kind::path: opt->check(path_check()); break;
    case Kind::text: opt->check(text_check()); break;
    case Kind::port: opt->check(port_check()); break;
  }
  return opt;
}

// help is a const std::string on purpose: CLI11 reads a non-const second
// argument of add_flag as the variable to bind.
CLI::Option* add_switch(CLI::App& app, const char* names, const std::string& help, const char* group) {
  CLI::Option* opt = app.add_flag(names, help);
  // A flag takes no "=value" that could turn it off again, and CLI11's
  // default for flags (the last one wins) would accept it twice.
  opt->disable_flag_override();
  opt->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  opt->group(group);
  return opt;
}

CLI::Option* add_counter(CLI::App& app, const char* names, const std::string& help) {
  return add_switch(app, names, help, kVerbosityGroup)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// Which option's value an argument is, as CLI11 reads the arguments: the
// whole argument, or from `from` on ("--name=value", "-cvalue"). An empty
// `option` is no option's value.
struct ValueOf {
  std::string option;
  std::size_t from = 0;
};

// CLI11 takes the argument after an option that needs a value as that value,
// whatever it looks like, and reads everything after "--" as positional.
std::vector<ValueOf> values_of(const CLI::App& app, const std::vector<std::string>& args) {
  auto takes_value = [&app](const std::string& name) {
    const CLI::Option* opt = app.get_option_no_throw(name);
    return opt != nullptr && opt->get_type_size() != 0;
  };
  std::vector<ValueOf> out(args.size());
  std::string pending;  // the option that takes the next argument
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!pending.empty()) {
      out[i].option = std::exchange(pending, std::string());
      continue;
    }
    if (arg == "--") break;
    if (arg.size() < 2 || arg[0] != '-') continue;
    if (arg[1] == '-') {
      const std::size_t eq = arg.find('=');
      std::string name = arg.substr(0, eq);
      if (!takes_value(name)) continue;
      if (eq == std::string::npos) {
        pending = std::move(name);
      } else {
        out[i] = ValueOf{std::move(name), eq + 1};
      }
      continue;
    }
    // A joined short cluster: the first valued letter takes the rest, or
    // the next argument when it is the last letter.
    for (std::size_t k = 1; k < arg.size(); ++k) {
      std::string name{'-', arg[k]};
      if (!takes_value(name)) continue;
      if (k == arg.size() - 1) {
        pending = std::move(name);
      } else {
        out[i] = ValueOf{std::move(name), k + 1};
      }
      break;
    }
  }
  return out;
}

// CLI11 reads "--opt=" as "--opt" and then takes the next argument as the
// value; "=" with nothing after it must mean an empty value instead.
std::vector<std::string> split_empty_assignments(const CLI::App& app, const std::vector<std::string>& args) {
  const std::vector<ValueOf> values = values_of(app, args);
  std::vector<std::string> out;
  out.reserve(args.size() + 1);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const ValueOf& v = values[i];
    if (args[i].starts_with("--") && v.from != 0 && v.from == args[i].size()) {
      out.push_back(v.option);
      out.emplace_back();
      continue;
    }
    out.push_back(args[i]);
  }
  return out;
}

const CLI::Option& option(const CLI::App& app, const char* name) { return *app.get_option(name); }

bool given(const CLI::App& app, const char* name) { return option(app, name).count() > 0; }

std::uint8_t occurrences(const CLI::App& app, const char* name) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(option(app, name).count(), kCountCap));
}

std::optional<std::string> single(const CLI::App& app, const char* name) {
  const CLI::results_t& results = option(app, name).results();
  if (results.empty()) return std::nullopt;
  return results.back();
}

// Paths and texts were checked by their validators while parsing; only the
// port still has to be converted.
std::optional<std::filesystem::path> path(const CLI::App& app, const char* name) {
  std::optional<std::string> value = single(app, name);
  if (!value) return std::nullopt;
  return std::filesystem::path(std::move(*value));
}

std::expected<std::optional<std::uint16_t>, CLI::Error> port(const CLI::App& app, const char* name) {
  std::optional<std::string> value = single(app, name);
  if (!value) return std::nullopt;
  std::optional<std::uint16_t> number = parse_port(*value);
  if (!number) {
    return std::unexpected(
        CLI::ValidationError(name, fmt::format("'{}' is not a port number from 0 to 65535", lossy_utf8(*value))));
  }
  return number;
}

std::expected<Cli, CLI::Error> read_cli(const CLI::App& app) {
  Cli cli;
  cli.config = path(app, "--config");
  cli.dry_run = given(app, "--dry-run");
  cli.no_tui = given(app, "--no-tui");
  cli.verbose = occurrences(app, "--verbose");
  cli.quiet = occurrences(app, "--quiet");

  UpdaterArgs& u = cli.updater;
  u.package_path = path(app, "--package-path");
  u.checksum = single(app, "--checksum");
  u.production_dir = path(app, "--production-dir");
  u.staging_dir = path(app, "--staging-dir");
  u.backup_dir = path(app, "--backup-dir");
  u.migration_file = path(app, "--migration-file");
  u.log_path = single(app, "--log-path");

  DatabaseArgs& d = cli.database;
  d.db_host = single(app, "--db-host");
  std::expected<std::optional<std::uint16_t>, CLI::Error> db_port = port(app, "--db-port");
  if (!db_port) return std::unexpected(std::move(db_port.error()));
  d.db_port = *db_port;
  d.db_name = single(app, "--db-name");
  d.db_user = single(app, "--db-user");
  d.db_password = single(app, "--db-password");
  d.db_password_stdin = given(app, "--db-password-stdin");
  return cli;
}

CliExit render(const CLI::App& app, const CLI::Error& e) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = app.exit(e, out, err);
  // CLI11 has one exit code per error kind; the caller only knows "usage".
  return CliExit{code == 0 ? 0 : 2, out.str(), err.str()};
}

}  // namespace

std::unique_ptr<CLI::App> build_cli() {
  auto app = std::make_unique<CLI::App>(kAbout, kName);
  app->formatter(std::make_shared<HelpFormatter>());
  app->get_formatter()->column_width(40);
  app->failure_message(failure_message);
  // Re-added after the arguments so that they close the help listing.
  app->set_help_flag();

  add_valued(*app, "-c,--config", "CONFIG", Kind::path, "Path to the updater configuration file (optional)",
             "Options");
  add_switch(*app, "-d,--dry-run", "Run in simulation mode without modifying live systems", "Options");
  add_switch(*app, "--no-tui", "Disable TUI and run in headless automation mode", "Options");

  CLI::Option* verbose = add_counter(*app, "-v,--verbose", "Increase logging verbosity");
  CLI::Option* quiet = add_counter(*app, "-q,--quiet", "Decrease logging verbosity");
  quiet->excludes(verbose);

  add_valued(*app, "--package-path", "PACKAGE_PATH", Kind::path, "Path to the patch package file", kUpdaterGroup);
  add_valued(*app, "--checksum", "CHECKSUM", Kind::text, "Expected SHA-256 checksum of the package", kUpdaterGroup);
  add_valued(*app, "--production-dir", "PRODUCTION_DIR", Kind::path, "Production directory to patch", kUpdaterGroup);
  add_valued(*app, "--staging-dir", "STAGING_DIR", Kind::path, "Staging directory for decompression", kUpdaterGroup);
  add_valued(*app, "--backup-dir", "BACKUP_DIR", Kind::path, "Backup directory for rollback", kUpdaterGroup);
  add_valued(*app, "--migration-file", "MIGRATION_FILE", Kind::path, "Path to SQL migration file", kUpdaterGroup);
  add_valued(*app, "--log-path", "LOG_PATH", Kind::text, "Log file path", kUpdaterGroup);

  add_valued(*app, "--db-host", "DB_HOST", Kind::text, "Database host", kDatabaseGroup);
  add_valued(*app, "--db-port", "DB_PORT", Kind::port, "Database port", kDatabaseGroup);
  add_valued(*app, "--db-name", "DB_NAME", Kind::text, "Database name", kDatabaseGroup);
  add_valued(*app, "--db-user", "DB_USER", Kind::text, "Database user", kDatabaseGroup);
  CLI::Option* password =
      add_valued(*app, "--db-password", "DB_PASSWORD", Kind::text,
                 "Database password (reads from stdin if --db-password-stdin is set)", kDatabaseGroup);
  password->envname(kPasswordEnv);
  CLI::Option* password_stdin =
      add_switch(*app, "--db-password-stdin", "Read database password from stdin", kDatabaseGroup);
  password->excludes(password_stdin);

  app->set_help_flag("-h,--help", "Print help");
  app->set_version_flag("-V,--version", fmt::format("{} {}", kName, kVersion), "Print version");
  return app;
}

std::expected<Cli, CliExit> parse_cli(const std::vector<std::string>& args) {
  std::unique_ptr<CLI::App> app = build_cli();
  std::vector<std::string> reversed = split_empty_assignments(*app, args);
  // CLI11 consumes the vector from its back.
  std::reverse(reversed.begin(), reversed.end());
  try {
    app->parse(std::move(reversed));
  } catch (const CLI::ParseError& e) {
    return std::unexpected(render(*app, e));
  }
  std::expected<Cli, CLI::Error> cli = read_cli(*app);
  if (!cli) return std::unexpected(render(*build_cli(), cli.error()));
  return std::move(*cli);
}

std::size_t hide_password_arguments(int argc, char** argv) {
  if (argc < 2) return 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<ValueOf> values = values_of(*build_cli(), args);
  std::size_t hidden = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].option != "--db-password") continue;
    // Same length, so the block of strings the kernel shows stays intact.
    char* value = argv[i + 1] + values[i].from;
    std::memset(value, 'x', std::strlen(value));
    ++hidden;
  }
  return hidden;
}

void log_command_line_password_visible() { log::warn(kCliTarget, kCommandLinePasswordVisible); }

}  // namespace qvx::updater
