// The text of a failed system call, as every message of the updater writes it.
#pragma once

#include <string>
#include <system_error>

namespace qvx {

// The system's description of `errnum` followed by its number:
// "No such file or directory (os error 2)".
std::string io_error_text(int errnum);

// The same for an error code of the system category; other categories give
// their own message.
std::string io_error_text(const std::error_code& ec);

}  // namespace qvx
