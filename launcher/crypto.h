// Stored database passwords: the server product keeps its database
// password either as plain text or AES-128-CBC encrypted and written in
// hexadecimal. The launcher only decrypts.
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>

namespace qvx::launcher {

// The plain password: `stored` decrypted with the key formed from
// `keyWord` and the 16-byte `iv` when it is at least 16 hexadecimal
// digits and decrypts; `stored` itself in every other case. Never fails
// and never logs.
std::string DecryptPassword(std::string_view stored, std::string_view keyWord, std::string_view iv);

// True when `s` is non-empty and every character is a hexadecimal digit
// (either case).
bool isAllHex(std::string_view s);

// The plain text of the hexadecimal ciphertext `hex`, decrypted with
// AES-128-CBC, the key from formatKey(keyWord) and the 16-byte `iv`, with
// the padding removed by pkcs7Unpadding. Errors: the hexadecimal decoder's
// message, "ciphertext is not a multiple of the block size", "invalid IV
// length", "invalid ciphertext length", "invalid padding size".
std::expected<std::string, std::string> Decrypt(std::string_view hex, std::string_view keyWord,
                                                std::string_view iv);

// The AES key: `keyWord` upper-cased, padded with blanks to 16 bytes and
// cut to 16 bytes.
std::array<unsigned char, 16> formatKey(std::string_view keyWord);

// `data` without its last n bytes, n being the value of the last byte.
// Errors: "invalid ciphertext length" for empty data, "invalid padding
// size" when n is 0 or larger than the data.
std::expected<std::string, std::string> pkcs7Unpadding(std::string_view data);

}  // namespace qvx::launcher
