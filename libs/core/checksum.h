// SHA-256 of files.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace qvx {

// The SHA-256 of the file's content as 64 lower-case hexadecimal digits,
// read in one pass through a single 65,536-byte buffer. Fails with the I/O
// error's text of the open or of a read.
std::expected<std::string, std::string> sha256_file(const std::filesystem::path& path);

}  // namespace qvx
