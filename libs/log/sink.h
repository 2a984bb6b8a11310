// Where formatted log lines go.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qvx::log {

// A destination for whole lines (each ends with a line feed). Implementations
// are safe to call from several threads.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void write_line(std::string_view line) = 0;

  // Writes several lines in order: `text` holds them back to back and
  // `ends[i]` is the offset just past line i (the last one is text.size()).
  // The default writes them one by one; a sink that can do better (one
  // system call for the lot) overrides it.
  virtual void write_lines(std::string_view text, std::span<const std::size_t> ends) {
    std::size_t begin = 0;
    for (std::size_t end : ends) {
      write_line(text.substr(begin, end - begin));
      begin = end;
    }
  }
};

}  // namespace qvx::log
