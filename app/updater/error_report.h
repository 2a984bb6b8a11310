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

}  // namespace qvx::updater
