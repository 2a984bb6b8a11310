// The launcher's console lines: local date and time, a blank, the message.
#pragma once

#include <string>
#include <string_view>

namespace qvx::launcher {

// "YYYY/MM/DD HH:MM:SS " in local time, then `message`, as one line on
// standard error.
void logLine(std::string_view message);

// "WARN " + message, the form of the launcher's warnings.
std::string fmtWarn(std::string_view message);

// logLine(message), then the process ends with status 1.
[[noreturn]] void fatal(std::string_view message);

// Flushes standard output and standard error and ends the process at once
// with `status`, whatever other threads are doing.
[[noreturn]] void exitProcess(int status);

}  // namespace qvx::launcher
