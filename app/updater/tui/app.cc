#include "app/updater/tui/app.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "log/utf8.h"
#include "tui/width.h"

namespace qvx::updater {

std::string_view field_name(FormField field) {
  static constexpr std::array<std::string_view, kFieldCount> kNames = {
      "package_path", "checksum", "production_dir", "staging_dir", "backup_dir",     "db_host", "db_port",
      "db_name",      "db_user",  "db_password",    "log_path",    "migration_file", "dry_run"};
  return kNames[index_of(field)];
}

bool is_true(std::string_view text) { return text == "true"; }

std::string package_label(std::string_view text) {
  if (text.empty()) return "(pending)";
  // The last component as a path library names it: blanks between
  // separators and "." do not count, and ".." or nothing left means that
  // the path names no file.
  std::string_view last;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('/', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(at, end - at);
    if (!part.empty() && part != ".") last = part;
    at = end + 1;
  }
  if (last.empty() || last == "..") return std::string(text);
  return path_text(std::filesystem::path(std::string(last)));
}

App make_app(FormValues form, std::string config_path, std::function<std::string()> report_lookup,
             std::shared_ptr<const log::PaneBuffer> log_lines) {
  App app;
  app.value(FormField::PackagePath) = std::move(form.package_path);
  app.value(FormField::Checksum) = std::move(form.checksum);
  app.value(FormField::ProductionDir) = std::move(form.production_dir);
  app.value(FormField::StagingDir) = std::move(form.staging_dir);
  app.value(FormField::BackupDir) = std::move(form.backup_dir);
  app.value(FormField::DbHost) = std::move(form.db_host);
  app.value(FormField::DbPort) = std::move(form.db_port);
  app.value(FormField::DbName) = std::move(form.db_name);
  app.value(FormField::DbUser) = std::move(form.db_user);
  app.value(FormField::DbPassword) = std::move(form.db_password);
  app.value(FormField::LogPath) = std::move(form.log_path);
  app.value(FormField::MigrationFile) = std::move(form.migration_file);
  app.value(FormField::DryRun) = form.dry_run ? "true" : "false";
  app.dry_run = form.dry_run;
  app.config_path = std::move(config_path);
  app.pkg_label = package_label(app.value(FormField::PackagePath));
  app.report_lookup = std::move(report_lookup);
  app.log_lines = std::move(log_lines);
  return app;
}

ConfirmedForm confirmed_values(const App& app) {
  return ConfirmedForm{
      .package_path = app.value(FormField::PackagePath),
      .checksum = app.value(FormField::Checksum),
      .production_dir = app.value(FormField::ProductionDir),
      .staging_dir = app.value(FormField::StagingDir),
      .backup_dir = app.value(FormField::BackupDir),
      .db_host = app.value(FormField::DbHost),
      .db_port = app.value(FormField::DbPort),
      .db_name = app.value(FormField::DbName),
      .db_user = app.value(FormField::DbUser),
      .db_password = app.value(FormField::DbPassword),
      .log_path = app.value(FormField::LogPath),
      .migration_file = app.value(FormField::MigrationFile),
  };
}

std::uint16_t report_line_count(const App& app) {
  if (!app.report_text || app.report_text->empty()) return 0;
  const std::string& text = *app.report_text;
  std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  if (text.back() != '\n') ++lines;
  if (lines <= 1) return 0;
  return static_cast<std::uint16_t>(std::min<std::size_t>(lines - 1, std::numeric_limits<std::uint16_t>::max()));
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    tui::next_code_point(text, i);
    ++n;
  }
  return n;
}

std::size_t byte_offset(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < index && i < text.size(); ++n) tui::next_code_point(text, i);
  return i;
}

}  // namespace qvx::updater
