#include "core/versioned_env.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "core/dir_handle.h"
#include "core/durability.h"
#include "core/interrupt.h"
#include "core/io_error.h"
#include "core/version_record.h"
#include "core/versioned_names.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "versioned_env";
constexpr std::string_view kRecordName = "current.version";

using Status = std::expected<void, std::string>;

std::unexpected<std::string> escape_error(const fs::path& full) {
  return std::unexpected(fmt::format("{}: path leads outside its directory", path_text(full)));
}

// Whether a handle's error says that nothing is there, as opposed to
// something being there that cannot be reached (an escaping link).
bool is_missing(const std::string& error) {
  return error == io_error_text(ENOENT) || error == io_error_text(ENOTDIR);
}

// `full` relative to the directory open at `root`: what follows the
// shallowest ancestor of `full` that is that very directory (same device
// and inode). The ancestor is looked up as any configured path is, links
// followed; what follows it is left to the handle, which refuses a way out.
std::optional<fs::path> relative_to_handle(const Dir& root, const fs::path& full) {
  struct stat want;
  if (!root.valid() || ::fstat(root.fd(), &want) != 0) return std::nullopt;
  fs::path p = full;
  if (!p.is_absolute()) {
    std::error_code ec;
    p = fs::absolute(p, ec);
    if (ec) return std::nullopt;
  }
  p = p.lexically_normal();
  std::vector<fs::path> parts(p.begin(), p.end());
  fs::path prefix;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    prefix /= parts[i];
    struct stat st;
    if (::stat(prefix.c_str(), &st) != 0) return std::nullopt;
    if (st.st_dev != want.st_dev || st.st_ino != want.st_ino) continue;
    fs::path rel;
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (!parts[j].empty()) rel /= parts[j];
    }
    return rel;
  }
  return std::nullopt;
}

// A production path relative to the production root: as configured or
// canonical (the cheap, usual case), else through whatever ancestor is the
// production directory itself.
std::optional<fs::path> production_rel(const OperationalDirs& dirs, const fs::path& full) {
  if (auto rel = production_relative(dirs, full)) return rel;
  return relative_to_handle(dirs.production, full);
}

// The full path of a production-relative one, in the form the operator
// configured, which is how reports show it.
fs::path production_full(const OperationalDirs& dirs, const fs::path& rel) {
  const fs::path& base = dirs.production_dir.empty() ? dirs.production_root : dirs.production_dir;
  return rel.empty() ? base : base / rel;
}

// The entries of a directory in byte-wise name order, so that the files a
// run writes and records do not depend on the file system's listing order.
std::expected<std::vector<DirEntry>, std::string> sorted_list(const Dir& dir, const fs::path& rel) {
  auto entries = dir.list(rel);
  if (!entries) return std::unexpected(entries.error());
  std::sort(entries->begin(), entries->end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return std::move(*entries);
}

// ---------------------------------------------------------------------------
// Tree copy within production

Status copy_tree(OperationalDirs& dirs, const fs::path& src_rel, const fs::path& dst_full,
                 const fs::path& dst_rel, FileOpList& ops) {
  if (auto made = dirs.production.create_dirs(dst_rel); !made) {
    return std::unexpected(fmt::format("failed to create dir {}: {}", path_text(dst_full), made.error()));
  }
  auto entries = sorted_list(dirs.production, src_rel);
  if (!entries) return std::unexpected(entries.error());
  for (const auto& e : *entries) {
    const fs::path name(e.name);
    if (e.type == EntryType::Directory) {
      if (auto r = copy_tree(dirs, src_rel / name, dst_full / name, dst_rel / name, ops); !r) return r;
    } else if (e.type == EntryType::File) {
      if (auto r = dirs.production.copy_file(src_rel / name, dirs.production, dst_rel / name); !r) {
        return std::unexpected(
            fmt::format("failed to copy {}: {}", path_text(src_rel / name), r.error()));
      }
      dirs.writes.wrote(Tree::Production, dst_rel / name);
      push_file_op(ops, dst_full / name, std::nullopt, FileOpKind::New);
    } else if (e.type == EntryType::Symlink) {
      // A link is part of the version as it stands: copied as the link,
      // never as what it points to.
      if (auto r = dirs.production.copy_link(src_rel / name, dirs.production, dst_rel / name); !r) {
        return std::unexpected(
            fmt::format("failed to copy {}: {}", path_text(src_rel / name), r.error()));
      }
      push_file_op(ops, dst_full / name, std::nullopt, FileOpKind::New);
    }
    // Special files are no part of a version: they stay behind.
  }
  return {};
}

// ---------------------------------------------------------------------------
// Overlay from staging onto production

struct Overlay {
  OperationalDirs& dirs;
  const VersionedFileRegex& regex;
  FileOpList& ops;
  // What the overlay has laid down (relative to production): a second
  // release of one library in the package does not supersede the first.
  std::set<fs::path> placed = {};
  // Folders of the new version known to exist: each is made once.
  std::set<fs::path> made = {};
  // Whether staging and production share a file system: then each staged
  // file is renamed into the new version instead of copied (the barrier
  // before the record switch puts it on disk either way).
  bool same_fs = false;
};

Status overlay_file(Overlay& o, const fs::path& staged_rel, const std::string& name, const fs::path& dst_full,
                    const fs::path& dst_rel, const std::optional<fs::path>& old) {
  const Dir& prod = o.dirs.production;
  auto counterpart = find_superseded_versions(prod, dst_rel, name, o.regex, &o.placed);
  if (!counterpart) return std::unexpected(counterpart.error());
  // The counterpart always lies in dst_rel itself; only its name varies.
  const fs::path counterpart_name = counterpart->filename();
  const fs::path counterpart_full = dst_full / counterpart_name;

  auto followed = prod.stat(*counterpart, /*follow=*/true);
  // Something that cannot be followed (a link out of the tree) is still
  // something in the way; the type check below refuses it.
  const bool present = followed.has_value() || !is_missing(followed.error());
  if (present) {
    auto st = prod.stat(*counterpart, /*follow=*/false);
    if (!st) return std::unexpected(st.error());
    // A link copied from the current version is replaced as the link.
    if (!S_ISREG(st->st_mode) && !S_ISLNK(st->st_mode)) {
      return std::unexpected(
          fmt::format("versioned-env overlay: non-regular-file at target {}", path_text(counterpart_full)));
    }
    if (auto r = prod.remove_file(*counterpart); !r) {
      return std::unexpected(fmt::format("versioned-env overlay: failed to delete {}: {}",
                                         path_text(counterpart_full), r.error()));
    }
  }
  if (!o.made.contains(dst_rel)) {
    if (auto made = prod.create_dirs(dst_rel); !made) {
      return std::unexpected(fmt::format("versioned-env overlay: failed to create dir {}: {}",
                                         path_text(dst_full), made.error()));
    }
    o.made.insert(dst_rel);
  }
  const fs::path target_rel = dst_rel / name;
  // The listing said regular file; a staged file is used once, so it can
  // move. Only across file systems is it copied.
  auto placed = o.same_fs ? o.dirs.staging.rename(staged_rel, prod, target_rel)
                          : o.dirs.staging.copy_file(staged_rel, prod, target_rel);
  if (!placed) {
    return std::unexpected(
        fmt::format("versioned-env overlay: failed to copy {}: {}", path_text(staged_rel), placed.error()));
  }
  o.placed.insert(target_rel);
  record_placement(o.dirs, staged_rel, target_rel);
  o.dirs.writes.wrote(Tree::Production, target_rel);
  if (present) {
    std::optional<fs::path> original;
    if (old) original = *old / counterpart_name;
    push_file_op(o.ops, dst_full / name, std::move(original), FileOpKind::Replaced);
  } else {
    push_file_op(o.ops, dst_full / name, std::nullopt, FileOpKind::New);
  }
  return {};
}

Status overlay_tree(Overlay& o, const fs::path& src_rel, const fs::path& dst_full, const fs::path& dst_rel,
                    const std::optional<fs::path>& old) {
  auto entries = sorted_list(o.dirs.staging, src_rel);
  if (!entries) return std::unexpected(entries.error());
  for (const auto& e : *entries) {
    const fs::path name(e.name);
    if (e.type == EntryType::File) {
      if (auto r = overlay_file(o, src_rel / name, e.name, dst_full, dst_rel, old); !r) return r;
    } else if (e.type == EntryType::Directory) {
      // A link the new version has from the current one is data of that
      // version: nothing is written through it, inside or out of the tree.
      auto st = o.dirs.production.stat(dst_rel / name, /*follow=*/false);
      if (st && S_ISLNK(st->st_mode)) {
        return std::unexpected(fmt::format("versioned-env overlay: {} is a symbolic link; not written through",
                                           path_text(dst_full / name)));
      }
      std::optional<fs::path> sub_old;
      if (old) sub_old = *old / name;
      if (auto r = overlay_tree(o, src_rel / name, dst_full / name, dst_rel / name, sub_old); !r) return r;
    }
    // A staged link is never applied: the staging walks warn about links.
  }
  return {};
}

// ---------------------------------------------------------------------------
// The record switch

// Writes "current=<version>\n" to `tmp_name` in `env` and syncs it.
Status write_temp_record(const Dir& env, const std::string& tmp_name, const std::string& version) {
  auto fail = [](const std::string& why) {
    return std::unexpected(fmt::format("failed to write temp current.version: {}", why));
  };
  auto fd = env.open_file(tmp_name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!fd) return fail(fd.error());
  const std::string content = fmt::format("current={}\n", version);
  std::string_view rest = content;
  while (!rest.empty()) {
    ssize_t n = ::write(fd->get(), rest.data(), rest.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(io_error_text(errno));
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // The caller's barrier puts it on disk, with the new version's files,
  // before the rename.
  if (::close(fd->release()) < 0 && errno != EINTR) return fail(io_error_text(errno));
  return {};
}

}  // namespace

std::expected<void, std::string> copy_version_tree(const fs::path& src, const fs::path& dst, FileOpList& ops,
                                                   OperationalDirs& dirs) {
  auto src_rel = production_rel(dirs, src);
  if (!src_rel) return escape_error(src);
  auto dst_rel = production_rel(dirs, dst);
  if (!dst_rel) return escape_error(dst);
  // A product whose active version directory is gone gets a new version
  // made of the package's files alone.
  if (auto st = dirs.production.stat(*src_rel, /*follow=*/true); !st) {
    if (is_missing(st.error())) return {};
    return std::unexpected(st.error());
  }
  return copy_tree(dirs, *src_rel, dst, *dst_rel, ops);
}

std::expected<void, std::string> overlay_versioned_env(const fs::path& src, const fs::path& dst,
                                                       const std::optional<fs::path>& old, FileOpList& ops,
                                                       OperationalDirs& dirs) {
  auto src_rel = relative_to_handle(dirs.staging, src);
  if (!src_rel) return escape_error(src);
  auto dst_rel = production_rel(dirs, dst);
  if (!dst_rel) return escape_error(dst);
  auto regex = versioned_file_regex();
  if (!regex) return std::unexpected(regex.error());
  Overlay o{dirs, *regex, ops};
  struct stat staging_st, production_st;
  o.same_fs = ::fstat(dirs.staging.fd(), &staging_st) == 0 && ::fstat(dirs.production.fd(), &production_st) == 0 &&
              staging_st.st_dev == production_st.st_dev;
  return overlay_tree(o, *src_rel, dst, *dst_rel, old);
}

void restore_current_version(const std::optional<fs::path>& snapshot_record, const fs::path& production_record,
                             OperationalDirs& dirs) {
  if (!snapshot_record) return;
  auto warn_failed = [](const std::string& why) {
    log::warn(kTarget, "failed to restore current.version from backup", {{"error", log::Value(why)}});
  };
  auto src_rel = relative_to_handle(dirs.backup, *snapshot_record);
  if (!src_rel) return warn_failed(escape_error(*snapshot_record).error());
  auto dst_rel = production_rel(dirs, production_record);
  if (!dst_rel) return warn_failed(escape_error(production_record).error());

  auto st = dirs.backup.stat(*src_rel, /*follow=*/true);
  if (!st) {
    if (!is_missing(st.error())) return warn_failed(st.error());
    log::warn(kTarget, "backup current.version not found, cannot restore", {{"path", log::path(*snapshot_record)}});
    return;
  }
  auto content = dirs.backup.read_file(*src_rel);
  if (!content) return warn_failed(content.error());
  // Replaced in one step, like the switch itself: the product and the web
  // launcher may read the record at any moment.
  if (auto r = dirs.production.write_file_atomic(*dst_rel, *content, st->st_mode & 07777); !r) {
    return warn_failed(r.error());
  }
}

std::expected<std::optional<PendingSwitch>, std::string> prepare_versioned_env(
    std::string_view dir_name, const fs::path& product_dir, const std::string& current, const fs::path& source,
    const std::optional<fs::path>& snapshot, FileOpList& ops, OperationalDirs& dirs) {
  const fs::path dir_path{std::string(dir_name)};
  const fs::path patch_env = source / dir_path / "env";
  auto source_rel = relative_to_handle(dirs.staging, source);
  if (!source_rel) return escape_error(source);
  const fs::path patch_env_rel = *source_rel / dir_path / "env";
  if (!dirs.staging.stat(patch_env_rel, /*follow=*/true)) {
    return std::unexpected(
        fmt::format("versioned-env: patch env dir does not exist: {}", path_text(patch_env)));
  }

  auto entries = dirs.staging.list(patch_env_rel);
  if (!entries) return std::unexpected(entries.error());
  std::vector<std::string> versions;
  for (const auto& e : *entries) {
    if (e.type == EntryType::Directory) versions.push_back(e.name);
  }
  if (versions.empty()) {
    return std::unexpected(
        fmt::format("versioned-env: no version directory found under {}", path_text(patch_env)));
  }
  if (versions.size() > 1) {
    return std::unexpected(
        fmt::format("versioned-env: multiple version directories found under {}", path_text(patch_env)));
  }
  const std::string new_version = lossy_utf8(versions.front());

  const auto order = compare_versions(new_version, current);
  if (order == std::strong_ordering::equal) {
    log::info(kTarget, "versioned-env: patch version equals current version, skipping env update",
              {{"subdir", log::Value(dir_name)}, {"version", log::Value(current)}});
    return std::nullopt;
  }
  if (order == std::strong_ordering::less) {
    return std::unexpected(
        fmt::format("versioned-env: patch version {} is older than current version {}; downgrade not supported",
                    new_version, current));
  }

  // Every path below is handled relative to production; a product directory
  // that does not lie below it is refused before anything is created.
  auto product_rel = production_rel(dirs, product_dir);
  if (!product_rel) {
    std::error_code ec;
    fs::path canon = fs::canonical(product_dir, ec);
    if (!ec) product_rel = production_rel(dirs, canon);
  }
  if (!product_rel) return std::unexpected(std::string("prefix not found"));

  PendingSwitch sw;
  sw.dir_name = std::string(dir_name);
  sw.current = current;
  sw.new_version = new_version;
  sw.env_rel = *product_rel / "env";
  const fs::path env_full = production_full(dirs, sw.env_rel);
  const fs::path cur_full = env_full / current;
  sw.new_rel = sw.env_rel / new_version;
  const fs::path new_full = env_full / new_version;
  sw.record_full = env_full / kRecordName;
  if (snapshot) sw.backup_record = *snapshot / dir_path / "env" / kRecordName;

  auto there = dirs.production.exists(sw.new_rel);
  if (!there) return std::unexpected(there.error());
  if (*there) {
    return std::unexpected(
        fmt::format("versioned-env: target version directory already exists: {}", path_text(new_full)));
  }

  if (auto r = copy_version_tree(cur_full, new_full, ops, dirs); !r) {
    abandon_switch(sw, dirs);
    return std::unexpected(r.error());
  }
  if (auto r = overlay_versioned_env(patch_env / new_version, new_full, cur_full, ops, dirs); !r) {
    abandon_switch(sw, dirs);
    return std::unexpected(r.error());
  }

  sw.tmp_name = fmt::format("current.version.{}", ::getpid());
  auto env = dirs.production.open_dir(sw.env_rel);
  if (!env) {
    std::string why = fmt::format("failed to open env dir: {}", env.error());
    abandon_switch(sw, dirs);
    return std::unexpected(std::move(why));
  }
  sw.env = std::move(*env);
  if (auto r = write_temp_record(sw.env, sw.tmp_name, new_version); !r) {
    abandon_switch(sw, dirs);
    return std::unexpected(r.error());
  }
  dirs.writes.wrote(Tree::Production, sw.env_rel / sw.tmp_name);
  return sw;
}

std::expected<void, std::string> commit_switch(PendingSwitch& sw, OperationalDirs& dirs) {
  if (auto r = sw.env.rename(sw.tmp_name, sw.env, std::string(kRecordName)); !r) {
    std::string why = fmt::format("failed to rename current.version: {}", r.error());
    abandon_switch(sw, dirs);
    return std::unexpected(std::move(why));
  }
  sw.tmp_name.clear();
  // The switch is made durable by the stage's last barrier.
  dirs.writes.changed_dir(Tree::Production, sw.env_rel);
  log::info(kTarget, "versioned-env update complete",
            {{"subdir", log::Value(sw.dir_name)},
             {"current_version", log::Value(sw.current)},
             {"new_version", log::Value(sw.new_version)}});
  return {};
}

void abandon_switch(PendingSwitch& sw, OperationalDirs& dirs) {
  // The clean-up undoes a half-made switch, so a pending interruption must
  // not refuse it.
  InterruptChecksOff undoing;
  if (!sw.tmp_name.empty()) {
    if (sw.env.valid()) {
      (void)sw.env.remove_file(sw.tmp_name);
    } else {
      (void)dirs.production.remove_file(sw.env_rel / sw.tmp_name);
    }
    sw.tmp_name.clear();
  }
  (void)dirs.production.remove_all(sw.new_rel);
  restore_current_version(sw.backup_record, sw.record_full, dirs);
}

std::expected<void, std::string> update_versioned_env(std::string_view dir_name, const fs::path& product_dir,
                                                      const std::string& current, const fs::path& source,
                                                      const std::optional<fs::path>& snapshot, FileOpList& ops,
                                                      OperationalDirs& dirs) {
  auto sw = prepare_versioned_env(dir_name, product_dir, current, source, snapshot, ops, dirs);
  if (!sw) return std::unexpected(sw.error());
  if (!*sw) return {};
  // The new version folder and the record that will name it are on disk
  // before the record is switched: a crash can never leave a record naming
  // a version that is not all there.
  if (auto r = durability_barrier(barrier_dirs(dirs), dirs.writes); !r) {
    abandon_switch(**sw, dirs);
    return r;
  }
  return commit_switch(**sw, dirs);
}

}  // namespace qvx
