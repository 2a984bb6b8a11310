#include "core/rollback.h"

#include <sys/stat.h>

#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "core/version_record.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "rollback";
constexpr std::string_view kCleanupTarget = "engine";

// A copy the snapshot can give back: a regular file, or a link kept as a
// link.
bool is_restorable_copy(const Dir& dir, const fs::path& rel) {
  auto st = dir.stat(rel, /*follow=*/false);
  return st && (S_ISREG(st->st_mode) || S_ISLNK(st->st_mode));
}

// One rollback: the snapshot it restores from and what it has done so far.
class Rollback {
 public:
  explicit Rollback(OperationalDirs& dirs) : dirs_(dirs) {}

  // Takes this run's own snapshot, the folder the run made: never another
  // folder of the backup directory, whatever its name. A run that made none
  // kept no copies, and each record that needs one says so when undone.
  void open_snapshot() {
    if (dirs_.snapshot) snapshot_ = dirs_.snapshot->made();
  }

  void undo(const FileOp& op) {
    // Removed and Restored describe a rollback's own work: nothing to undo.
    if (op.kind == FileOpKind::Removed || op.kind == FileOpKind::Restored) return;
    if (op.original) {
      undo_replacement(op.path, *op.original, op.snapshot_copy);
    } else {
      undo_addition(op.path);
    }
  }

  std::size_t unrestored() const { return unrestored_; }
  FileOpList take_records() { return std::move(records_); }

 private:
  // A file the run added: it goes, and the result says so.
  void undo_addition(const fs::path& path) {
    auto rel = relative(path);
    if (!rel) return;
    if (remove_deployed(path, *rel)) push_file_op(records_, path, std::nullopt, FileOpKind::Removed);
  }

  void undo_replacement(const fs::path& path, const fs::path& original, bool copy_kept) {
    if (!original.has_filename()) {
      cannot_restore(original, fmt::format("no filename in original path: {}", path_text(original)));
      return;
    }
    auto rel = relative(path);
    auto orig_rel = relative(original);
    if (!rel || !orig_rel) return;
    const bool in_place = *rel == *orig_rel;

    // Put back by its own path: a file of the same name elsewhere in the
    // snapshot was saved from another production file.
    if (restored_.contains(*orig_rel)) {
      // An earlier entry of this rollback brought it back already.
      if (!in_place) remove_deployed(path, *rel);
      return;
    }
    if (snapshot_ != nullptr && is_restorable_copy(*snapshot_, *orig_rel)) {
      if (!in_place && orig_rel->has_parent_path()) {
        if (auto r = dirs_.production.create_dirs(orig_rel->parent_path()); !r) {
          cannot_restore(original, r.error());
          return;
        }
      }
      // A rename over the deployed file when it sits at the same path: the
      // path is never without a file.
      if (auto r = snapshot_->rename(*orig_rel, dirs_.production, *orig_rel); !r) {
        cannot_restore(original, fmt::format("failed to restore {}: {}", path_text(original), r.error()));
        return;
      }
      log::debug(kTarget, "restored", {{"path", log::path(original)}});
      push_file_op(records_, path, original, FileOpKind::Restored);
      restored_.insert(*orig_rel);
      if (!in_place) remove_deployed(path, *rel);
      return;
    }

    if (copy_kept) {
      // The run kept a copy before it changed the file; without it the
      // file stays as the run left it, which is no restore.
      cannot_restore(original, "its copy is missing from the backup snapshot");
      return;
    }
    log::debug(kTarget, "backup file not found, skipping restore", {{"path", log::path(original)}});
    // A file in place without a copy was not changed (the merge saves a
    // copy only before it writes) or has nothing else to come back from:
    // either way it stays. Under another name, the deployed file is all that
    // stands in for the original unless that is still there.
    if (in_place) return;
    auto still_there = dirs_.production.exists(*orig_rel);
    if (!still_there) {
      cannot_restore(original, still_there.error());
    } else if (!*still_there) {
      cannot_restore(original, "no copy in the backup snapshot");
    } else {
      // A release beside the one it was derived from (a versioned
      // environment's copy): the original never left.
      remove_deployed(path, *rel);
    }
  }

  // Removes a file the run put at `rel`; true when it was there and is gone.
  bool remove_deployed(const fs::path& path, const fs::path& rel) {
    auto present = dirs_.production.exists(rel);
    if (!present) {
      cannot_restore(path, present.error());
      return false;
    }
    // Already gone, e.g. removed by the failing stage's own clean-up.
    if (!*present) return false;
    log::debug(kTarget, "purging deployed file", {{"path", log::path(path)}});
    if (auto r = dirs_.production.remove_file(rel); !r) {
      cannot_restore(path, r.error());
      return false;
    }
    return true;
  }

  std::optional<fs::path> relative(const fs::path& path) {
    auto rel = production_relative(dirs_, path);
    if (!rel || rel->empty()) {
      cannot_restore(path, fmt::format("{} is not below the production directory", path_text(path)));
      return std::nullopt;
    }
    return rel;
  }

  void cannot_restore(const fs::path& path, const std::string& error) {
    log::error(kTarget, "rollback could not restore file", {{"path", log::path(path)}, {"error", error}});
    ++unrestored_;
  }

  OperationalDirs& dirs_;
  const Dir* snapshot_ = nullptr;
  FileOpList records_;
  std::set<fs::path> restored_;  // production-relative paths put back so far
  std::size_t unrestored_ = 0;
};

// The version a record's text names: the first trimmed line "current=<v>"
// with a non-empty <v> free of blanks, as production's own records are read.
std::optional<std::string> record_version(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  constexpr std::string_view kBlank = "\t\n\f\r ";
  constexpr std::string_view kKey = "current=";
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    auto first = line.find_first_not_of(kBlank);
    if (first == std::string_view::npos) continue;
    line = line.substr(first, line.find_last_not_of(kBlank) - first + 1);
    if (!line.starts_with(kKey)) continue;
    std::string_view value = line.substr(kKey.size());
    if (value.empty() || value.find_first_of(kBlank) != std::string_view::npos) continue;
    return std::string(value);
  }
  return std::nullopt;
}

}  // namespace

std::expected<FileOpList, std::string> run_rollback(const FileOpList& manifest, const fs::path& backup_dir,
                                                    OperationalDirs& dirs) {
  log::info(kTarget, "disaster recovery: halting forward progression");
  (void)backup_dir;
  Rollback rollback(dirs);
  rollback.open_snapshot();
  for (const FileOp& op : manifest) rollback.undo(op);
  if (rollback.unrestored() > 0) {
    return std::unexpected(
        fmt::format("rollback incomplete: {} file(s) could not be restored", rollback.unrestored()));
  }
  log::error(kTarget, "FATAL: deployment failure - system restored to baseline");
  return rollback.take_records();
}

void post_rollback_cleanup(const fs::path& production_dir, const fs::path& backup_dir, OperationalDirs& dirs) {
  // Only this run's own snapshot holds the records this run switched from;
  // without one the run switched nothing.
  const Dir* snapshot = dirs.snapshot ? dirs.snapshot->made() : nullptr;
  if (snapshot == nullptr) return;
  const std::string& snapshot_name = dirs.snapshot->name();
  auto entries = dirs.production.list();
  if (!entries) return;

  for (const auto& e : *entries) {
    if (e.type != EntryType::Directory) continue;
    auto current = read_current_version(dirs.production, e.name);
    if (!current) continue;
    const fs::path env = fs::path(e.name) / "env";
    const fs::path record = env / "current.version";
    const fs::path snap_record_path = backup_dir / snapshot_name / record;

    auto snap_st = snapshot->stat(record, /*follow=*/true);
    if (!snap_st) {
      log::warn(kCleanupTarget, "backup current.version not found during post-rollback",
                {{"path", log::path(snap_record_path)}});
      continue;
    }
    auto content = snapshot->read_file(record);
    std::optional<std::string> saved = content ? record_version(*content) : std::nullopt;
    if (saved == current) continue;
    if (!saved) {
      // Without the version it names, nothing proves that the run made the
      // version directory production's record names: it stays.
      log::warn(kCleanupTarget, "failed to restore current.version during post-rollback",
                {{"error", content ? std::string("backup current.version names no version") : content.error()},
                 {"path", log::path(production_dir / record)}});
      continue;
    }

    // The record goes back first and in one step; only then is the version
    // it named removed, so production never names a missing version.
    if (auto r = dirs.production.write_file_atomic(record, *content, snap_st->st_mode & 07777); !r) {
      log::warn(kCleanupTarget, "failed to restore current.version during post-rollback",
                {{"error", r.error()}, {"path", log::path(production_dir / record)}});
      continue;
    }
    const fs::path new_version = env / *current;
    if (auto r = dirs.production.remove_all(new_version); !r) {
      log::warn(kCleanupTarget, "failed to remove new version dir during post-rollback",
                {{"error", r.error()}, {"path", log::path(production_dir / new_version)}});
    }
  }
}

}  // namespace qvx
