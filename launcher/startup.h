// The launcher's start-up: elevation, settings, the installed version, the
// HTTP server on the first free port, the banner and the browser.
#pragma once

#include <string>

namespace qvx::launcher {

// Returns when the process has administrator rights; otherwise starts the
// elevated copy and ends the process with status 0 (status 1, with the
// fatal message, when that fails).
void ensureAdminPrivileges();

// The local IPv4 address towards `probeAddress`; "127.0.0.1" when it is
// not set or the socket cannot be set up.
std::string getOutboundIP(const std::string& probeAddress);

// The whole program: never returns. The process ends through the shutdown
// request or the automatic shutdown (status 0) or a fatal error (status 1).
[[noreturn]] void runLauncher();

}  // namespace qvx::launcher
