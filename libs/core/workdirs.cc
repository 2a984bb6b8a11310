#include "core/workdirs.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "core/io_error.h"
#include "log/log.h"
#include "core/path_safety.h"
#include "log/utf8.h"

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
  dirs.production_dir = config.production_dir;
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

std::optional<fs::path> production_relative(const OperationalDirs& dirs, const fs::path& full) {
  for (const fs::path* configured : {&dirs.production_dir, &dirs.production_root}) {
    if (configured->empty()) continue;
    // "/srv/app/" and "/srv/app" name one directory.
    fs::path base = configured->lexically_normal();
    if (!base.has_filename() && base != base.root_path()) base = base.parent_path();
    auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (b != base.end()) continue;
    fs::path rel;
    for (; f != full.end(); ++f) {
      if (*f == "..") return std::nullopt;  // lexically below, but could climb out
      if (!f->empty() && *f != ".") rel /= *f;
    }
    return rel;
  }
  return std::nullopt;
}

std::expected<std::optional<fs::path>, std::string> staging_relative(const OperationalDirs& dirs,
                                                                  const fs::path& path) {
  if (auto rel = relative_below(path, dirs.staging_root)) return rel;
  auto resolved = resolve_path(path);
  if (!resolved) return std::unexpected(resolved.error());
  return relative_below(*resolved, dirs.staging_root);
}

void record_placement(OperationalDirs& dirs, const fs::path& staging_rel, const fs::path& production_rel) {
  auto it = staging_rel.begin();
  if (it == staging_rel.end()) return;
  fs::path key;
  for (++it; it != staging_rel.end(); ++it) key /= *it;
  dirs.placed.push_back(PlacedFile{production_rel, key.generic_string()});
}

void detach_linked_backups(OperationalDirs& dirs) {
  const Dir* snapshot = dirs.snapshot ? dirs.snapshot->made() : nullptr;
  if (snapshot == nullptr) return;
  for (const fs::path& rel : dirs.linked_backups) {
    if (dirs.renamed_over.contains(rel.native())) continue;
    auto kept = snapshot->stat(rel, /*follow=*/false);
    auto live = dirs.production.stat(rel, /*follow=*/false);
    if (!kept || !live || kept->st_dev != live->st_dev || kept->st_ino != live->st_ino) continue;
    // A copy beside the entry, renamed over it: the entry is never absent.
    const fs::path temp = rel.parent_path() / temp_file_name(rel.filename().native());
    auto copied = dirs.production.copy_file(rel, *snapshot, temp);
    auto renamed = copied ? snapshot->rename(temp, *snapshot, rel) : copied;
    if (!renamed) {
      (void)snapshot->remove_file(temp);
      log::warn("backup", "backup entry still shares its file with production",
                {{"path", log::path(rel)}, {"error", renamed.error()}});
      continue;
    }
    // For the barrier that follows: the copy and its folder's new entry.
    const fs::path in_backup = fs::path(dirs.snapshot->name()) / rel;
    dirs.writes.wrote(Tree::Backup, in_backup);
    dirs.writes.changed_dir(Tree::Backup, in_backup.parent_path());
  }
  dirs.linked_backups.clear();
}

std::expected<UniqueFd, std::string> lock_installation(const fs::path& production_dir) {
  int fd;
  do fd = ::open(production_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return UniqueFd();
    return std::unexpected(io_error_text(errno));
  }
  UniqueFd lock(fd);
  // flock belongs to the open file description: a second run opens its own
  // and is refused, and the lock goes with the last close, a crash included.
  int rc;
  do rc = ::flock(lock.get(), LOCK_EX | LOCK_NB);
  while (rc < 0 && errno == EINTR);
  if (rc < 0) {
    if (errno == EWOULDBLOCK) {
      return std::unexpected(fmt::format("another update is running on {}", path_text(production_dir)));
    }
    return std::unexpected(io_error_text(errno));
  }
  return lock;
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
