#include "core/replace.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>

#include "core/config_merge.h"
#include "core/io_error.h"
#include "core/path_safety.h"
#include "core/replace_lookahead.h"
#include "core/staging.h"
#include "core/timestamp.h"
#include "core/version_record.h"
#include "core/versioned_env.h"
#include "core/versioned_names.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "replace";

constexpr std::array<std::string_view, 13> kExcludedExtensions = {
    "conf", "properties", "xml", "json", "yaml", "yml", "toml", "ini", "sql", "txt", "p12", "key", "pem",
};

using Status = std::expected<void, std::string>;

// A staged path relative to the staging root. The driver hands in paths
// below the canonical root; anything else is looked at once more in its
// resolved form. Paths elsewhere are refused: the staging handle is the only
// way this stage touches staged files.
std::expected<fs::path, std::string> staging_rel(const fs::path& src, const OperationalDirs& dirs) {
  auto rel = staging_relative(dirs, src);
  if (!rel) return std::unexpected(rel.error());
  if (*rel) return **rel;
  return std::unexpected(
      fmt::format("refusing to deploy from {}: it lies outside the staging directory", path_text(src)));
}

std::expected<fs::path, std::string> production_rel(const fs::path& dst, const OperationalDirs& dirs) {
  if (auto rel = production_relative(dirs, dst)) return *rel;
  return std::unexpected(
      fmt::format("refusing to replace files in {}: it lies outside the production directory", path_text(dst)));
}

// The snapshot path relative to the backup handle. The handle carries no
// path of its own, so the ancestor of the resolved path that is the very
// directory the handle has open (same device and inode) marks where the
// relative part begins.
std::expected<fs::path, std::string> backup_rel(const fs::path& snap, const OperationalDirs& dirs) {
  auto resolved = resolve_path(snap);
  if (!resolved) return std::unexpected(resolved.error());
  struct stat root {};
  if (::fstat(dirs.backup.fd(), &root) != 0) return std::unexpected(io_error_text(errno));
  for (fs::path p = *resolved;; p = p.parent_path()) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && st.st_dev == root.st_dev && st.st_ino == root.st_ino) {
      return *relative_below(*resolved, p);
    }
    if (p == p.parent_path()) break;
  }
  return std::unexpected(
      fmt::format("refusing to keep replaced files in {}: it lies outside the backup directory", path_text(snap)));
}

std::uint64_t stored_total(const SharedProgress& progress) {
  std::lock_guard lock(progress->mutex);
  return progress->state.progress_total;
}

using replace_detail::FileLook;
using replace_detail::Folder;
using replace_detail::Lookahead;

// What one walk shares with the folders below it. With `ahead` the folders
// are the plan's, looked at by its workers before the walk gets there.
struct Walk {
  OperationalDirs& dirs;
  const VersionedFileRegex& regex;
  FileOpList& ops;
  log::Span& bar;
  std::uint64_t& counter;
  const SharedProgress& progress;
  const StagedChildren* children = nullptr;
  Lookahead* ahead = nullptr;
};

Status remove_replaced(const Folder& at, const fs::path& name, const fs::path& full) {
  if (auto r = at.dst_dir.remove_file(name); !r) {
    return std::unexpected(fmt::format("failed to remove {}: {}", path_text(full), r.error()));
  }
  return {};
}

// The snapshot's folder for `at`, when it exists (`create`: made if not).
std::expected<const Dir*, std::string> snapshot_dir(const Walk& w, Folder& at, bool create) {
  if (!at.snap_rel) return nullptr;
  if (at.snap_dir.valid()) return &at.snap_dir;
  if (!create && at.snap_looked_up) return nullptr;
  at.snap_looked_up = true;
  if (create && !at.snap_rel->empty()) {
    if (auto r = w.dirs.backup.create_dirs(*at.snap_rel); !r) return std::unexpected(r.error());
  }
  auto dir = w.dirs.backup.open_dir(*at.snap_rel);
  if (!dir) {
    if (!create) return nullptr;
    return std::unexpected(dir.error());
  }
  at.snap_dir = std::move(*dir);
  return &at.snap_dir;
}

// What becomes of the production file that a staged file replaces.
enum class OldFile {
  Kept,     // the snapshot holds it (a copy, or a second name of the file itself)
  Moved,    // it was moved into the snapshot; production lacks it until the new file is in
  Dropped,  // no snapshot: it goes for good
};

// Makes sure the snapshot keeps the replaced file `name` before production
// loses it. Normally the backup stage has kept it; else it gets a second name
// in the snapshot (nothing writes to the file in place, so the name keeps
// the old content once the new file is renamed over it), and where the file
// system refuses that, it is moved there.
// `mode` is the entry's (not followed), as just looked at; `in_snapshot`
// whether the snapshot folder held the name when a worker looked (-1: the
// snapshot is looked at here).
std::expected<OldFile, std::string> keep_old(const Walk& w, Folder& at, const fs::path& name, const fs::path& full,
                                             mode_t mode, int in_snapshot) {
  // A folder in the file's place is not set aside: nothing could put a
  // whole folder back, and the staged file is no replacement for it.
  if (S_ISDIR(mode)) {
    return std::unexpected(fmt::format("failed to remove {}: {}", path_text(full), io_error_text(EISDIR)));
  }
  if (!at.snap_rel) return OldFile::Dropped;
  auto snap = snapshot_dir(w, at, /*create=*/false);
  if (!snap) return std::unexpected(snap.error());
  // The copy may be a link saved as a link: its target is of no concern.
  if (*snap != nullptr) {
    const bool held = in_snapshot >= 0 ? in_snapshot == 1 : (*snap)->stat(name, /*follow=*/false).has_value();
    if (held) return OldFile::Kept;
  }
  snap = snapshot_dir(w, at, /*create=*/true);
  if (!snap) return std::unexpected(snap.error());
  w.dirs.writes.changed_dir(Tree::Backup, *at.snap_rel);
  if (S_ISREG(mode) && at.dst_dir.link_file(name, **snap, name)) {
    w.dirs.linked_backups.push_back(at.dst_rel / name);
    return OldFile::Kept;
  }
  if (auto r = at.dst_dir.rename(name, **snap, name); !r) {
    return std::unexpected(fmt::format("failed to move {} to backup: {}", path_text(full), r.error()));
  }
  return OldFile::Moved;
}

Status deploy_file(const Walk& w, Folder& at, const std::string& name, FileLook* look) {
  // A look taken ahead holds unless this walk has since moved or removed a
  // production entry of the name here (an older release it superseded).
  FileLook own;
  if (look == nullptr || !look->known || std::ranges::find(at.superseded, name) != at.superseded.end()) {
    own = replace_detail::look_at(at, name, w.regex);
    look = &own;
  }
  // The record said regular file; the look catches one swapped for a link since.
  if (look->staged_link) {
    log::warn("path_safety", "skipping symlink in staging directory",
              {{"path", log::display(path_text(at.src / fs::path(name)))}});
    return {};
  }
  if (look->excluded) {
    log::info(kTarget, "excluded extension in file replacement, skipping", {{"file", log::path(fs::path(name))}});
    return {};
  }
  if (look->target.empty()) replace_detail::fill_texts(*look, at, name);
  const fs::path n(name);

  // The entry of the same name is what the staged file replaces; only
  // without one is an older release of a versioned name looked for. A link
  // is production data like a file, wherever it points: it is set aside as
  // the link itself, and the rollback brings the link back.
  bool present = look->present;
  mode_t mode = look->mode;
  std::optional<fs::path> older;
  if (!present && look->versioned) {
    std::set<fs::path> placed;
    for (const std::string* p : at.placed) placed.emplace(*p);
    auto found = find_superseded_versions(at.dst_dir, fs::path(), name, w.regex, &placed);
    if (!found) return std::unexpected(found.error());
    if (*found != n) {
      at.superseded.push_back(found->native());
      if (auto st = at.dst_dir.stat(*found, /*follow=*/false)) {
        present = true;
        mode = st->st_mode;
      }
      older = std::move(*found);
    }
  }
  const fs::path& found = older ? *older : n;
  const bool same_name = present && !older;
  // The records' paths: `op` is the Replaced record once made.
  FileOp* op = nullptr;
  OldFile old = OldFile::Dropped;
  if (present) {
    fs::path full = same_name ? std::move(look->original) : at.dst / found;
    auto kept = keep_old(w, at, found, full, mode, same_name ? look->in_snapshot : -1);
    if (!kept) return std::unexpected(kept.error());
    old = *kept;
    // The record goes in before production changes, so that a failure
    // from here on still lets the rollback bring the old file back.
    push_file_op(w.ops, std::move(look->target), std::move(full), FileOpKind::Replaced);
    op = &w.ops.back();
    // With a snapshot the old file went into it, or its copy was there.
    op->snapshot_copy = at.snap_rel.has_value();
  }
  // The staged file is renamed over the production name: there is no
  // moment when production lacks the file (unless it had to be moved).
  // Without a snapshot the old file of that name simply goes under it.
  if (auto r = at.src_dir.rename(n, at.dst_dir, n); !r) {
    return std::unexpected(fmt::format("failed to move {} into production: {}", path_text(n), r.error()));
  }
  // The folder's entries changed: once in the log is enough for the
  // barrier, which syncs each folder once.
  if (!at.noted) {
    w.dirs.writes.changed_dir(Tree::Production, at.dst_rel);
    at.noted = true;
  }
  if (same_name) w.dirs.renamed_over.insert(look->rel.native());
  if (present && !same_name && old != OldFile::Moved) {
    // A superseded release: its name goes once its successor is in.
    if (auto r = remove_replaced(at, found, *op->original); !r) return r;
  }
  at.placed.push_back(&name);
  w.dirs.placed.push_back(PlacedFile{std::move(look->rel), std::move(look->placed_key)});

  ++w.counter;
  set_progress(w.progress, w.counter, stored_total(w.progress));
  const fs::path& target = op != nullptr ? op->path : look->target;
  if (present && !same_name) {
    w.bar.set_message(fmt::format("replaced: {} -> {}", path_text(*op->original), path_text(target)));
  } else {
    // The text made with the look, which saw what decided it.
    w.bar.set_message(std::move(look->message));
  }
  w.bar.set_position(w.counter);

  const bool debug = log::enabled(log::Level::Debug, kTarget);
  if (present) {
    if (debug) log::debug(kTarget, "file replaced", {{"original", log::path(*op->original)}, {"patched", log::path(target)}});
  } else {
    if (debug) log::debug(kTarget, "new file deployed", {{"patched", log::path(target)}});
    push_file_op(w.ops, std::move(look->target), std::nullopt, FileOpKind::New);
  }
  return {};
}

// Readies `f` (below `parent`, or a top folder when none) for its files:
// opens whatever a worker has not, as the walk always has: the staged folder
// first (below its parent as made, a link in its place refused; a top
// folder as configured), with its entries (the record's, else its listing),
// then the production folder (as the production handle resolves its path),
// made with its parents when missing.
Status open_folder(const Walk& w, Folder& f, const Folder* parent) {
  static const std::vector<DirEntry> kNone;
  if (parent != nullptr) replace_detail::derive_paths(f, *parent);
  if (!f.src_dir.valid()) {
    const Dir& from = parent != nullptr ? parent->src_dir : w.dirs.staging;
    const fs::path rel = parent != nullptr ? fs::path(f.name) : f.src_rel;
    const bool follow = parent == nullptr;
    if (w.children != nullptr) {
      auto dir = from.open_dir(rel, follow);
      if (!dir) return std::unexpected(dir.error());
      f.src_dir = std::move(*dir);
      if (f.entries == nullptr) {
        auto it = w.children->find(f.src_rel.native());
        f.entries = it == w.children->end() ? &kNone : &it->second;
      }
    } else {
      auto listed = from.open_dir_listed(rel, follow);
      if (!listed) return std::unexpected(listed.error());
      f.src_dir = std::move(listed->first);
      f.listed = std::move(listed->second);
    }
  }
  if (!f.dst_dir.valid()) {
    // production_folder's steps, telling a folder found from one made.
    auto dst = w.dirs.production.open_dir(f.dst_rel);
    if (dst) {
      // There after all: what the looks took for a missing folder is wrong.
      if (f.dst_missing) f.looks.clear();
    } else if (!f.dst_rel.empty()) {
      if (auto r = w.dirs.production.create_dirs(f.dst_rel); !r) return std::unexpected(r.error());
      dst = w.dirs.production.open_dir(f.dst_rel);
    }
    if (!dst) return std::unexpected(dst.error());
    f.dst_dir = std::move(*dst);
    f.dst_missing = false;
  }
  return {};
}

Status walk(const Walk& w, Folder& at) {
  const auto& entries = at.list();
  // With a plan, the folders below `at` follow it in the walk's order.
  const bool planned = w.ahead != nullptr && at.index != Folder::kNone;
  std::size_t next = planned ? at.index + 1 : 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DirEntry& e = entries[i];
    switch (e.type) {
      case EntryType::File:
        if (auto r = deploy_file(w, at, e.name, at.looks.empty() ? nullptr : &at.looks[i]); !r) return r;
        break;
      case EntryType::Directory: {
        const std::size_t index = next;
        if (planned) next = w.ahead->folders()[index].end;
        if (e.name == "env" && read_current_version(at.dst_dir, fs::path())) {
          // The versioned-environment update owns this folder.
          log::trace(kTarget, "skipping versioned-env subdir in recursive replace",
                     {{"dir", log::path(fs::path(e.name))}});
          break;
        }
        if (log::enabled(log::Level::Trace, kTarget)) {
          log::trace(kTarget, "descending into subdirectory", {{"dir", log::path(fs::path(e.name))}});
        }
        if (planned) {
          Folder& below = w.ahead->enter(index);
          if (auto r = open_folder(w, below, &at); !r) return r;
          if (auto r = walk(w, below); !r) return r;
          w.ahead->leave(index);
        } else {
          Folder below;
          below.name = e.name;
          if (auto r = open_folder(w, below, &at); !r) return r;
          if (auto r = walk(w, below); !r) return r;
        }
        break;
      }
      case EntryType::Symlink:
      case EntryType::Other:
        // Never followed and never deployed: a link in a package could
        // point anywhere on the host.
        break;
    }
  }
  return {};
}

// The top folder of a product as replace_tree resolves it: every path
// relative to the run's handles, or the message that refuses it.
std::expected<replace_detail::TopPaths, std::string> top_paths(const fs::path& src, const fs::path& dst,
                                                                const std::optional<fs::path>& snap,
                                                                const OperationalDirs& dirs) {
  replace_detail::TopPaths top{src, {}, dst, {}, std::nullopt};
  auto src_rel = staging_rel(src, dirs);
  if (!src_rel) return std::unexpected(src_rel.error());
  top.src_rel = std::move(*src_rel);
  auto dst_rel = production_rel(dst, dirs);
  if (!dst_rel) return std::unexpected(dst_rel.error());
  top.dst_rel = std::move(*dst_rel);
  if (snap) {
    auto snap_rel = backup_rel(*snap, dirs);
    if (!snap_rel) return std::unexpected(snap_rel.error());
    top.snap_rel = std::move(*snap_rel);
  }
  return top;
}

}  // namespace

bool excluded_from_replacement(std::string_view file_name) {
  // Invalid bytes become U+FFFD, so they never spell an excluded extension.
  const std::string text = lossy_utf8(file_name);
  const auto dot = text.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  std::string ext = text.substr(dot + 1);
  std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::find(kExcludedExtensions, ext) != kExcludedExtensions.end();
}

std::expected<void, std::string> replace_tree(const fs::path& src, const fs::path& dst,
                                              const std::optional<fs::path>& snap, FileOpList& ops,
                                              log::Span& bar, std::uint64_t& counter,
                                              const SharedProgress& progress, OperationalDirs& dirs,
                                              const StagedChildren* children) {
  auto top = top_paths(src, dst, snap, dirs);
  if (!top) return std::unexpected(top.error());
  auto regex = versioned_file_regex();
  if (!regex) return std::unexpected(regex.error());
  const Walk w{dirs, *regex, ops, bar, counter, progress, children};
  Folder at;
  at.has_paths = true;
  at.placed_prefix = replace_detail::placement_prefix(top->src_rel);
  at.src = std::move(top->src);
  at.src_rel = std::move(top->src_rel);
  at.dst = std::move(top->dst);
  at.dst_rel = std::move(top->dst_rel);
  at.snap_rel = std::move(top->snap_rel);
  if (auto r = open_folder(w, at, nullptr); !r) return r;
  return walk(w, at);
}

StagedChildren staged_children(const OperationalDirs& dirs) {
  StagedChildren out;
  if (!dirs.staging_subdir) return out;
  const std::string& sub = *dirs.staging_subdir;
  for (const StagedEntry& e : dirs.staged_entries) {
    const auto slash = e.rel.rfind('/');
    std::string folder = slash == std::string::npos ? sub : sub + '/' + e.rel.substr(0, slash);
    std::string name = slash == std::string::npos ? e.rel : e.rel.substr(slash + 1);
    out[std::move(folder)].push_back(DirEntry{std::move(name), e.type});
  }
  return out;
}

std::expected<void, std::string> replace_active_files(const UpdaterConfig& config, const SharedProgress& progress,
                                                      log::Span& bar, OperationalDirs& dirs,
                                                      const RootDirs& production_root_dirs, FileOpList& ops) {
  log::info(kTarget, "replacing active production files");
  if (config.dry_run) {
    log::info(kTarget, "[dry-run] file replacement skipped");
    set_progress(progress, 1, 1);
    return {};
  }

  std::error_code ec;
  if (!fs::exists(config.staging_dir, ec)) return std::unexpected("staging directory does not exist");
  // The subfolder this run unpacked into, never another one of the staging
  // directory: an older run's folder holds what that run left behind.
  if (!dirs.staging_subdir || !dirs.staging.stat(*dirs.staging_subdir, /*follow=*/false)) {
    return std::unexpected("no staging subdirectory found");
  }
  const std::optional<fs::path> source = dirs.staging_root / *dirs.staging_subdir;
  // This run's own snapshot, made now if stage 1 had nothing to copy: an
  // older run's folder may hold stale copies at the same paths, and a
  // replaced file must never be dropped in favour of one of them.
  if (!dirs.snapshot) dirs.snapshot.emplace(local_time_folder_name());
  if (auto r = dirs.snapshot->open(dirs.backup); !r) return std::unexpected(r.error());
  const std::optional<fs::path> snapshot = config.backup_dir / dirs.snapshot->name();
  log::debug(kTarget, "using latest staging subdirectory",
             {{"source", log::path(*source)},
              {"backup", snapshot ? log::path(*snapshot) : log::Value("none")}});

  // The total counts everything the package carries below its folders, also
  // what is then excluded or skipped, so the bar can end short of it.
  const fs::path source_rel = source->filename();
  std::uint64_t total = 0;
  if (!dirs.staged_digests.empty()) {
    // The extraction's record of what it wrote: every file below a
    // top-level folder, counted without walking the tree again.
    for (const auto& [rel, digest] : dirs.staged_digests) total += rel.find('/') != std::string::npos ? 1 : 0;
  } else if (auto top = dirs.staging.list(source_rel)) {
    for (const auto& e : *top) {
      if (e.type == EntryType::Directory) total += collect_files(*source / e.name).size();
    }
  }
  bar.set_length(total);
  bar.set_message("File Replacement: copying files...");
  set_progress(progress, 0, total);

  auto entries = dirs.staging.list(source_rel);
  if (!entries) return std::unexpected(entries.error());
  // The product folders this stage updates, each with its version switch
  // when it has a versioned environment.
  struct Product {
    std::string name;
    std::optional<PendingSwitch> pending;
  };
  std::vector<Product> products;
  // A switch not committed when the stage ends early is undone.
  struct Abandon {
    std::vector<Product>& products;
    OperationalDirs& dirs;
    ~Abandon() {
      for (Product& p : products) {
        if (p.pending && !p.pending->tmp_name.empty()) abandon_switch(*p.pending, dirs);
      }
    }
  } abandon{products, dirs};
  for (const auto& e : *entries) {
    const fs::path n(e.name);
    if (e.type != EntryType::Directory) {
      log::debug(kTarget, "ignoring root-level file in patch", {{"file", log::path(n)}});
      continue;
    }
    if (!production_root_dirs.contains(e.name)) {
      // A package cannot create a new product directory.
      log::info(kTarget, "skipping file replacement for absent production root dir", {{"dir", log::path(n)}});
      continue;
    }
    products.push_back(Product{e.name, std::nullopt});
    if (auto current = read_current_version(dirs.production, n)) {
      auto sw = prepare_versioned_env(e.name, dirs.production_dir / n, *current, *source, snapshot, ops, dirs);
      if (!sw) return std::unexpected(sw.error());
      products.back().pending = std::move(*sw);
    }
  }
  // While the barrier runs, workers plan the walk from the extraction's
  // record and start opening the folders and looking at the files ahead of
  // it; every change stays on this thread. A run whose extraction recorded
  // nothing (another stage body) lists each folder as it goes instead.
  std::optional<StagedChildren> children;
  std::optional<VersionedFileRegex> regex;
  std::vector<std::size_t> tops(products.size(), Folder::kNone);
  // Last, so that its threads are joined before what they fill goes.
  std::optional<Lookahead> ahead;
  if (!dirs.staged_entries.empty()) {
    if (auto compiled = versioned_file_regex()) regex.emplace(std::move(*compiled));
  }
  if (regex) {
    // Planned are the products up to the first whose paths are refused:
    // that one and the rest are walked as they come, and fail there.
    std::vector<replace_detail::TopPaths> planned;
    for (const Product& p : products) {
      const fs::path n(p.name);
      const std::optional<fs::path> snap = snapshot ? std::optional<fs::path>(*snapshot / n) : std::nullopt;
      auto top = top_paths(*source / n, dirs.production_dir / n, snap, dirs);
      if (!top) break;
      planned.push_back(std::move(*top));
    }
    // The merged files are renamed over their targets after the barrier:
    // what a worker saw of those names may not hold by then.
    std::unordered_set<std::string> unsafe;
    for (const PendingRename& m : dirs.merged_pending) {
      unsafe.insert(m.leaf);
      unsafe.insert(m.temp);
    }
    ahead.emplace(dirs.staging, dirs.production, dirs.backup, *regex, std::move(unsafe));
    const unsigned threads = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    ahead->begin(threads, [&dirs, &children, &tops, planned = std::move(planned)](std::deque<Folder>& out) mutable {
      children = staged_children(dirs);
      for (std::size_t i = 0; i < planned.size(); ++i) tops[i] = plan_tree(out, std::move(planned[i]), *children);
    });
  } else if (!dirs.staged_entries.empty()) {
    children = staged_children(dirs);
  }
  // One barrier for everything the run will rename into production: the
  // staged files, the merged configuration files beside their targets,
  // every new version folder and the record that will name it. Only then
  // does any name in production point at new content, so a crash can never
  // leave a record naming a version that is not all there, nor a name
  // whose content is not on disk.
  if (auto r = durability_barrier(barrier_dirs(dirs), dirs.writes); !r) return std::unexpected(r.error());
  // The renames' own metadata goes towards the disk while they run, for
  // the last barrier.
  dirs.writes.start_early_writeback(barrier_dirs(dirs));
  if (auto r = commit_merged_files(dirs.merged_pending, dirs); !r) return std::unexpected(r.error());
  if (ahead) ahead->wait_planned();
  // Every deployed file may add a record and its name: room for all of
  // them at once.
  dirs.renamed_over.reserve(dirs.renamed_over.size() + dirs.staged_digests.size());
  dirs.placed.reserve(dirs.placed.size() + dirs.staged_digests.size());
  ops.reserve(ops.size() + dirs.staged_digests.size());
  std::uint64_t counter = 0;
  for (std::size_t i = 0; i < products.size(); ++i) {
    Product& p = products[i];
    const fs::path n(p.name);
    if (p.pending) {
      if (auto r = commit_switch(*p.pending, dirs); !r) return std::unexpected(r.error());
    }
    if (tops[i] != Folder::kNone) {
      const Walk w{dirs, *regex, ops, bar, counter, progress, &*children, &*ahead};
      Folder& top = ahead->enter(tops[i]);
      if (auto r = open_folder(w, top, nullptr); !r) return r;
      if (auto r = walk(w, top); !r) return r;
      ahead->leave(tops[i]);
      continue;
    }
    const std::optional<fs::path> snap = snapshot ? std::optional<fs::path>(*snapshot / n) : std::nullopt;
    if (auto r = replace_tree(*source / n, dirs.production_dir / n, snap, ops, bar, counter, progress, dirs,
                              children ? &*children : nullptr);
        !r) {
      return r;
    }
  }
  if (ahead) ahead->stop();
  // Every name the run renames over is known now: a backup entry that still
  // shares its file with production (a merge that changed nothing) gets a
  // copy of its own, in time for the barrier.
  detach_linked_backups(dirs);

  // Every rename of the run (merge, record switches, replacements) and
  // those copies on disk before the stage counts as done and the report
  // says so.
  if (auto r = durability_barrier(barrier_dirs(dirs), dirs.writes); !r) return std::unexpected(r.error());
  bar.set_position(total);
  const auto replaced = std::ranges::count(ops, FileOpKind::Replaced, &FileOp::kind);
  const auto added = std::ranges::count(ops, FileOpKind::New, &FileOp::kind);
  if (replaced != 0 && added != 0) {
    bar.finish_with_message(fmt::format("File Replacement: {} replaced, {} new", replaced, added));
  } else if (added != 0) {
    bar.finish_with_message(fmt::format("File Replacement: {} new", added));
  } else {
    bar.finish_with_message(fmt::format("File Replacement: {} replaced", replaced));
  }
  log::info(kTarget, "file replacement complete");
  return {};
}

}  // namespace qvx
