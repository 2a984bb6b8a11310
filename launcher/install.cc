#include "launcher/install.h"

#include <system_error>

#include "launcher/console_log.h"
#include "launcher/crypto.h"
#include "launcher/exec.h"
#include "launcher/text_rules.h"
#include "launcher/versions.h"

namespace qvx::launcher {

namespace fs = std::filesystem;

namespace {

bool isDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool marksInstallation(const fs::path& dir) {
  return isDirectory(dir / "QVXServer") || isDirectory(dir / "ZPHServer");
}

}  // namespace

std::optional<fs::path> executableDir() {
  auto exe = executablePath();
  if (!exe) return std::nullopt;
  return exe->parent_path();
}

fs::path launcherDir() { return executableDir().value_or(fs::path(".")); }

fs::path baseDirFrom(const std::optional<fs::path>& exeDir, const std::optional<fs::path>& workDir) {
  if (exeDir && marksInstallation(*exeDir)) return *exeDir;
  if (workDir && marksInstallation(*workDir)) return *workDir;
  return exeDir.value_or(fs::path("."));
}

fs::path getBaseDir() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  return baseDirFrom(executableDir(), ec ? std::nullopt : std::optional<fs::path>(cwd));
}

bool checkQVXServerExists() { return isDirectory(getBaseDir() / "QVXServer"); }
bool checkQVXAgentExists() { return isDirectory(getBaseDir() / "QVXAgent"); }

std::string lastPathElement(std::string_view name) {
  const auto isSep = [](char c) { return c == '/' || c == '\\'; };
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    name.remove_prefix(2);
  }
  if (name.empty()) return ".";
  while (!name.empty() && isSep(name.back())) name.remove_suffix(1);
  if (name.empty()) return "/";
  std::size_t start = name.size();
  while (start > 0 && !isSep(name[start - 1])) --start;
  return std::string(name.substr(start));
}

std::string agentVersionAt(const fs::path& base) {
  std::string version;
  forEachSettingLineOfFile(base / "QVXAgent/env/current.version", [&](std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    if (asciiLower(trimSpace(line.substr(0, eq))) != "current") return true;
    version = applyVersionFloor(unquote(line.substr(eq + 1)));
    return false;
  });
  return version;
}

std::string fetchAgentCurrentVersion() { return agentVersionAt(getBaseDir()); }

QVXDBConfig readQVXDBConfig(const fs::path& base, const LauncherSettings& settings) {
  QVXDBConfig config;
  if (!isDirectory(base / "QVXServer")) return config;
  const bool read = forEachSettingLineOfFile(base / "QVXServer/cfg/qvxserver.conf", [&](std::string_view line) {
    static constexpr std::pair<std::string_view, std::string QVXDBConfig::*> kKeys[] = {
        {"POSTGRESQL_DBURL=", &QVXDBConfig::DBURL},
        {"POSTGRESQL_USERNAME=", &QVXDBConfig::Username},
        {"POSTGRESQL_PASSWORD=", &QVXDBConfig::Password},
    };
    for (const auto& [prefix, member] : kKeys) {
      if (line.starts_with(prefix)) config.*member = std::string(unquote(line.substr(prefix.size())));
    }
    return true;
  });
  if (!read || config.Password.empty()) return config;
  if (settings.canDecrypt()) {
    config.Password = DecryptPassword(config.Password, settings.passwordKeyWord, settings.iv);
  } else {
    logLine(fmtWarn("no password key word and IV are set (" + std::string(kPasswordKeyWordVar) + ", " +
                    std::string(kIvVar) + "): the stored database password is taken as plain text"));
  }
  return config;
}

QVXDBConfig getQVXDBConfig() { return readQVXDBConfig(getBaseDir(), launcherSettings()); }

std::string vexmontServerURLAt(const fs::path& dir) {
  std::string url;
  if (!isDirectory(dir / "ZPHServer")) return url;
  forEachSettingLineOfFile(dir / "ZPHServer/cfg/vexmont.properties", [&](std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    if (trimSpace(line.substr(0, eq)) != "vexmont.server.url") return true;
    url = std::string(unquote(line.substr(eq + 1)));
    return false;
  });
  return url;
}

std::string getVexmontServerURL() { return vexmontServerURLAt(launcherDir()); }

}  // namespace qvx::launcher
