#include "core/workdirs.h"

#include <fmt/format.h>

#include "core/io_error.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

std::expected<fs::path, std::string> canonical_path(const fs::path& p) {
  std::error_code ec;
  fs::path out = fs::canonical(p, ec);
  if (ec) return std::unexpected(io_error_text(ec));
  return out;
}

std::expected<Dir, std::string> open_role(const fs::path& p, std::string_view role) {
  auto dir = Dir::open(p);
  if (!dir) return std::unexpected(fmt::format("failed to open {} dir: {}", role, dir.error()));
  return dir;
}

}  // namespace

std::expected<OperationalDirs, std::string> open_operational_dirs(const UpdaterConfig& config) {
  for (const fs::path* p : {&config.staging_dir, &config.backup_dir, &config.production_dir}) {
    std::error_code ec;
    // create_directories uses 0777 and leaves the umask to the system.
    fs::create_directories(*p, ec);
    if (ec) return std::unexpected(io_error_text(ec));
  }
  OperationalDirs dirs;
  auto staging_root = canonical_path(config.staging_dir);
  if (!staging_root) return std::unexpected(staging_root.error());
  auto production_root = canonical_path(config.production_dir);
  if (!production_root) return std::unexpected(production_root.error());
  dirs.staging_root = *staging_root;
  dirs.production_root = *production_root;

  auto staging = open_role(dirs.staging_root, "staging");
  if (!staging) return std::unexpected(staging.error());
  auto backup_root = canonical_path(config.backup_dir);
  if (!backup_root) return std::unexpected(backup_root.error());
  auto backup = open_role(*backup_root, "backup");
  if (!backup) return std::unexpected(backup.error());
  auto production = open_role(dirs.production_root, "production");
  if (!production) return std::unexpected(production.error());
  dirs.staging = std::move(*staging);
  dirs.backup = std::move(*backup);
  dirs.production = std::move(*production);
  return dirs;
}

std::expected<RootDirs, std::string> production_root_dirs(const Dir& production) {
  auto entries = production.list();
  if (!entries) return std::unexpected(entries.error());
  RootDirs out;
  for (const auto& e : *entries) {
    if (e.type == EntryType::Directory) out.insert(e.name);
  }
  return out;
}

}  // namespace qvx
