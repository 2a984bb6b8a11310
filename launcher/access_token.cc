#include "launcher/access_token.h"

#include <openssl/crypto.h>

#include <array>

#include "launcher/exec.h"

namespace qvx::launcher {

std::expected<std::string, std::string> makeAccessToken() {
  std::array<unsigned char, 16> bytes{};
  if (auto ok = systemRandomBytes(bytes); !ok) return std::unexpected(ok.error());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kHex[b >> 4];
    token += kHex[b & 0xF];
  }
  return token;
}

bool tokenMatches(std::string_view token, std::string_view presented) {
  if (token.empty() || presented.size() != token.size()) return false;
  return CRYPTO_memcmp(token.data(), presented.data(), token.size()) == 0;
}

}  // namespace qvx::launcher
