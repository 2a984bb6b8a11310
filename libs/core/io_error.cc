#include "core/io_error.h"

#include <string.h>

#include <fmt/format.h>

namespace qvx {

std::string io_error_text(int errnum) {
  char buf[256];
  // GNU strerror_r returns a pointer that may or may not be `buf`.
  const char* text = strerror_r(errnum, buf, sizeof buf);
  return fmt::format("{} (os error {})", text, errnum);
}

std::string io_error_text(const std::error_code& ec) {
  if (ec.category() == std::system_category() || ec.category() == std::generic_category()) {
    return io_error_text(ec.value());
  }
  return ec.message();
}

}  // namespace qvx
