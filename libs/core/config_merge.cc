#include "core/config_merge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "core/config_merge_parts.h"
#include "core/dir_handle.h"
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

std::string lower_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

namespace merge_parts {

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

// Copies `src_rel` below `src` to a temporary file beside `dst_rel` below
// `dst`, lets `adjust` fix up its descriptor, and renames it over
// `dst_rel`: the target is either the old file or the whole new one.
// With `deferred`, the temporary file is left unsynced and unrenamed for
// the caller's barrier, as rewrite_file_in_place does.
std::expected<void, std::string> copy_into_place(
    const Dir& src, const fs::path& src_rel, const Dir& dst, const fs::path& dst_rel, DirSync dir_sync,
    const std::function<std::expected<void, std::string>(int fd)>& adjust, PendingRenames* deferred) {
  // A single name lies in `dst` itself, which needs no second handle.
  std::optional<Dir> opened;
  if (dst_rel.has_parent_path()) {
    auto parent = dst.open_dir(dst_rel.parent_path());
    if (!parent) return std::unexpected(parent.error());
    opened = std::move(*parent);
  }
  const Dir* parent = opened ? &*opened : &dst;
  const fs::path leaf = dst_rel.filename();
  const std::string temp = temp_file_name(leaf.native());
  auto fail = [&](std::string error) -> std::expected<void, std::string> {
    // Also after an interruption: no temporary file may stay in production.
    InterruptChecksOff undoing;
    (void)parent->remove_file(temp);
    return std::unexpected(std::move(error));
  };
  if (auto r = src.copy_file(src_rel, *parent, temp); !r) return fail(r.error());
  if (!adjust && deferred != nullptr) {
    deferred->push_back(PendingRename{dst_rel.parent_path(), temp, leaf.native()});
    return {};
  }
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

}  // namespace merge_parts

namespace {

using namespace merge_parts;

// Where a production path lands once its links are followed, relative to
// the production root. A path that lands outside is refused with the
// escape message: the production handle could not reach it anyway.
std::expected<fs::path, std::string> production_rel(const fs::path& path, const OperationalDirs& dirs) {
  auto resolved = resolve_path(path);
  if (!resolved) return std::unexpected(resolved.error());
  if (auto rel = relative_below(*resolved, dirs.production_root)) return *rel;
  return std::unexpected(escapes_text(path));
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

}  // namespace

bool is_merged_config_name(const std::string& file_name) {
  auto ext = extension_of(file_name);
  return ext && is_key_value_ext(*ext);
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
