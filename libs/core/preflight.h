// The checks that run before an update touches anything.
#pragma once

#include <expected>
#include <string>

#include "core/updater_config.h"

namespace qvx {

// Production, staging and backup are no system directories and do not
// overlap. Fails with the message of the first check that fails.
std::expected<void, std::string> check_run_paths(const UpdaterConfig& config);

// The log directory (when set) is no system directory, unless it lies at or
// below /var/log, and does not contain the production directory.
std::expected<void, std::string> check_log_dir(const UpdaterConfig& config);

}  // namespace qvx
