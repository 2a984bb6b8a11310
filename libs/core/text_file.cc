#include "core/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "core/io_error.h"
#include "core/path_safety.h"
#include "log/utf8.h"

namespace qvx {

std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(io_error_text(errno));
  std::string content;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return std::unexpected(io_error_text(err));
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!is_valid_utf8(content)) return std::unexpected(std::string("stream did not contain valid UTF-8"));
  return content;
}

std::string MigrationFileError::message(const std::filesystem::path& path) const {
  if (rejected) return fmt::format("migration file path rejected: {}", text);
  return fmt::format("failed to read migration file {}: {}", path_text(path), text);
}

std::expected<std::string, MigrationFileError> read_migration_file(const std::filesystem::path& path) {
  if (auto ok = check_migration_file(path); !ok) {
    return std::unexpected(MigrationFileError{.rejected = true, .text = std::move(ok.error())});
  }
  auto text = read_utf8_file(path);
  if (!text) return std::unexpected(MigrationFileError{.rejected = false, .text = std::move(text.error())});
  return std::move(*text);
}

}  // namespace qvx
