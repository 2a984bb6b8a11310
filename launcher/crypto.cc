#include "launcher/crypto.h"

#include <openssl/evp.h>

#include <memory>

#include <fmt/format.h>

namespace qvx::launcher {

namespace {

constexpr std::size_t kBlock = 16;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes hexadecimal digits of either case. The messages name the fault
// and the offending byte's position, as a hex decoder reports them.
std::expected<std::string, std::string> decodeHex(std::string_view hex) {
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = hexValue(hex[i]);
    const int lo = hexValue(hex[i + 1]);
    if (hi < 0) return std::unexpected(fmt::format("encoding/hex: invalid byte: {:#04x}", hex[i] & 0xFF));
    if (lo < 0) return std::unexpected(fmt::format("encoding/hex: invalid byte: {:#04x}", hex[i + 1] & 0xFF));
    out += static_cast<char>((hi << 4) | lo);
  }
  if (hex.size() % 2 != 0) {
    if (hexValue(hex.back()) < 0) {
      return std::unexpected(fmt::format("encoding/hex: invalid byte: {:#04x}", hex.back() & 0xFF));
    }
    return std::unexpected("encoding/hex: odd length hex string");
  }
  return out;
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

}  // namespace

bool isAllHex(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (hexValue(c) < 0) return false;
  }
  return true;
}

std::array<unsigned char, 16> formatKey(std::string_view keyWord) {
  std::array<unsigned char, 16> key;
  key.fill(' ');
  for (std::size_t i = 0; i < key.size() && i < keyWord.size(); ++i) {
    char c = keyWord[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key[i] = static_cast<unsigned char>(c);
  }
  return key;
}

std::expected<std::string, std::string> pkcs7Unpadding(std::string_view data) {
  if (data.empty()) return std::unexpected("invalid ciphertext length");
  const std::size_t n = static_cast<unsigned char>(data.back());
  if (n == 0 || n > data.size()) return std::unexpected("invalid padding size");
  return std::string(data.substr(0, data.size() - n));
}

std::expected<std::string, std::string> Decrypt(std::string_view hex, std::string_view keyWord,
                                                std::string_view iv) {
  const auto key = formatKey(keyWord);
  auto cipher = decodeHex(hex);
  if (!cipher) return std::unexpected(cipher.error());
  if (cipher->size() % kBlock != 0) return std::unexpected("ciphertext is not a multiple of the block size");
  if (iv.size() != kBlock) return std::unexpected("invalid IV length");
  if (cipher->empty()) return pkcs7Unpadding({});

  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::unexpected("cannot create the cipher");
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), ivBytes) != 1) {
    return std::unexpected("cannot create the cipher");
  }
  // The padding is removed below by its own rules, not by OpenSSL's.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::string plain(cipher->size(), '\0');
  int written = 0;
  int last = 0;
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  if (EVP_DecryptUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(cipher->data()),
                        static_cast<int>(cipher->size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out + written, &last) != 1) {
    return std::unexpected("decryption failed");
  }
  plain.resize(static_cast<std::size_t>(written + last));
  return pkcs7Unpadding(plain);
}

std::string DecryptPassword(std::string_view stored, std::string_view keyWord, std::string_view iv) {
  if (stored.size() >= kBlock && isAllHex(stored)) {
    if (auto plain = Decrypt(stored, keyWord, iv)) return *std::move(plain);
  }
  return std::string(stored);
}

}  // namespace qvx::launcher
