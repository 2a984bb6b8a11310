// The hidden-input prompt on the controlling terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/updater_config.h"

namespace qvx {

// Writes `prompt` to the controlling terminal, reads one line from it with
// echo off and returns the line without "\n" or "\r\n" (possibly empty).
// Standard input is never read. Echo is restored and a newline written
// before returning. Returns nullopt, silently, when there is no controlling
// terminal, a read fails, the input ends before anything was typed, or a
// signal interrupts the input. While it waits it catches the terminal's
// job-control and termination signals, restores the terminal and then
// delivers each caught signal again under the previous disposition; call
// it before other threads exist.
std::optional<std::string> prompt_password(std::string_view prompt);

// The parameters the settings lack, for the terminal UI's worker to log
// before the form collects them: 1 for an empty package_path, 1 for an
// empty backup_dir, 5 (host, port, name, user, password) for migration SQL
// without a database URL. 0 to 7.
unsigned count_missing_parameters(const UpdaterConfig& config);

}  // namespace qvx
