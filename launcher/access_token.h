// The per-start secret that every API request must carry: 128 random bits
// from the system's generator, written as 32 lower-case hexadecimal digits
// (URL-safe as it is).
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace qvx::launcher {

// The URL query parameter that carries the token to the page.
inline constexpr std::string_view kTokenQueryParam = "token";
// The request header in which the page sends it back.
inline constexpr std::string_view kTokenHeader = "X-Patchhost-Token";

// A new token.
std::expected<std::string, std::string> makeAccessToken();

// True when `presented` equals `token`, compared in constant time (only
// the length may tell).
bool tokenMatches(std::string_view token, std::string_view presented);

}  // namespace qvx::launcher
