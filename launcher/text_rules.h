// The reading rules that the launcher's key=value readers share: the
// product's configuration file, the agent's version record, the platform's
// properties file and a package's version.txt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qvx::launcher {

// The longest line a reader takes (without its line feed); a longer line
// ends the reading of its file.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// The text without leading and trailing white space: ASCII white space and
// the Unicode White_Space characters written in UTF-8. Bytes that are not
// valid UTF-8 are never white space.
std::string_view trimSpace(std::string_view s);

// trimSpace, then every leading and trailing '"' and '\'' removed.
std::string_view unquote(std::string_view s);

// Calls `onLine` with each line of `text`: split at line feeds, a carriage
// return before the line feed dropped, trimmed, empty lines and lines that
// begin with '#' or '!' skipped. Stops when `onLine` returns false or at
// the first line longer than kMaxLineBytes.
void forEachSettingLine(std::string_view text, const std::function<bool(std::string_view)>& onLine);

// forEachSettingLine over the file at `path`. False when the file cannot
// be opened or read (nothing is called then).
bool forEachSettingLineOfFile(const std::filesystem::path& path,
                              const std::function<bool(std::string_view)>& onLine);

// ASCII lower case of `s` (other bytes unchanged).
std::string asciiLower(std::string_view s);

}  // namespace qvx::launcher
