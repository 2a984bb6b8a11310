#include "core/config_merge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/dir_handle.h"
#include "core/durability.h"
#include "core/interrupt.h"
#include "core/io_error.h"
#include "core/path_safety.h"
#include "core/prop_patcher.h"
#include "core/timestamp.h"
#include "log/line_format.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "config_merge";

std::string lower_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The lower-cased extension of a file name: the text after its last ".",
// none when the only "." leads the name or the text is not UTF-8. ASCII
// lower-casing is enough: no other character lower-cases into one of the
// extensions this stage tells apart.
std::optional<std::string> extension_of(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  std::string ext = name.substr(dot + 1);
  if (!is_valid_utf8(ext)) return std::nullopt;
  return lower_ascii(std::move(ext));
}

bool is_key_value_ext(std::string_view ext) { return ext == "conf" || ext == "properties"; }

bool is_never_merged_ext(std::string_view ext) {
  return ext == "xml" || ext == "json" || ext == "yaml" || ext == "yml" || ext == "toml" ||
         ext == "ini";
}

std::string escapes_text(const fs::path& target) {
  std::string quoted;
  log::append_quoted(quoted, path_text(target));
  return fmt::format("config target {} escapes production directory", quoted);
}

// A staged path relative to the staging root, for the staging handle. The
// driver hands in paths below the canonical root; anything else is looked
// at once more in its resolved form.
std::expected<fs::path, std::string> staging_rel(const fs::path& path, const OperationalDirs& dirs) {
  auto rel = staging_relative(dirs, path);
  if (!rel) return std::unexpected(rel.error());
  if (*rel) return **rel;
  return std::unexpected(fmt::format("{}: path leads outside its directory", path_text(path)));
}

// Where a production path lands once its links are followed, relative to
// the production root. A path that lands outside is refused with the
// escape message: the production handle could not reach it anyway.
std::expected<fs::path, std::string> production_rel(const fs::path& path, const OperationalDirs& dirs) {
  auto resolved = resolve_path(path);
  if (!resolved) return std::unexpected(resolved.error());
  if (auto rel = relative_below(*resolved, dirs.production_root)) return *rel;
  return std::unexpected(escapes_text(path));
}

// Copies `src_rel` below `src` to a temporary file beside `dst_rel` below
// `dst`, lets `adjust` fix up its descriptor, and renames it over
// `dst_rel`: the target is either the old file or the whole new one.
// With `deferred`, the temporary file is left unsynced and unrenamed for
// the caller's barrier, as rewrite_file_in_place does.
std::expected<void, std::string> copy_into_place(
    const Dir& src, const fs::path& src_rel, const Dir& dst, const fs::path& dst_rel, DirSync dir_sync,
    const std::function<std::expected<void, std::string>(int fd)>& adjust = {},
    PendingRenames* deferred = nullptr) {
  auto parent = dst.open_dir(dst_rel.parent_path());
  if (!parent) return std::unexpected(parent.error());
  const fs::path leaf = dst_rel.filename();
  const std::string temp = temp_file_name(leaf.native());
  auto fail = [&](std::string error) -> std::expected<void, std::string> {
    // Also after an interruption: no temporary file may stay in production.
    InterruptChecksOff undoing;
    (void)parent->remove_file(temp);
    return std::unexpected(std::move(error));
  };
  if (auto r = src.copy_file(src_rel, *parent, temp); !r) return fail(r.error());
  {
    auto fd = parent->open_file(temp, O_RDONLY | O_NOFOLLOW);
    if (!fd) return fail(fd.error());
    if (adjust) {
      if (auto r = adjust(fd->get()); !r) return fail(r.error());
    }
    if (deferred != nullptr) {
      deferred->push_back(PendingRename{dst_rel.parent_path(), temp, leaf.native()});
      return {};
    }
    // The content must be on disk before the name points at it.
    int rc;
    do rc = ::fsync(fd->get());
    while (rc < 0 && errno == EINTR);
    if (rc < 0) return fail(io_error_text(errno));
  }
  if (auto r = parent->rename(temp, *parent, leaf); !r) return fail(r.error());
  if (dir_sync == DirSync::ByCaller) return {};
  return parent->sync();
}

// Gives the restored copy the owner the production file has now (the
// merge kept the original owner), then the copy's own permission bits
// again, which a change of owner may have cut.
std::expected<void, std::string> take_owner(int fd, const struct stat& current) {
  struct stat st;
  if (::fstat(fd, &st) < 0) return std::unexpected(io_error_text(errno));
  if (st.st_uid == current.st_uid && st.st_gid == current.st_gid) return {};
  if (::fchown(fd, current.st_uid, current.st_gid) < 0) return std::unexpected(io_error_text(errno));
  if (::fchmod(fd, st.st_mode & 07777) < 0) return std::unexpected(io_error_text(errno));
  return {};
}

// Puts the snapshot's copy of `target` back. False when the snapshot has
// none: the merge keeps a copy before every change, so the file was not
// changed.
std::expected<bool, std::string> restore_target(const fs::path& target, OperationalDirs& dirs) {
  auto rel = production_rel(target, dirs);
  if (!rel) return std::unexpected(rel.error());
  // Only the folder this run made: a lookup must neither create one nor
  // take another run's folder of the same name for it.
  const Dir* snapshot = dirs.snapshot ? dirs.snapshot->made() : nullptr;
  if (snapshot == nullptr) return false;
  const fs::path& copy = *rel;
  auto present = snapshot->exists(copy);
  if (!present) return std::unexpected(present.error());
  if (!*present) return false;
  auto current = dirs.production.stat(*rel, /*follow=*/true);
  std::function<std::expected<void, std::string>(int)> adjust;
  if (current && S_ISREG(current->st_mode)) {
    adjust = [st = *current](int fd) { return take_owner(fd, st); };
  }
  if (auto r = copy_into_place(*snapshot, copy, dirs.production, *rel, DirSync::AfterRename, adjust); !r) {
    return std::unexpected(r.error());
  }
  return true;
}

// Removes a file the merge copied in.
std::expected<void, std::string> remove_created(const fs::path& target, const OperationalDirs& dirs) {
  auto rel = production_rel(target, dirs);
  if (!rel) return std::unexpected(rel.error());
  auto present = dirs.production.exists(*rel);
  if (!present) return std::unexpected(present.error());
  // Recorded before its rename: a failed rename left nothing to remove.
  if (!*present) return {};
  return dirs.production.remove_file(*rel);
}

// Merges `source` into the production file `target_rel` (relative to the
// root, resolved); the rewrite syncs the target's directory or leaves that
// to the caller as `dir_sync` says.
std::expected<void, std::string> merge_into(const fs::path& target_rel, const fs::path& source,
                                            bool dry_run, OperationalDirs& dirs, DirSync dir_sync,
                                            FileOp* record = nullptr, PendingRenames* deferred = nullptr) {
  auto source_rel = staging_rel(source, dirs);
  if (!source_rel) return std::unexpected(source_rel.error());

  // The copy is taken only when the file is about to change: a merge that
  // changes nothing, or fails before writing, leaves the target as it was.
  auto keep_old = [&]() -> std::expected<void, std::string> {
    if (!dirs.snapshot) dirs.snapshot.emplace(local_time_folder_name());  // as the backup stage names it
    auto kept = dirs.snapshot->preserve(dirs.backup, dirs.production, target_rel);
    if (!kept) return std::unexpected(kept.error());
    if (*kept) dirs.writes.wrote(Tree::Backup, fs::path(dirs.snapshot->name()) / target_rel);
    // From here on the copy is what the rollback must put back.
    if (record != nullptr) record->snapshot_copy = true;
    return {};
  };
  const PropertyFileNames names{(dirs.production_dir.empty() ? dirs.production_root : dirs.production_dir) / target_rel,
                                source};
  return patch_properties(dirs.production, target_rel, dirs.staging, *source_rel, dry_run, keep_old, dir_sync,
                          &names, deferred);
}

struct Walk {
  const fs::path& src_root;
  const fs::path& production_root;  // as the caller names it
  bool dry_run;
  const RootDirs& root_dirs;
  FileOpList& ops;
  OperationalDirs& dirs;
  // The rewritten and new files, written beside their targets and renamed
  // over them only once one barrier has put all of them on disk.
  PendingRenames pending = {};
  // The resolved form of each production folder the walk has looked at:
  // the walk makes no links, so a folder's form stays what it was.
  std::map<fs::path, fs::path> resolved_dirs = {};

  // Production folders (relative to the root) known to be real folders,
  // no link on the way to them.
  std::set<fs::path> plain_dirs = {};

  // Whether the folder `rel` below the production root and every folder on
  // the way is a real folder (each looked at once per walk).
  bool is_plain(const fs::path& rel) {
    fs::path prefix;
    for (const auto& part : rel) {
      prefix /= part;
      if (plain_dirs.contains(prefix)) continue;
      auto st = dirs.production.stat(prefix, /*follow=*/false);
      if (!st || !S_ISDIR(st->st_mode)) return false;
      plain_dirs.insert(prefix);
    }
    return true;
  }

  std::expected<fs::path, std::string> resolved_counterpart(const fs::path& counterpart) {
    if (auto it = resolved_dirs.find(counterpart); it != resolved_dirs.end()) return it->second;
    // A folder reached through real folders only resolves to itself below
    // the canonical root; only a link on the way needs the full resolution.
    std::expected<fs::path, std::string> resolved = std::unexpected(std::string());
    if (auto rel = production_relative(dirs, counterpart); rel && is_plain(*rel)) {
      resolved = rel->empty() ? dirs.production_root : dirs.production_root / *rel;
    } else {
      resolved = resolve_path(counterpart);
    }
    if (resolved) resolved_dirs.emplace(counterpart, *resolved);
    return resolved;
  }

  std::expected<void, std::string> walk_dir(const fs::path& dir, const fs::path& counterpart);
  std::expected<void, std::string> merge_file(const fs::path& dir, const std::string& name,
                                              const fs::path& counterpart);
};

std::expected<void, std::string> Walk::walk_dir(const fs::path& dir, const fs::path& counterpart) {
  auto rel = staging_rel(dir, dirs);
  if (!rel) return std::unexpected(rel.error());
  auto entries = dirs.staging.list(*rel);
  if (!entries) return std::unexpected(entries.error());

  for (const DirEntry& entry : *entries) {
    if (entry.type == EntryType::Directory) {
      const fs::path below = (dir / entry.name).lexically_relative(src_root);
      std::size_t depth = 0;
      for (const auto& component : below) depth += component.empty() ? 0 : 1;
      if (depth == 1 && !root_dirs.contains(entry.name)) {
        log::info(kTarget, "skipping config merge for absent production root dir",
                  {{"dir", log::path(entry.name)}});
        continue;
      }
      if (auto r = walk_dir(dir / entry.name, counterpart / entry.name); !r) return r;
    } else if (entry.type == EntryType::File) {
      auto ext = extension_of(entry.name);
      if (!ext) continue;
      if (is_key_value_ext(*ext)) {
        if (auto r = merge_file(dir, entry.name, counterpart); !r) return r;
      } else if (is_never_merged_ext(*ext)) {
        log::info(kTarget, "config merge skipped (not key=value format)",
                  {{"path", log::path(dir / entry.name)}, {"ext", log::display(*ext)}});
      }
    }
    // Links, devices, pipes and sockets are no configuration of the package.
  }
  return {};
}

std::expected<void, std::string> Walk::merge_file(const fs::path& dir, const std::string& name,
                                                  const fs::path& counterpart) {
  const fs::path staged = dir / name;
  if (!keep_staging_entry(staged)) return {};
  if (auto r = check_regular_file(staged); !r) return r;
  const fs::path target = counterpart / name;

  auto resolved_dir = resolved_counterpart(counterpart);
  if (!resolved_dir) return std::unexpected(resolved_dir.error());
  auto dir_rel = relative_below(*resolved_dir, dirs.production_root);
  // The target resolves to its name below the resolved folder unless it is
  // a link (or cannot be looked at): only then is the whole path resolved.
  std::expected<fs::path, std::string> resolved_target = *resolved_dir / name;
  const auto target_st = dir_rel ? dirs.production.stat(*dir_rel / name, /*follow=*/false)
                                 : std::expected<struct stat, std::string>(std::unexpected(std::string()));
  if (!target_st || S_ISLNK(target_st->st_mode)) resolved_target = resolve_path(target);
  if (!resolved_target) return std::unexpected(resolved_target.error());
  // Below the counterpart is the rule of the walk; below the production
  // root is what the production handle can reach at all.
  auto target_rel = relative_below(*resolved_target, dirs.production_root);
  if (!is_at_or_below(*resolved_target, *resolved_dir) || !target_rel || !dir_rel) {
    return std::unexpected(escapes_text(target));
  }

  if (dirs.production.stat(*target_rel, /*follow=*/true)) {
    // Recorded before the merge, so that an undo also covers a merge that
    // failed half-way.
    FileOp* record = nullptr;
    if (!dry_run) {
      // The record names the file that is rewritten: behind a link that is
      // the link's target, and the link itself stays as it is.
      const fs::path written = production_root / *target_rel;
      push_file_op(ops, written, written, FileOpKind::Replaced);
      record = &ops.back();
    }
    return merge_into(*target_rel, staged, dry_run, dirs, DirSync::ByCaller, record, dry_run ? nullptr : &pending);
  }
  if (!dirs.production.stat(*dir_rel, /*follow=*/true)) {
    log::info(kTarget, "skipping new config file: production dir absent", {{"path", log::path(target)}});
    return {};
  }
  if (dry_run) {
    log::info(kTarget, "[dry-run] would copy new config file", {{"path", log::path(target)}});
    return {};
  }
  auto source_rel = staging_rel(staged, dirs);
  if (!source_rel) return std::unexpected(source_rel.error());
  if (target_rel->has_parent_path()) {
    if (auto r = dirs.production.create_dirs(target_rel->parent_path()); !r) return r;
  }
  // Through a temporary file, so that a failed copy leaves no partial file
  // that no record would account for.
  if (auto r = copy_into_place(dirs.staging, *source_rel, dirs.production, *target_rel, DirSync::ByCaller, {},
                               &pending);
      !r) {
    return r;
  }
  record_placement(dirs, *source_rel, *target_rel);
  log::info(kTarget, "copied new config file to production", {{"path", log::path(target)}});
  // Recorded before its rename: an undo after a failed rename finds the
  // file absent and has nothing to remove.
  push_file_op(ops, target, std::nullopt, FileOpKind::New);
  return {};
}

}  // namespace

bool is_merged_config_name(const std::string& file_name) {
  auto ext = extension_of(file_name);
  return ext && is_key_value_ext(*ext);
}

std::expected<void, std::string> merge_config_tree(const fs::path& src_root, const fs::path& dir,
                                                   const fs::path& production_dir, bool dry_run,
                                                   const RootDirs& production_root_dirs, FileOpList& ops,
                                                   OperationalDirs& dirs, PendingRenames* deferred) {
  Walk walk{src_root, production_dir, dry_run, production_root_dirs, ops, dirs};
  auto walked = walk.walk_dir(dir, production_dir);
  if (dry_run) return walked;
  if (!walked) {
    abandon_pending_renames(dirs.production, walk.pending);
    return walked;
  }
  for (const PendingRename& p : walk.pending) dirs.writes.wrote(Tree::Production, p.dir_rel / p.temp);
  if (deferred != nullptr) {
    deferred->insert(deferred->end(), walk.pending.begin(), walk.pending.end());
    return {};
  }
  // One barrier for everything the run has written so far: the backup's
  // copies, the staged files, the merged files beside their targets. Only
  // then does any name in production point at new content.
  if (auto r = durability_barrier(barrier_dirs(dirs), dirs.writes); !r) {
    abandon_pending_renames(dirs.production, walk.pending);
    return r;
  }
  auto committed = commit_merged_files(walk.pending, dirs);
  // What could not be renamed any more leaves no temporary file behind.
  abandon_pending_renames(dirs.production, walk.pending);
  return committed;
}

std::expected<void, std::string> commit_merged_files(PendingRenames& pending, OperationalDirs& dirs) {
  for (const PendingRename& p : pending) dirs.writes.changed_dir(Tree::Production, p.dir_rel);
  const PendingRenames all = pending;
  auto committed = commit_pending_renames(dirs.production, pending);
  // The renames made are the first ones; their old files are the
  // snapshot's alone from now on.
  for (std::size_t i = 0; i + pending.size() < all.size(); ++i) {
    dirs.renamed_over.insert((all[i].dir_rel / all[i].leaf).native());
  }
  return committed;
}

std::expected<void, std::string> merge_config_file(const fs::path& target, const fs::path& source,
                                                   bool dry_run, OperationalDirs& dirs) {
  auto ext = extension_of(target.filename().native());
  if (!ext || !is_key_value_ext(*ext)) return {};
  auto target_rel = production_rel(target, dirs);
  if (!target_rel) return std::unexpected(target_rel.error());
  return merge_into(*target_rel, source, dry_run, dirs, DirSync::AfterRename);
}

void undo_config_merge(const FileOpList& ops, OperationalDirs& dirs) {
  std::uint64_t restored = 0;
  std::uint64_t removed = 0;
  for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
    if (it->kind == FileOpKind::Replaced) {
      auto r = restore_target(it->path, dirs);
      if (!r) {
        log::error(kTarget, "failed to restore config file",
                   {{"path", log::path(it->path)}, {"error", r.error()}});
      } else if (*r) {
        ++restored;
      }
    } else if (it->kind == FileOpKind::New) {
      auto r = remove_created(it->path, dirs);
      if (!r) {
        log::error(kTarget, "failed to remove new config file",
                   {{"path", log::path(it->path)}, {"error", r.error()}});
      } else {
        ++removed;
      }
    }
    // The merge makes no other kind of record.
  }
  log::info(kTarget, "configuration merge reverted", {{"restored", restored}, {"removed", removed}});
}

}  // namespace qvx
