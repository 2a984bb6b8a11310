// Error reports for errors that end the program, and the crash hooks.
#pragma once

#include <expected>
#include <source_location>
#include <string>
#include <vector>

namespace qvx::updater {

// An error that ends main: its message, the chain of what caused it (outermost
// first) and where in the program it was raised.
struct ErrorReport {
  std::string message;
  std::vector<std::string> causes;
  std::source_location location;

  static ErrorReport make(std::string message, std::vector<std::string> causes = {},
                          std::source_location location = std::source_location::current()) {
    return ErrorReport{std::move(message), std::move(causes), location};
  }
};

// The report as printed: "Error:", the numbered message and causes, and the
// location.
std::string render_error_report(const ErrorReport& report);

// Writes the rendered report to standard error.
void print_error_report(const ErrorReport& report);

// Installs the crash hooks: an uncaught exception (std::terminate) and the
// fatal signals print what happened and a backtrace on standard error, then
// end the process as the failure would have.
std::expected<void, std::string> install_error_hooks();

// A function the crash hooks call first, before they print anything, on
// whichever thread crashed and possibly inside a signal handler: it may do
// only what is safe there.
using CrashHook = void (*)();

// Makes `hook` the one the crash hooks call first and returns the one it
// replaces (null for none), which the new hook is expected to call in turn.
CrashHook set_crash_hook(CrashHook hook);

}  // namespace qvx::updater
