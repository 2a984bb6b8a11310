// Text rules of the Windows platform layer, exposed for its tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvx::launcher {

// One argument written so that CommandLineToArgvW and the C runtime read
// it back unchanged: as it is unless empty or holding a blank, a tab, a
// line break or a double quote; otherwise in double quotes, with each
// double quote and the backslashes before it (and the backslashes at the
// end) escaped by backslashes.
std::string quoteWindowsArg(std::string_view arg);

// The command line of `program` (quoted likewise) and `args`, joined by
// single blanks.
std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& args);

// PowerShell's command text that starts `exePath` elevated:
// "Start-Process '<exePath>' -Verb RunAs", each single quote of the path
// doubled so that the path stays one quoted string.
std::string elevationCommandText(std::string_view exePath);

// UTF-8 to UTF-16 and back (ill-formed input becomes U+FFFD).
std::wstring widen(std::string_view s);
std::string narrow(std::wstring_view s);

}  // namespace qvx::launcher
