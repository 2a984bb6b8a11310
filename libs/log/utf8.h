// UTF-8 checks and the lossy conversion used wherever bytes become text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qvx {

// True when the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, one
// replacement per maximal invalid subpart (as the Unicode standard suggests).
std::string lossy_utf8(std::string_view bytes);

// A path's text: its bytes through lossy_utf8.
std::string path_text(const std::filesystem::path& p);

}  // namespace qvx
