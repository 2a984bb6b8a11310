#include "core/preflight.h"

#include "core/path_safety.h"

namespace qvx {
namespace fs = std::filesystem;

std::expected<void, std::string> check_run_paths(const UpdaterConfig& config) {
  // The role names replace the check's own text, which would name the path.
  const std::pair<const fs::path*, const char*> roles[] = {
      {&config.production_dir, "production_dir - cannot target system directory"},
      {&config.staging_dir, "staging_dir - cannot target system directory"},
      {&config.backup_dir, "backup_dir - cannot target system directory"},
  };
  for (const auto& [path, message] : roles) {
    if (!check_not_system_dir(*path)) return std::unexpected(message);
  }
  return check_dir_overlap(config.production_dir, config.staging_dir, config.backup_dir);
}

std::expected<void, std::string> check_log_dir(const UpdaterConfig& config) {
  if (!config.log_dir) return {};
  const fs::path log_dir(*config.log_dir);
  auto resolved_log = resolve_path(log_dir);
  if (!resolved_log) return std::unexpected(resolved_log.error());
  if (!is_at_or_below(*resolved_log, "/var/log")) {
    if (auto r = check_not_system_dir(log_dir); !r) return r;
  }
  auto resolved_production = resolve_path(config.production_dir);
  if (!resolved_production) return std::unexpected(resolved_production.error());
  if (is_at_or_below(*resolved_production, *resolved_log)) {
    return std::unexpected("log path must not contain production_dir");
  }
  return {};
}

}  // namespace qvx
