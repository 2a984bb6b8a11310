#include "app/updater/tui/keys.h"

#include <algorithm>
#include <filesystem>

#include "core/dir_handle.h"
#include "core/path_safety.h"
#include "log/utf8.h"
#include "tui/width.h"

namespace qvx::updater {
namespace {

namespace fs = std::filesystem;
using tui::Key;
using tui::KeyCode;

// A value takes one more character only while it holds at most this many bytes.
constexpr std::size_t kInsertLimit = 255;
constexpr std::uint16_t kReportPage = 20;

FormField next_field(FormField f) { return static_cast<FormField>((index_of(f) + 1) % kFieldCount); }
FormField previous_field(FormField f) {
  return static_cast<FormField>((index_of(f) + kFieldCount - 1) % kFieldCount);
}

bool is_ctrl_p(const Key& key) {
  return key.code == KeyCode::Char && key.ch == U'p' && tui::has(key.mods, tui::KeyMod::Ctrl);
}

bool is_char(const Key& key, char32_t c) { return key.code == KeyCode::Char && key.ch == c; }

void toggle_dry_run_row(App& app) {
  std::string& v = app.value(FormField::DryRun);
  v = is_true(v) ? "false" : "true";
  std::size_t& cursor = app.cursor(FormField::DryRun);
  cursor = std::min(cursor, char_count(v));
}

void quit_from_form(App& app) {
  app.stage_failed = false;
  app.quit = true;
}

// The editing keys every row shares; false for a key they do not know.
bool edit(App& app, const Key& key) {
  std::string& value = app.value(app.focus);
  std::size_t& cursor = app.cursor(app.focus);
  const std::size_t length = char_count(value);
  switch (key.code) {
    case KeyCode::Left:
      if (cursor > 0) --cursor;
      return true;
    case KeyCode::Right:
      if (cursor < length) ++cursor;
      return true;
    case KeyCode::Home:
      cursor = 0;
      return true;
    case KeyCode::End:
      cursor = length;
      return true;
    case KeyCode::Backspace:
      if (cursor > 0) {
        const std::size_t from = byte_offset(value, cursor - 1);
        value.erase(from, byte_offset(value, cursor) - from);
        --cursor;
      }
      return true;
    case KeyCode::Delete:
      if (cursor < length) {
        const std::size_t from = byte_offset(value, cursor);
        value.erase(from, byte_offset(value, cursor + 1) - from);
      }
      return true;
    default:
      return false;
  }
}

void insert(App& app, char32_t ch) {
  std::string& value = app.value(app.focus);
  if (value.size() > kInsertLimit) return;
  std::string bytes;
  tui::append_utf8(bytes, ch);
  std::size_t& cursor = app.cursor(app.focus);
  value.insert(byte_offset(value, cursor), bytes);
  ++cursor;
}

// Enter on the form: validate, and on success give the start signal.
void confirm(App& app, const SharedProgress& progress) {
  if (auto failure = validate_form(app)) {
    app.focus = failure->first;
    app.error_field = failure->first;
    app.error_message = std::move(failure->second);
    return;
  }
  app.dry_run = is_true(app.value(FormField::DryRun));
  app.pkg_label = package_label(app.value(FormField::PackagePath));
  app.error_field.reset();
  app.error_message.reset();
  {
    std::lock_guard lock(progress->mutex);
    progress->state.dry_run = app.dry_run;
    progress->state.confirmed = confirmed_values(app);
    progress->state.phase = 1;
  }
  progress->changed.notify_all();
}

void form_key(App& app, const Key& key, const SharedProgress& progress) {
  switch (key.code) {
    case KeyCode::Tab:
    case KeyCode::Down:
      app.focus = next_field(app.focus);
      return;
    case KeyCode::BackTab:
    case KeyCode::Up:
      app.focus = previous_field(app.focus);
      return;
    case KeyCode::Enter:
      confirm(app, progress);
      return;
    case KeyCode::Esc:
      quit_from_form(app);
      return;
    case KeyCode::Char:
      if (app.focus != FormField::DryRun) {
        insert(app, key.ch);
      } else if (key.ch == U' ') {
        toggle_dry_run_row(app);
      } else if (key.ch == U'P') {
        app.privacy = !app.privacy;
      } else if (key.ch == U'q') {
        quit_from_form(app);
      }
      return;
    default:
      edit(app, key);
      return;
  }
}

void open_report(App& app) {
  if (!app.report_text) {
    app.report_path = app.report_lookup ? app.report_lookup() : std::string();
    if (!app.report_path.empty()) {
      // The report lies in the production directory, which the engine
      // only ever touched through a handle; the viewer reads it the same
      // way, so that nothing put in the report's place is shown instead.
      const fs::path path(app.report_path);
      const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
      if (auto d = Dir::open(dir)) {
        if (auto text = d->read_file(path.filename()); text && is_valid_utf8(*text)) app.report_text = std::move(*text);
      }
    }
  }
  app.report_open = true;
  app.report_scroll = 0;
}

void viewer_key(App& app, const Key& key) {
  const std::uint16_t last = report_line_count(app);
  std::uint16_t& scroll = app.report_scroll;
  switch (key.code) {
    case KeyCode::Up:
      if (scroll > 0) --scroll;
      return;
    case KeyCode::Down:
      if (scroll < last) ++scroll;
      return;
    case KeyCode::PageUp:
      scroll = scroll > kReportPage ? static_cast<std::uint16_t>(scroll - kReportPage) : 0;
      return;
    case KeyCode::PageDown:
      scroll = static_cast<std::uint16_t>(std::min<unsigned>(last, unsigned{scroll} + kReportPage));
      return;
    case KeyCode::Home:
      scroll = 0;
      return;
    case KeyCode::End:
      scroll = last;
      return;
    case KeyCode::Esc:
      app.report_open = false;
      return;
    case KeyCode::Char:
      if (key.ch == U'p' || key.ch == U'P') app.privacy = !app.privacy;
      return;
    default:
      return;
  }
}

}  // namespace

std::uint8_t current_phase(const SharedProgress& progress) {
  std::lock_guard lock(progress->mutex);
  return progress->state.phase;
}

std::optional<std::pair<FormField, std::string>> validate_form(const App& app) {
  using Failure = std::pair<FormField, std::string>;
  const auto path_of = [&](FormField f) { return fs::path(app.value(f)); };
  const auto required = "Required field";

  if (app.value(FormField::PackagePath).empty()) return Failure{FormField::PackagePath, required};
  if (auto r = check_regular_file(path_of(FormField::PackagePath)); !r) return Failure{FormField::PackagePath, r.error()};
  if (auto r = check_not_system_dir(path_of(FormField::PackagePath)); !r) return Failure{FormField::PackagePath, r.error()};

  const fs::path production = path_of(FormField::ProductionDir);
  if (production.empty()) return Failure{FormField::ProductionDir, required};
  std::error_code ec;
  if (!fs::is_directory(production, ec)) return Failure{FormField::ProductionDir, "Must be an existing directory"};
  if (auto r = check_not_system_dir(production); !r) return Failure{FormField::ProductionDir, r.error()};

  for (FormField f : {FormField::StagingDir, FormField::BackupDir}) {
    if (app.value(f).empty()) return Failure{f, required};
    if (auto r = check_not_system_dir(path_of(f)); !r) return Failure{f, r.error()};
  }

  if (!app.value(FormField::LogPath).empty()) {
    const fs::path log = path_of(FormField::LogPath);
    auto resolved_log = resolve_path(log);
    auto resolved_production = resolve_path(production);
    if (resolved_log && resolved_production && is_at_or_below(*resolved_production, *resolved_log)) {
      return Failure{FormField::LogPath, "log path must not contain production_dir"};
    }
    if (auto r = check_not_system_dir(log); !r) return Failure{FormField::LogPath, r.error()};
  }

  if (!app.value(FormField::MigrationFile).empty()) {
    if (auto r = check_migration_file(path_of(FormField::MigrationFile)); !r) {
      return Failure{FormField::MigrationFile, r.error()};
    }
  }

  if (auto r = check_dir_overlap(production, path_of(FormField::StagingDir), path_of(FormField::BackupDir)); !r) {
    const std::string& message = r.error();
    FormField charged = FormField::StagingDir;
    if (message.find("staging_dir") == std::string::npos && message.find("backup_dir") != std::string::npos) {
      charged = FormField::BackupDir;
    }
    return Failure{charged, message};
  }
  return std::nullopt;
}

void handle_key(App& app, const Key& key, const SharedProgress& progress) {
  if (app.report_open) {
    viewer_key(app, key);
    return;
  }
  if (is_ctrl_p(key)) {
    app.privacy = !app.privacy;
    return;
  }
  switch (current_phase(progress)) {
    case 0:
      form_key(app, key, progress);
      return;
    case 1:
      if (is_char(key, U'p') || is_char(key, U'P')) {
        app.privacy = !app.privacy;
      } else if (key.code == KeyCode::Up) {
        app.log_state.page_back();
      } else if (key.code == KeyCode::Down) {
        app.log_state.page_forward();
      }
      return;
    default:
      if (is_char(key, U'q')) {
        app.quit = true;
      } else if (is_char(key, U'r')) {
        open_report(app);
      } else if (is_char(key, U'p') || is_char(key, U'P')) {
        app.privacy = !app.privacy;
      } else if (key.code == KeyCode::Up) {
        app.log_state.page_back();
      } else if (key.code == KeyCode::Down) {
        app.log_state.page_forward();
      }
      return;
  }
}

void handle_event(App& app, const tui::Event& event, const SharedProgress& progress) {
  const auto* key = std::get_if<Key>(&event);
  if (key == nullptr || app.reverting) return;
  handle_key(app, *key, progress);
}

}  // namespace qvx::updater
