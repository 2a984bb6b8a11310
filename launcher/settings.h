// The launcher's settings: values that belong to the deliverable and never
// to its code. Each is read at start from the environment, or else from
// the file "patchhost.env" beside the executable (NAME=value lines), which
// an elevated copy on Windows needs because it does not inherit the
// session's variables.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::launcher {

inline constexpr std::string_view kPasswordKeyWordVar = "PATCHHOST_PASSWORD_KEY_WORD";
inline constexpr std::string_view kIvVar = "PATCHHOST_IV";
inline constexpr std::string_view kOutboundProbeVar = "PATCHHOST_OUTBOUND_PROBE";

// The names above, in that order: the variables an elevation must keep and
// no child may see.
inline constexpr std::array<std::string_view, 3> kSettingVariables = {kPasswordKeyWordVar, kIvVar,
                                                                     kOutboundProbeVar};

// The settings file's name, beside the executable.
inline constexpr std::string_view kSettingsFileName = "patchhost.env";

struct LauncherSettings {
  std::string passwordKeyWord;       // the word the AES key is formed from; empty: not set
  std::string iv;                    // the 16-byte CBC initialisation vector; empty: not set
  std::string outboundProbeAddress;  // a public IPv4 address; empty: not set

  // True when stored passwords can be decrypted: a key word and a 16-byte IV.
  bool canDecrypt() const { return !passwordKeyWord.empty() && iv.size() == 16; }
};

// What loadLauncherSettings found, with the warnings the caller logs.
struct LoadedSettings {
  LauncherSettings settings;
  std::vector<std::string> warnings;
};

// Reads each setting from its environment variable when that is set and
// not empty, else from `settingsFile` (lines NAME=value; blank lines and
// lines beginning with '#' skipped; the value trimmed and unquoted; a later
// line overrides an earlier one). A missing file is no error. An IV that is
// not 16 bytes long is dropped with a warning.
LoadedSettings loadLauncherSettings(const std::filesystem::path& settingsFile);

// Removes the setting variables from the process environment, so that no
// child process inherits them. Call while only one thread runs.
void withholdSettingVariables();

// The process-wide settings, set once at start-up before any request is
// served and only read afterwards.
const LauncherSettings& launcherSettings();
void setLauncherSettings(LauncherSettings settings);

}  // namespace qvx::launcher
