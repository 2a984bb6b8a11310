#include "core/config_merge.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/config_merge_parts.h"
#include "core/dir_handle.h"
#include "core/durability.h"
#include "core/io_error.h"
#include "core/path_safety.h"
#include "core/prop_patcher.h"
#include "core/timestamp.h"
#include "log/deferred.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

using namespace merge_parts;

// The walk over the extraction's record. The run's thread lists what the
// record holds below the merged folder (no system call), several workers
// merge the files, and the run's thread takes their results in walk order:
// logs what each logged, appends its records and its pending rename. Each
// staged folder is opened once, as is its production counterpart, and both
// handles serve every file of the folder.

// A staged folder of the record that holds files to merge, with its
// production counterpart; opened by the first worker that needs it.
struct Folder {
  std::string rel;  // below the staging subfolder; empty for the subfolder itself
  std::atomic<std::size_t> files_left{0};

  std::mutex mu;
  bool ready = false;  // the rest is filled in
  Dir staged;
  std::string staged_error;  // when `staged` could not be opened
  // Where the counterpart lands once its links are followed, or why it
  // cannot be said.
  std::expected<fs::path, std::string> resolved = std::unexpected(std::string());
  std::optional<fs::path> rel_below_root;  // `resolved` relative to the production root
  // The counterpart, open, when it is a folder the production handle reaches.
  std::shared_ptr<const Dir> production;
  bool exists = false;  // something is at `rel_below_root` (links followed)
};

// One key=value file to merge.
struct Job {
  Folder* folder;
  std::string name;
};

// What one file's merge did, for the run's thread to take over in order.
struct JobResult {
  log::DeferredEvents events;
  std::optional<FileOp> record;
  std::vector<fs::path> backup_writes;  // below the backup handle
  std::optional<std::pair<fs::path, fs::path>> placement;  // staging rel, production rel
  PendingRenames pending;
  std::optional<std::string> error;
};

// An item of the walk, in walk order: an event of the walk itself or a file.
struct Item {
  enum class Kind : std::uint8_t { AbsentRoot, NotKeyValue, File } kind;
  std::string path;  // AbsentRoot: the folder name; NotKeyValue: below the subfolder
  std::string ext;   // NotKeyValue
  std::size_t job = 0;  // File
};

bool is_enoent(const std::string& error) { return error == io_error_text(ENOENT); }

struct TreeMerge {
  const fs::path& src_root;
  const fs::path& production_root;  // as the caller names it
  const fs::path staging_rel_root;  // the subfolder relative to the staging root
  bool dry_run;
  OperationalDirs& dirs;
  std::shared_ptr<const log::Registry> log_to;  // the run's thread's registry
  std::mutex snapshot_mu;

  void open_folder(Folder& f) {
    auto staged = dirs.staging.open_dir(staging_rel_root / f.rel, /*follow=*/false);
    if (staged) {
      f.staged = std::move(*staged);
    } else {
      f.staged_error = staged.error();
    }
    // Real folders all the way: the counterpart is itself below the root.
    auto plain = dirs.production.open_dir_without_links(f.rel);
    if (plain || is_enoent(plain.error())) {
      f.resolved = f.rel.empty() ? dirs.production_root : dirs.production_root / f.rel;
      f.rel_below_root = fs::path(f.rel);
      if (plain) {
        f.production = std::make_shared<const Dir>(std::move(*plain));
        f.exists = true;
      }
      return;
    }
    // A link (or a file) on the way: where the whole path leads.
    f.resolved = resolve_path(f.rel.empty() ? production_root : production_root / f.rel);
    if (!f.resolved) return;
    f.rel_below_root = relative_below(*f.resolved, dirs.production_root);
    if (!f.rel_below_root) return;
    f.exists = dirs.production.stat(*f.rel_below_root, /*follow=*/true).has_value();
    if (auto d = dirs.production.open_dir(*f.rel_below_root)) f.production = std::make_shared<const Dir>(std::move(*d));
  }

  Folder& ready(Folder& f) {
    std::lock_guard lock(f.mu);
    if (!f.ready) {
      open_folder(f);
      f.ready = true;
    }
    return f;
  }

  // The folder's handles are kept only while files of it are still to come
  // (a pending rename keeps its own reference).
  void done_with(Folder& f) {
    if (f.files_left.fetch_sub(1) != 1) return;
    std::lock_guard lock(f.mu);
    f.staged = Dir();
    f.production.reset();
  }

  void run(const Job& job, JobResult& out) {
    log::DeferEvents defer(out.events, log_to);
    Folder& f = ready(*job.folder);
    if (auto r = merge_file(f, job.name, out); !r) out.error = std::move(r.error());
    done_with(f);
  }

  std::expected<void, std::string> merge_file(const Folder& f, const std::string& name, JobResult& out);
  std::expected<void, std::string> merge_existing(const Folder& f, const std::string& name, bool simple,
                                                  const struct stat& target_st, const fs::path& target_rel,
                                                  const fs::path& staged, JobResult& out);
};

std::expected<void, std::string> TreeMerge::merge_file(const Folder& f, const std::string& name, JobResult& out) {
  const fs::path staged = f.rel.empty() ? src_root / name : src_root / f.rel / name;
  if (!f.staged.valid()) return std::unexpected(fmt::format("{}: {}", path_text(staged), f.staged_error));
  struct stat staged_st;
  if (::fstatat(f.staged.fd(), name.c_str(), &staged_st, AT_SYMLINK_NOFOLLOW) < 0) {
    return std::unexpected(fmt::format("{}: {}", path_text(staged), io_error_text(errno)));
  }
  // Made as a file by the extraction, a link since: no configuration of the
  // package, passed over as the replacement passes over one.
  if (S_ISLNK(staged_st.st_mode)) {
    log::warn("path_safety", "skipping symlink in staging directory", {{"path", log::display(path_text(staged))}});
    return {};
  }
  if (!S_ISREG(staged_st.st_mode)) return std::unexpected(fmt::format("{}: not a regular file", path_text(staged)));

  const fs::path target = f.rel.empty() ? production_root / name : production_root / f.rel / name;
  if (!f.resolved) return std::unexpected(f.resolved.error());
  const fs::path& resolved_dir = *f.resolved;
  // The target is its name below the resolved folder unless it is a link
  // (or cannot be looked at): only then is the whole path resolved.
  bool simple = false;
  struct stat target_st {};
  bool target_there = false;
  std::expected<fs::path, std::string> resolved_target = resolved_dir / name;
  if (f.production) {
    if (::fstatat(f.production->fd(), name.c_str(), &target_st, AT_SYMLINK_NOFOLLOW) == 0) {
      simple = !S_ISLNK(target_st.st_mode);
      target_there = simple;
    } else {
      simple = errno == ENOENT;
    }
  }
  if (!simple) resolved_target = resolve_path(target);
  if (!resolved_target) return std::unexpected(resolved_target.error());
  // Below the counterpart is the rule of the walk; below the production
  // root is what the production handle can reach at all.
  auto target_rel = relative_below(*resolved_target, dirs.production_root);
  if (!is_at_or_below(*resolved_target, resolved_dir) || !target_rel || !f.rel_below_root) {
    return std::unexpected(escapes_text(target));
  }
  if (!simple) target_there = dirs.production.stat(*target_rel, /*follow=*/true).has_value();
  if (target_there) return merge_existing(f, name, simple, target_st, *target_rel, staged, out);

  if (!f.exists) {
    log::info(kTarget, "skipping new config file: production dir absent", {{"path", log::path(target)}});
    return {};
  }
  if (dry_run) {
    log::info(kTarget, "[dry-run] would copy new config file", {{"path", log::path(target)}});
    return {};
  }
  const fs::path source_rel = staging_rel_root / f.rel / name;
  // Through a temporary file, so that a failed copy leaves no partial file
  // that no record would account for.
  if (simple && f.production) {
    PendingRenames one;
    if (auto r = copy_into_place(f.staged, name, *f.production, name, DirSync::ByCaller, {}, &one); !r) return r;
    for (PendingRename& p : one) {
      p.dir_rel = *f.rel_below_root;
      p.dir = f.production;
      out.pending.push_back(std::move(p));
    }
  } else {
    if (target_rel->has_parent_path()) {
      if (auto r = dirs.production.create_dirs(target_rel->parent_path()); !r) return r;
    }
    if (auto r = copy_into_place(dirs.staging, source_rel, dirs.production, *target_rel, DirSync::ByCaller, {},
                                 &out.pending);
        !r) {
      return r;
    }
  }
  out.placement.emplace(source_rel, *target_rel);
  log::info(kTarget, "copied new config file to production", {{"path", log::path(target)}});
  // Recorded before its rename: an undo after a failed rename finds the
  // file absent and has nothing to remove.
  out.record = FileOp{target, std::nullopt, FileOpKind::New};
  return {};
}

std::expected<void, std::string> TreeMerge::merge_existing(const Folder& f, const std::string& name, bool simple,
                                                           const struct stat& target_st, const fs::path& target_rel,
                                                           const fs::path& staged, JobResult& out) {
  // Recorded before the merge, so that an undo also covers a merge that
  // failed half-way. The record names the file that is rewritten: behind a
  // link that is the link's target, and the link itself stays as it is.
  if (!dry_run) {
    const fs::path written = production_root / target_rel;
    out.record = FileOp{written, written, FileOpKind::Replaced};
  }
  // The copy is taken only when the file is about to change: a merge that
  // changes nothing, or fails before writing, leaves the target as it was.
  auto keep_old = [&]() -> std::expected<void, std::string> {
    // One at a time: the first one names and makes the snapshot, and two
    // files behind links to one target must not copy it side by side.
    std::lock_guard lock(snapshot_mu);
    if (!dirs.snapshot) dirs.snapshot.emplace(local_time_folder_name());  // as the backup stage names it
    auto kept = dirs.snapshot->preserve(dirs.backup, dirs.production, target_rel);
    if (!kept) return std::unexpected(kept.error());
    if (*kept) out.backup_writes.push_back(fs::path(dirs.snapshot->name()) / target_rel);
    // From here on the copy is what the rollback must put back.
    if (out.record) out.record->snapshot_copy = true;
    return {};
  };
  const PropertyFileNames names{
      (dirs.production_dir.empty() ? dirs.production_root : dirs.production_dir) / target_rel, staged};
  PendingRenames* deferred = dry_run ? nullptr : &out.pending;
  if (!simple) {
    auto source_rel = staging_rel(staged, dirs);
    if (!source_rel) return std::unexpected(source_rel.error());
    return patch_properties(dirs.production, target_rel, dirs.staging, *source_rel, dry_run, keep_old,
                            DirSync::ByCaller, &names, deferred);
  }
  // The target is a file of the open counterpart, looked at just now.
  const std::size_t before = out.pending.size();
  auto r = patch_properties(*f.production, name, f.staged, name, dry_run, keep_old, DirSync::ByCaller, &names,
                            deferred, &target_st);
  for (std::size_t i = before; i < out.pending.size(); ++i) {
    out.pending[i].dir_rel = *f.rel_below_root;
    out.pending[i].dir = f.production;
  }
  return r;
}

// How many files are merged side by side, and how far the workers may run
// ahead of the file whose results the run's thread takes next: what waits
// to be taken over stays small whatever the size of the package.
constexpr unsigned kMergeThreads = 6;
constexpr std::size_t kAhead = 256;
constexpr unsigned kRenameThreads = 4;

unsigned merge_threads() { return std::max(1u, std::min(kMergeThreads, std::thread::hardware_concurrency())); }

// Runs `jobs` on a few threads; `take(i)` is called on this thread for each
// job in order once it is done, and ends the run early by returning false.
// Every job started has finished (and none is started after) when this
// returns; the results of those after the last one taken are left in
// `results` with `finished` set.
void run_in_order(TreeMerge& m, const std::vector<Job>& jobs, std::vector<JobResult>& results,
                  std::vector<char>& finished, const std::function<bool(std::size_t)>& take) {
  std::mutex mu;
  // Workers wait for room in the window, the run's thread for one job: each
  // is woken only for what it waits for, not by every job that ends.
  std::condition_variable room_cv;
  std::condition_variable done_cv;
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t awaited = kNone;  // the job the run's thread waits for
  std::size_t next = 0;   // the next job to start
  std::size_t taken = 0;  // the jobs taken over so far
  bool stop = false;
  auto work = [&] {
    for (;;) {
      std::size_t i;
      {
        std::unique_lock lock(mu);
        room_cv.wait(lock, [&] { return stop || next >= jobs.size() || next < taken + kAhead; });
        if (stop || next >= jobs.size()) return;
        i = next++;
      }
      m.run(jobs[i], results[i]);
      bool wake = false;
      {
        std::lock_guard lock(mu);
        finished[i] = 1;
        wake = awaited == i;
      }
      if (wake) done_cv.notify_one();
    }
  };
  const std::size_t n = std::min<std::size_t>(merge_threads(), jobs.size());
  std::vector<std::thread> pool;
  pool.reserve(n);
  for (std::size_t t = 0; t < n; ++t) pool.emplace_back(work);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    {
      std::unique_lock lock(mu);
      if (finished[i] == 0) {
        awaited = i;
        done_cv.wait(lock, [&] { return finished[i] != 0; });
        awaited = kNone;
      }
    }
    const bool go_on = take(i);
    {
      std::lock_guard lock(mu);
      taken = i + 1;
      if (!go_on) stop = true;
    }
    // One more job fits in the window; a stop is for every worker.
    if (go_on) {
      room_cv.notify_one();
    } else {
      room_cv.notify_all();
      break;
    }
  }
  for (auto& t : pool) t.join();
}

}  // namespace

std::expected<void, std::string> merge_config_tree(const fs::path& src_root, const fs::path& dir,
                                                   const fs::path& production_dir, bool dry_run,
                                                   const RootDirs& production_root_dirs, FileOpList& ops,
                                                   OperationalDirs& dirs, PendingRenames* deferred) {
  // The record lists what the extraction made below its subfolder, which
  // must be `src_root`.
  auto root_rel = staging_rel(src_root, dirs);
  if (!root_rel) return std::unexpected(root_rel.error());
  if (!dirs.staging_subdir || root_rel->native() != *dirs.staging_subdir) {
    return std::unexpected(fmt::format("{}: not the staging folder the extraction recorded", path_text(src_root)));
  }
  auto below = relative_below(dir, src_root);
  if (!below) return std::unexpected(fmt::format("{}: path leads outside its directory", path_text(dir)));
  const std::string walked = below->native();

  // The walk itself, from the record: which files to merge and what the
  // walk says on the way, in the record's order.
  std::vector<Item> items;
  std::vector<Job> jobs;
  std::unordered_map<std::string, std::unique_ptr<Folder>> folders;
  std::unordered_set<std::string> skipped_roots;
  for (const StagedEntry& e : dirs.staged_entries) {
    const std::string& rel = e.rel;
    if (!walked.empty() && !(rel.starts_with(walked) && rel.size() > walked.size() && rel[walked.size()] == '/')) {
      continue;
    }
    const auto slash = rel.find('/');
    const std::string top = rel.substr(0, slash);
    if (slash != std::string::npos && skipped_roots.contains(top)) continue;
    if (e.type == EntryType::Directory) {
      if (slash == std::string::npos && !production_root_dirs.contains(rel)) {
        skipped_roots.insert(rel);
        items.push_back(Item{Item::Kind::AbsentRoot, rel, {}});
      }
      continue;
    }
    if (e.type != EntryType::File) continue;
    const auto last = rel.rfind('/');
    std::string name = last == std::string::npos ? rel : rel.substr(last + 1);
    auto ext = extension_of(name);
    if (!ext) continue;
    if (is_never_merged_ext(*ext)) {
      items.push_back(Item{Item::Kind::NotKeyValue, rel, *ext});
    } else if (is_key_value_ext(*ext)) {
      std::string folder_rel = last == std::string::npos ? std::string() : rel.substr(0, last);
      auto& folder = folders[folder_rel];
      if (!folder) {
        folder = std::make_unique<Folder>();
        folder->rel = std::move(folder_rel);
      }
      folder->files_left.fetch_add(1, std::memory_order_relaxed);
      items.push_back(Item{Item::Kind::File, {}, {}, jobs.size()});
      jobs.push_back(Job{folder.get(), std::move(name)});
    }
  }

  TreeMerge m{src_root, production_dir, *root_rel, dry_run, dirs, log::current_registry(), {}};
  std::vector<JobResult> results(jobs.size());
  std::vector<char> finished(jobs.size(), 0);
  PendingRenames pending;
  std::expected<void, std::string> walk_result;
  std::size_t item = 0;
  std::size_t last_taken = 0;  // jobs before it are taken over
  auto take_over = [&](JobResult& r, bool with_events) {
    if (with_events) r.events.emit();
    if (r.record) ops.push_back(std::move(*r.record));
    for (fs::path& w : r.backup_writes) dirs.writes.wrote(Tree::Backup, std::move(w));
    if (r.placement) record_placement(dirs, r.placement->first, r.placement->second);
    for (PendingRename& p : r.pending) pending.push_back(std::move(p));
    r = JobResult();
  };
  // The walk's own events up to the next file, then that file's results.
  auto emit_up_to_job = [&](std::optional<std::size_t> job) {
    for (; item < items.size(); ++item) {
      const Item& it = items[item];
      if (it.kind == Item::Kind::File && job && it.job == *job) return;
      if (it.kind == Item::Kind::AbsentRoot) {
        log::info(kTarget, "skipping config merge for absent production root dir", {{"dir", log::path(it.path)}});
      } else if (it.kind == Item::Kind::NotKeyValue) {
        log::info(kTarget, "config merge skipped (not key=value format)",
                  {{"path", log::path(src_root / it.path)}, {"ext", log::display(it.ext)}});
      }
    }
  };
  run_in_order(m, jobs, results, finished, [&](std::size_t i) {
    emit_up_to_job(i);
    ++item;
    last_taken = i + 1;
    const bool failed = results[i].error.has_value();
    if (failed) walk_result = std::unexpected(std::move(*results[i].error));
    take_over(results[i], true);
    return !failed;
  });
  if (walk_result) {
    emit_up_to_job(std::nullopt);
  } else {
    // Work done after the failing file is still on record, for the undo and
    // the barrier's fallback; it is not reported.
    for (std::size_t i = last_taken; i < jobs.size(); ++i) {
      if (finished[i]) take_over(results[i], false);
    }
  }
  folders.clear();
  if (dry_run) return walk_result;
  if (!walk_result) {
    abandon_pending_renames(dirs.production, pending);
    return walk_result;
  }
  for (const PendingRename& p : pending) dirs.writes.wrote(Tree::Production, p.dir_rel / p.temp);
  if (deferred != nullptr) {
    deferred->insert(deferred->end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    return {};
  }
  // One barrier for everything the run has written so far: the backup's
  // copies, the staged files, the merged files beside their targets. Only
  // then does any name in production point at new content.
  if (auto r = durability_barrier(barrier_dirs(dirs), dirs.writes); !r) {
    abandon_pending_renames(dirs.production, pending);
    return r;
  }
  auto result = commit_merged_files(pending, dirs);
  // What could not be renamed any more leaves no temporary file behind.
  abandon_pending_renames(dirs.production, pending);
  return result;
}

std::expected<void, std::string> commit_merged_files(PendingRenames& pending, OperationalDirs& dirs) {
  for (const PendingRename& p : pending) dirs.writes.changed_dir(Tree::Production, p.dir_rel);
  PendingRenames committed;
  auto result = commit_pending_renames(dirs.production, pending, kRenameThreads, &committed);
  // The names renamed over hold new files; their old files are the
  // snapshot's alone from now on.
  for (const PendingRename& p : committed) dirs.renamed_over.insert((p.dir_rel / p.leaf).native());
  return result;
}

}  // namespace qvx
