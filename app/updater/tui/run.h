// The terminal UI's terminal set-up, main loop and end.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "app/updater/error_report.h"
#include "app/updater/settings.h"
#include "core/progress.h"
#include "log/pane_layer.h"

namespace qvx::updater {

// What the UI was started with. The terminal is `out_fd`, keys are read
// from `in_fd`.
struct TuiOptions {
  SharedProgress progress;
  std::string config_path;                    // shown in the header; empty when none
  std::function<std::string()> report_path;   // the report this run wrote, empty while none
  FormValues form;
  std::shared_ptr<const log::PaneBuffer> log_lines;
  int out_fd = 1;
  int in_fd = 0;
};

// Runs the terminal UI until the operator quits, the UI fails or a
// termination signal ends it. Opens the terminal (fails, having touched
// nothing, when its size cannot be read), starts the input thread, switches
// to raw mode and the alternate screen, installs restore_terminal_hook,
// hides the cursor and clears; then draws a frame per tick (50 ms) and per
// key. On every way out it restores the terminal as far as it can. Returns
// whether a stage failed, or the error that ended it. SIGTERM, SIGINT and
// SIGHUP end it as "q" would (the engine takes them over while it runs,
// and they stay caught after the UI ends, so that nothing cuts a run
// short); a run in progress goes on, and the caller waits for phase 2.
std::expected<bool, ErrorReport> run_tui(TuiOptions options);

// The crash hook that leaves the alternate screen, then (only if that
// worked or was not needed) switches raw mode off and shows the cursor, and
// calls the hook it was installed in front of. Async-signal-safe.
void restore_terminal_hook();

// The outcome of a finished run from its stages: the first Failed stage in
// pipeline order decides (0 or 1: 1, 2 or 3: 2, 4 or 5: 3); six Done
// stages give 0; a run that ended without either (stopped before its first
// stage, or not started) gives 1. `stage_failed` tells whether a stage failed.
std::uint8_t run_outcome(const ProgressState& state, bool& stage_failed);

}  // namespace qvx::updater
