// The terminal UI's key handling: the form's editing and validation, the
// start signal, privacy mode, log paging and the report viewer.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/updater/tui/app.h"
#include "core/progress.h"
#include "tui/event.h"
#include "tui/key.h"

namespace qvx::updater {

// The record's phase, read under its lock.
std::uint8_t current_phase(const SharedProgress& progress);

// The form's first failure on Enter, checked in form order: the field it is
// charged to and its message. Nothing when every field passes.
std::optional<std::pair<FormField, std::string>> validate_form(const App& app);

// Handles one key press: the viewer's keys while it is open, then Ctrl+P,
// then the keys of the current phase (form, running, finished). A
// successful Enter on the form hands dry_run and the twelve texts over and
// sets phase 1 in one critical section, then wakes the worker.
void handle_key(App& app, const tui::Key& key, const SharedProgress& progress);

// One event of the input channel: a tick changes nothing (the next frame
// follows the record); a key is handled unless files are being reverted.
void handle_event(App& app, const tui::Event& event, const SharedProgress& progress);

}  // namespace qvx::updater
