// The terminal UI's state: the settings form, the run's copies of the
// progress record, the report viewer and privacy mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/updater/settings.h"
#include "core/progress.h"
#include "log/pane_layer.h"
#include "tui/log_pane.h"

namespace qvx::updater {

// The thirteen rows of the settings form, in form order.
enum class FormField : std::uint8_t {
  PackagePath,
  Checksum,
  ProductionDir,
  StagingDir,
  BackupDir,
  DbHost,
  DbPort,
  DbName,
  DbUser,
  DbPassword,
  LogPath,
  MigrationFile,
  DryRun,
};

inline constexpr std::size_t kFieldCount = 13;

constexpr std::size_t index_of(FormField f) { return static_cast<std::size_t>(f); }

// The row's label: "package_path", "checksum", ..., "dry_run".
std::string_view field_name(FormField field);

// True exactly for the four bytes "true".
bool is_true(std::string_view text);

// The header's package text: "(pending)" for an empty text, else the last
// component of the text read as a path (invalid UTF-8 replaced by U+FFFD),
// or the text itself when it has none (ends in "..", or is "/").
std::string package_label(std::string_view text);

// The outcome before the finished run has been looked at.
inline constexpr std::uint8_t kOutcomeUnknown = 255;

// The state of the terminal UI; one instance, touched only by the main thread.
struct App {
  std::array<std::string, kFieldCount> values;
  std::array<std::size_t, kFieldCount> cursors{};  // in characters from the value's start
  FormField focus = FormField::PackagePath;
  std::optional<FormField> error_field;
  std::optional<std::string> error_message;
  std::string config_path;
  std::string pkg_label;
  std::string report_path;                 // as last looked up by the viewer
  std::optional<std::string> report_text;  // once read, kept
  bool report_open = false;
  std::uint16_t report_scroll = 0;
  tui::LogPaneState log_state;
  bool privacy = false;
  bool quit = false;
  bool dry_run = false;  // as last confirmed
  bool stage_failed = false;
  std::uint8_t outcome = kOutcomeUnknown;  // 0 to 3 once computed
  std::uint8_t completed = 0;
  std::uint16_t task_percent = 0;
  std::uint8_t activity = 0;
  bool reverting = false;

  // Where the report this run wrote lies; empty while there is none.
  std::function<std::string()> report_lookup;
  // The log pane's lines; null shows an empty pane.
  std::shared_ptr<const log::PaneBuffer> log_lines;

  std::string& value(FormField f) { return values[index_of(f)]; }
  const std::string& value(FormField f) const { return values[index_of(f)]; }
  std::size_t& cursor(FormField f) { return cursors[index_of(f)]; }
  std::size_t cursor(FormField f) const { return cursors[index_of(f)]; }
};

// The application state at start: the form's values (the dry_run row
// "true" or "false"), every cursor at 0, the package label computed.
App make_app(FormValues form, std::string config_path, std::function<std::string()> report_lookup,
             std::shared_ptr<const log::PaneBuffer> log_lines);

// The twelve texts of rows 0 to 11, as the worker takes them.
ConfirmedForm confirmed_values(const App& app);

// The largest report_scroll: the report's line count less one; 0 without a
// text or with at most one line. Lines end at "\n" (a "\r" before it
// belongs to the break); a final break starts no further line.
std::uint16_t report_line_count(const App& app);

// The number of characters (code points) of a UTF-8 text.
std::size_t char_count(std::string_view text);

// The byte offset of character `index` (the end for an index past it).
std::size_t byte_offset(std::string_view text, std::size_t index);

}  // namespace qvx::updater
