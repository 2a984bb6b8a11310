// Where formatted log lines go.
#pragma once

#include <string_view>

namespace qvx::log {

// A destination for whole lines (each ends with a line feed). Implementations
// are safe to call from several threads.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void write_line(std::string_view line) = 0;
};

}  // namespace qvx::log
