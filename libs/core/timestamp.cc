#include "core/timestamp.h"

#include <ctime>

namespace qvx {

std::string local_time_folder_name() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::size_t n = std::strftime(buf, sizeof buf, "%Y%m%d_%H%M%S", &tm);
  return std::string(buf, n);
}

}  // namespace qvx
