#include "launcher/settings.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "launcher/exec.h"
#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace {

LauncherSettings& settingsStore() {
  static LauncherSettings settings;
  return settings;
}

std::string* field(LauncherSettings& s, std::string_view name) {
  if (name == kPasswordKeyWordVar) return &s.passwordKeyWord;
  if (name == kIvVar) return &s.iv;
  if (name == kOutboundProbeVar) return &s.outboundProbeAddress;
  return nullptr;
}

}  // namespace

LoadedSettings loadLauncherSettings(const std::filesystem::path& settingsFile) {
  LoadedSettings loaded;
  LauncherSettings fromFile;
  forEachSettingLineOfFile(settingsFile, [&](std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    if (std::string* f = field(fromFile, trimSpace(line.substr(0, eq)))) {
      *f = std::string(unquote(line.substr(eq + 1)));
    }
    return true;
  });

  for (std::string_view name : kSettingVariables) {
    const std::string key(name);
    const char* env = std::getenv(key.c_str());
    std::string* target = field(loaded.settings, name);
    *target = env != nullptr && *env != '\0' ? std::string(env) : *field(fromFile, name);
  }
  if (!loaded.settings.iv.empty() && loaded.settings.iv.size() != 16) {
    loaded.warnings.push_back(fmt::format("{} must be 16 bytes long (it has {}); the setting is ignored",
                                          kIvVar, loaded.settings.iv.size()));
    loaded.settings.iv.clear();
  }
  return loaded;
}

void withholdSettingVariables() {
  for (std::string_view name : kSettingVariables) removeEnvironmentVariable(std::string(name));
}

const LauncherSettings& launcherSettings() { return settingsStore(); }

void setLauncherSettings(LauncherSettings settings) { settingsStore() = std::move(settings); }

}  // namespace qvx::launcher
