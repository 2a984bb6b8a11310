// The terminal UI's engine worker: the thread that waits for the operator to
// start the run in the form, takes the confirmed values over and runs the
// whole update.
#pragma once

#include <expected>
#include <functional>
#include <string>

#include "core/progress.h"
#include "core/qvxserver_conf.h"
#include "core/updater_config.h"

namespace qvx {

// What the worker needs besides its settings to apply the form's values.
struct WorkerInputs {
  // The database host, port, name and user the settings were resolved with;
  // a form field left empty keeps its value.
  DbSettings database{};
  // The settings' URL was built from the database values and a password
  // (one was known, or asked for): the form's fields build it anew even
  // with an empty password field.
  bool url_from_parts = false;
  // Sends the log file's lines to another directory from now on; called
  // when the confirmed log path differs from the settings'. Null: the log
  // directory is only recorded in the settings.
  std::function<std::expected<void, std::string>(const std::string& dir)> move_log{};
};

// Applies the confirmed values to `config`: the five paths and the checksum
// exactly as typed; the database URL by the entry point's rule from the
// database fields (an empty one keeps the resolved value) when a password
// is given in the form or url_from_parts; a non-empty log path as the log
// directory; the migration file's text, and no migration at all for an
// empty field. Fails, leaving the run unstarted, when the migration file
// is refused or unreadable ("migration file path rejected: ..." or "failed
// to read migration file ...: ...") or the log cannot move.
std::expected<void, std::string> apply_confirmed(UpdaterConfig& config, const ConfirmedForm& form,
                                                 const WorkerInputs& inputs);

// The worker thread's body. Logs the missing-parameter count (INFO "missing
// parameters detected — Config form will collect", `count`) when not 0,
// waits for phase 1, takes dry_run and the confirmed values, applies them
// and runs run_update without bars. A failure to apply them is logged as
// ERROR "update not started" with `error`, and the engine does not run.
// A result other than 0 is logged as INFO "updater worker finished with
// error" with `exit_code`; then phase becomes 2 and waiters are woken,
// after which the worker touches nothing shared but its own references.
void run_worker(UpdaterConfig config, SharedProgress progress, WorkerInputs inputs);

}  // namespace qvx
