#include "launcher/crypto.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {
namespace {

using testing_support::TempDir;

// The product forms its key from the word "qvxkey": upper-cased and padded
// with blanks to 16 bytes. Written out here byte by byte, so that the
// vectors below do not depend on formatKey.
constexpr const char* kKeyWord = "qvxkey";
constexpr const char* kKeyHex = "5156584B455920202020202020202020";  // "QVXKEY" + 10 blanks
constexpr const char* kIv = "1234567890123456";
constexpr const char* kIvHex = "31323334353637383930313233343536";

std::string hexOf(std::string_view s) {
  std::string out;
  for (unsigned char c : s) out += fmt::format("{:02X}", c);
  return out;
}

// The ciphertext, as upper-case hexadecimal, that `openssl enc` makes of
// `plain` with the key and IV above; `nopad` leaves the padding to the
// caller (the plain text must then be whole blocks).
std::string opensslEncrypt(std::string_view plain, bool nopad = false) {
  TempDir dir("qvx_crypto");
  const auto in = dir.path() / "plain";
  const auto out = dir.path() / "cipher";
  testing_support::write_file(in, plain);
  testing_support::run_shell(fmt::format("openssl enc -aes-128-cbc -K {} -iv {} {} -in '{}' -out '{}'", kKeyHex, kIvHex,
                                         nopad ? "-nopad" : "", in.string(), out.string()));
  return hexOf(testing_support::read_file(out));
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(DecryptPassword, DecryptsWhatOpensslEncrypted) {
  for (const std::string plain : {"s3cret!", "exactly16bytes!!", "長一點的密碼 with blanks", ""}) {
    const std::string hex = opensslEncrypt(plain);
    EXPECT_EQ(DecryptPassword(hex, kKeyWord, kIv), plain) << hex;
    EXPECT_EQ(DecryptPassword(lower(hex), kKeyWord, kIv), plain) << "lower-case digits";
    EXPECT_EQ(DecryptPassword(hex, "QVXKEY", kIv), plain) << "the key word's case does not matter";
  }
}

TEST(DecryptPassword, ValuesThatCannotBeCiphertextStayAsTheyAre) {
  const std::string block = opensslEncrypt("pw");  // 32 digits
  const std::string cases[] = {
      "",
      "0123456789abcde",                    // 15 digits: too short
      "0123456789abcdefg",                  // not all hexadecimal
      "0123456789abcdef0",                  // 17 digits: odd
      "0123456789abcdef01",                 // 18 digits: not a whole block
      block + "0",                          // 33 digits
      "plain password with blanks",
  };
  for (const auto& c : cases) EXPECT_EQ(DecryptPassword(c, kKeyWord, kIv), c) << c;
}

TEST(DecryptPassword, BadPaddingOrWrongKeyGivesTheStoredValue) {
  // Whole blocks encrypted without padding, whose last byte is 0, or 32
  // (more than the 16 bytes decrypted).
  const std::string zero = opensslEncrypt(std::string("fifteen bytes..") + '\0', true);
  const std::string large = opensslEncrypt("fifteen bytes.. ", true);
  EXPECT_EQ(DecryptPassword(zero, kKeyWord, kIv), zero);
  EXPECT_EQ(DecryptPassword(large, kKeyWord, kIv), large);
  // Only the last byte is looked at: 2 with a different byte before it.
  EXPECT_EQ(DecryptPassword(opensslEncrypt("fourteen bytes\x07\x02", true), kKeyWord, kIv), "fourteen bytes");
}

TEST(Decrypt, Errors) {
  EXPECT_EQ(Decrypt("0123456789abcdef01", kKeyWord, kIv).error(), "ciphertext is not a multiple of the block size");
  EXPECT_EQ(Decrypt("abc", kKeyWord, kIv).error(), "encoding/hex: odd length hex string");
  EXPECT_EQ(Decrypt("zz", kKeyWord, kIv).error(), "encoding/hex: invalid byte: 0x7a");
  EXPECT_EQ(Decrypt("", kKeyWord, kIv).error(), "invalid ciphertext length");
}

TEST(FormatKey, UpperCasedPaddedOrCut) {
  const auto asText = [](const std::array<unsigned char, 16>& k) { return std::string(k.begin(), k.end()); };
  EXPECT_EQ(asText(formatKey("qvxkey")), "QVXKEY          ");
  EXPECT_EQ(asText(formatKey("abcdefghijklmnopqrst")), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(asText(formatKey("")), std::string(16, ' '));
}

TEST(Pkcs7Unpadding, OnlyTheLastByteCounts) {
  EXPECT_EQ(pkcs7Unpadding("abc\x09\x02").value(), "abc");
  EXPECT_EQ(pkcs7Unpadding(std::string(20, '\x14')).value(), "");  // n may exceed a block
  EXPECT_EQ(pkcs7Unpadding("").error(), "invalid ciphertext length");
  EXPECT_EQ(pkcs7Unpadding(std::string("ab") + '\0').error(), "invalid padding size");
  EXPECT_EQ(pkcs7Unpadding("ab\x03").value(), "");  // all of it is padding
  EXPECT_EQ(pkcs7Unpadding("a\x03").error(), "invalid padding size");
}

}  // namespace
}  // namespace qvx::launcher
