// The text of a failed system call, in the form every message of the
// updater uses.
#pragma once

#include <string>

namespace qvx::tui {

// The system's description of `errnum` and its number:
// "Inappropriate ioctl for device (os error 25)".
std::string os_error_text(int errnum);

}  // namespace qvx::tui
