#include "core/checksum.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/dir_handle.h"
#include "core/interrupt.h"
#include "core/io_error.h"
#include "log/utf8.h"

namespace qvx {

std::expected<std::string, std::string> sha256_file(const std::filesystem::path& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // A message about one file names it.
  if (!fd.valid()) return std::unexpected(fmt::format("{}: {}", path_text(path), io_error_text(errno)));

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) {
    return std::unexpected("failed to initialise SHA-256");
  }
  auto buffer = std::make_unique<std::array<unsigned char, 65536>>();
  for (;;) {
    // A large package takes a while: an interrupted run stops here too.
    if (auto why = pending_interruption()) return std::unexpected(std::move(*why));
    ssize_t n = ::read(fd.get(), buffer->data(), buffer->size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_error_text(errno));
    }
    if (n == 0) break;
    EVP_DigestUpdate(ctx.get(), buffer->data(), static_cast<std::size_t>(n));
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx.get(), digest, &len);

  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace qvx
