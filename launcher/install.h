// The installation beside the launcher: its base directory, the installed
// products and version, the database settings and the platform's URL.
// Everything is read afresh on every call; nothing here reports an error
// (a failure gives false or empty text) and nothing here logs, except the
// warning when a stored password cannot be decrypted for want of settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/settings.h"

namespace qvx::launcher {

// The directory of the running executable, or nullopt when its path
// cannot be determined.
std::optional<std::filesystem::path> executableDir();

// The executable's directory, or "." when its path cannot be determined:
// where the packages, their information and vexmont.properties are read.
std::filesystem::path launcherDir();

// The base directory from the executable's directory and the working
// directory: the first of them that holds a directory "QVXServer" or else
// "ZPHServer", tested in that order; otherwise the executable's directory,
// or "." without one.
std::filesystem::path baseDirFrom(const std::optional<std::filesystem::path>& exeDir,
                                  const std::optional<std::filesystem::path>& workDir);

// baseDirFrom(executableDir(), the working directory).
std::filesystem::path getBaseDir();

// "<base>/QVXServer" and "<base>/QVXAgent" are directories.
bool checkQVXServerExists();
bool checkQVXAgentExists();

// The name's last path element: trailing '/' and '\' dropped, then
// everything up to the last '/' or '\' (and a leading drive "X:"); "." for
// an empty name and "/" for one made only of separators.
std::string lastPathElement(std::string_view name);

// The agent's installed version from "<base>/QVXAgent/env/current.version"
// (the first key "current", any case), unquoted and raised to the version
// floor; empty when there is none.
std::string fetchAgentCurrentVersion();
std::string agentVersionAt(const std::filesystem::path& base);

// The database settings as the server configuration file gives them.
struct QVXDBConfig {
  std::string DBURL;     // POSTGRESQL_DBURL
  std::string Username;  // POSTGRESQL_USERNAME
  std::string Password;  // POSTGRESQL_PASSWORD, decrypted; never logged or shown

  bool operator==(const QVXDBConfig&) const = default;
};

// Reads "<base>/QVXServer/cfg/qvxserver.conf" (empty settings when the
// folder or the file is missing); a later line of a key overrides an
// earlier one. The password passes through DecryptPassword with the key
// word and IV of `settings`; without them it is taken as it is, with a
// warning on standard error that says so.
QVXDBConfig readQVXDBConfig(const std::filesystem::path& base, const LauncherSettings& settings);

// readQVXDBConfig(getBaseDir(), launcherSettings()).
QVXDBConfig getQVXDBConfig();

// "vexmont.server.url" of "<launcher dir>/ZPHServer/cfg/vexmont.properties",
// unquoted; empty when the folder, the file or the key is missing.
std::string getVexmontServerURL();
std::string vexmontServerURLAt(const std::filesystem::path& dir);

}  // namespace qvx::launcher
