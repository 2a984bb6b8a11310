#include "core/backup_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/backup.h"
#include "core/backup_folders.h"
#include "core/config_merge.h"
#include "core/replace.h"
#include "core/version_record.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "backup";
// Files are handed to a worker this many at a time (the rest at the end),
// and at most this many wait in its queue.
constexpr std::size_t kHandOver = 32;
constexpr std::size_t kLaneCapacity = 512;

using Status = std::expected<void, std::string>;
using backup_folders::folder_key;
using backup_folders::join;
using backup_folders::ProductionChain;
using backup_folders::SnapshotChain;
using backup_folders::SnapshotFolders;

// One listed path: what the run's thread decided for it, in order, and
// what a worker then did with its file. Never moved once made: `folder`
// points into `path`.
struct Item {
  std::size_t index = 0;
  std::string path;
  std::string root;
  bool absent_root = false;  // the first path of a root production lacks
  bool env_skip = false;     // below env/ of a versioned product
  bool save_record = false;  // the first path of a versioned product
  // The file's folder and name, when there is a file to back up.
  std::vector<std::string_view> folder;
  std::string name;

  enum class Outcome : std::uint8_t { NotRun, Absent, Linked, Copied, Failed };
  Outcome outcome = Outcome::NotRun;
  bool reached = false;  // its snapshot folder was there (logged, recorded as changed)
  fs::path counterpart;  // below the production directory
  // The folder and (for a copy) the file below the backup directory, for the
  // records; made by the worker, so that the run's thread only files them.
  fs::path in_backup_dir;
  fs::path in_backup;
  std::string error;
};

class BackupRun {
 public:
  BackupRun(const RootDirs& roots, OperationalDirs& dirs, const VersionedFileRegex& regex, unsigned threads)
      : roots_(roots), dirs_(dirs), regex_(regex), folders_(dirs), threads_(std::max(1u, threads)) {}
  ~BackupRun() { stop(); }

  // Decides on the run's thread, in order, what the path needs, and hands
  // its file to a worker.
  void add(std::string path);
  // Waits for the workers; records and logs, in order, what was done.
  std::expected<std::uint64_t, std::string> finish();
  // Drops the work not started, waits for the rest, records what was made.
  void abandon();

 private:
  // One worker and the files handed to it, in the order they were handed.
  struct Lane {
    std::mutex mu;
    std::condition_variable has_work;
    std::condition_variable has_room;
    std::vector<Item*> queue;  // handed over, not yet taken by the worker
    bool closed = false;
    std::vector<Item*> outbox;  // the run's thread's alone: not yet handed over
    // Handed out (outbox or queue or being worked on) and not yet done.
    std::atomic<std::size_t> pending{0};
    std::thread thread;
  };

  void plan(Item& item);
  void dispatch(Item& item);
  void start_lanes();
  void flush(Lane& lane);
  void serve(Lane& lane);
  // Hands over what is left (unless abandoned), lets the workers run out
  // and joins them.
  void stop();
  // Files the records of what was done, in order; with `complete`, also the
  // events and the version records, and the count or the first error.
  std::expected<std::uint64_t, std::string> gather(bool complete);

  const std::optional<std::string>& version_of(const std::string& root);
  Status save_record(const std::string& root);
  void work_on(Item& item, ProductionChain& prod, SnapshotChain& snap);
  void back_up_file(Item& item, ProductionChain& prod, SnapshotChain& snap);

  const RootDirs& roots_;
  OperationalDirs& dirs_;
  const VersionedFileRegex& regex_;
  SnapshotFolders folders_;
  const unsigned threads_;
  std::map<std::string, std::optional<std::string>> versions_;
  std::set<std::string> absent_roots_;
  std::set<std::string> saved_records_;
  // Every path listed so far, in order; a deque keeps each where it is.
  std::deque<Item> items_;

  std::vector<std::unique_ptr<Lane>> lanes_;
  bool started_ = false;
  // No worker could be started: the files are handled on the run's thread.
  std::optional<ProductionChain> own_prod_;
  std::optional<SnapshotChain> own_snap_;
  // The lane of each folder seen (by the hash of its path: two folders that
  // share one only share a worker), so that a folder's files stay in order
  // on one worker.
  std::unordered_map<std::size_t, std::size_t> lane_of_;

  // The index of the first item a worker saw fail: later items are left.
  std::atomic<std::size_t> first_failure_{std::numeric_limits<std::size_t>::max()};
  std::atomic<bool> abandoned_{false};
};

const std::optional<std::string>& BackupRun::version_of(const std::string& root) {
  auto it = versions_.find(root);
  if (it == versions_.end()) it = versions_.emplace(root, read_current_version(dirs_.production, root)).first;
  return it->second;
}

void BackupRun::add(std::string path) {
  Item& item = items_.emplace_back();
  item.index = items_.size() - 1;
  item.path = std::move(path);
  plan(item);
  // Sequentially the stage would have ended before a path after a failure.
  if (item.name.empty() || item.index > first_failure_.load(std::memory_order_relaxed)) return;
  dispatch(item);
}

void BackupRun::plan(Item& item) {
  const auto comps = path_components(item.path);
  if (comps.empty()) return;
  item.root = std::string(comps.front());
  if (!roots_.contains(item.root)) {
    item.absent_root = absent_roots_.insert(item.root).second;
    return;
  }
  if (version_of(item.root)) {
    // A versioned product's env folder is rebuilt from the current version
    // directory, which stays untouched; only the record switches.
    item.env_skip = comps.size() > 1 && comps[1] == "env";
    // Marked at its first path: a record that failed is not tried again.
    item.save_record = saved_records_.insert(item.root).second;
    if (item.env_skip) return;
  }
  // The listing keeps only paths with a parent; a bare root name is no file.
  if (comps.size() < 2) return;
  item.folder.assign(comps.begin(), comps.end() - 1);
  item.name = std::string(comps.back());
}

void BackupRun::start_lanes() {
  started_ = true;
  for (unsigned t = 0; t < threads_; ++t) {
    auto lane = std::make_unique<Lane>();
    try {
      lane->thread = std::thread([this, l = lane.get()] { serve(*l); });
    } catch (const std::system_error&) {
      break;
    }
    lanes_.push_back(std::move(lane));
  }
  if (lanes_.empty()) {
    own_prod_.emplace(dirs_.production);
    own_snap_.emplace(folders_);
  }
}

void BackupRun::dispatch(Item& item) {
  if (!started_) start_lanes();
  if (lanes_.empty()) {
    work_on(item, *own_prod_, *own_snap_);
    return;
  }
  auto [it, fresh] = lane_of_.try_emplace(std::hash<std::string>{}(folder_key(item.folder)), 0);
  if (fresh) {
    // A new folder goes to the worker with the least left to do.
    for (std::size_t l = 1; l < lanes_.size(); ++l) {
      if (lanes_[l]->pending.load(std::memory_order_relaxed) <
          lanes_[it->second]->pending.load(std::memory_order_relaxed)) {
        it->second = l;
      }
    }
  }
  Lane& lane = *lanes_[it->second];
  lane.pending.fetch_add(1, std::memory_order_relaxed);
  lane.outbox.push_back(&item);
  if (lane.outbox.size() >= kHandOver) flush(lane);
}

void BackupRun::flush(Lane& lane) {
  if (lane.outbox.empty()) return;
  bool was_empty;
  {
    std::unique_lock lock(lane.mu);
    // Bounded: a worker held up by large copies holds up the listing, not
    // the memory.
    lane.has_room.wait(lock, [&] { return lane.queue.size() < kLaneCapacity; });
    was_empty = lane.queue.empty();
    lane.queue.insert(lane.queue.end(), lane.outbox.begin(), lane.outbox.end());
  }
  lane.outbox.clear();
  // The worker waits only on an empty queue.
  if (was_empty) lane.has_work.notify_one();
}

void BackupRun::serve(Lane& lane) {
  // Each worker keeps the handles of the folders it went through last.
  ProductionChain prod(dirs_.production);
  SnapshotChain snap(folders_);
  std::vector<Item*> batch;
  for (;;) {
    {
      std::unique_lock lock(lane.mu);
      lane.has_work.wait(lock, [&] { return !lane.queue.empty() || lane.closed; });
      if (lane.queue.empty()) return;
      batch.swap(lane.queue);
    }
    lane.has_room.notify_one();
    for (Item* item : batch) {
      if (!abandoned_.load(std::memory_order_relaxed)) work_on(*item, prod, snap);
      lane.pending.fetch_sub(1, std::memory_order_relaxed);
    }
    batch.clear();
  }
}

void BackupRun::stop() {
  for (auto& lane : lanes_) {
    if (!abandoned_.load(std::memory_order_relaxed)) flush(*lane);
    {
      std::lock_guard lock(lane->mu);
      lane->closed = true;
    }
    lane->has_work.notify_one();
  }
  for (auto& lane : lanes_) {
    if (lane->thread.joinable()) lane->thread.join();
  }
}

std::expected<std::uint64_t, std::string> BackupRun::finish() {
  stop();
  return gather(/*complete=*/true);
}

void BackupRun::abandon() {
  abandoned_.store(true, std::memory_order_relaxed);
  stop();
  (void)gather(/*complete=*/false);
}

void BackupRun::work_on(Item& item, ProductionChain& prod, SnapshotChain& snap) {
  // Sequentially the stage would have ended before this path. Every path
  // before the first failure is still handled, in whatever order the
  // threads reach them, so the first failure found at the end is the one
  // the paths one after another would have met.
  if (item.index > first_failure_.load(std::memory_order_relaxed)) return;
  back_up_file(item, prod, snap);
  if (item.outcome != Item::Outcome::Failed) return;
  std::size_t seen = first_failure_.load(std::memory_order_relaxed);
  while (item.index < seen && !first_failure_.compare_exchange_weak(seen, item.index)) {
  }
}

void BackupRun::back_up_file(Item& item, ProductionChain& prod, SnapshotChain& snap) {
  const Dir* folder = prod.open(item.folder);
  item.outcome = Item::Outcome::Absent;
  // A folder production does not have holds nothing to back up.
  if (folder == nullptr) return;
  // A link is an entry of production like a file, wherever it points.
  fs::path found = item.name;
  auto st = folder->stat(found, /*follow=*/false);
  if (!st) {
    auto other = find_superseded_versions(*folder, fs::path(), item.name, regex_);
    if (!other) {
      item.outcome = Item::Outcome::Failed;
      item.error = other.error();
      return;
    }
    if (*other == found) return;
    found = std::move(*other);
    st = folder->stat(found, /*follow=*/false);
    if (!st) return;
  }
  // Saved under the superseded file's own name, where the rollback and the
  // replacement stage look for it.
  item.counterpart = join(item.folder) / found;
  item.in_backup_dir = fs::path(dirs_.snapshot->name()) / join(item.folder);
  auto target = snap.open(item.folder);
  if (!target) {
    item.outcome = Item::Outcome::Failed;
    item.error = target.error();
    return;
  }
  item.reached = true;
  // A file that the replacement or the merge will rename a new file over is
  // kept as a second name of itself: nothing writes to it in place, so once
  // the new file has its name the snapshot's name still holds the old
  // content, and no data is copied. A file the run leaves as it is gets a
  // copy of its own when the run ends (detach_linked_backups). Elsewhere (a
  // file neither stage rewrites, another file system, the kernel's link
  // protections) it is a copy.
  if (S_ISREG(st->st_mode) && (!excluded_from_replacement(item.name) || is_merged_config_name(item.name)) &&
      folder->link_file(found, **target, found)) {
    item.outcome = Item::Outcome::Linked;
    return;
  }
  // A link is saved as the link: what it points to is not this file, and a
  // rollback must bring back the link itself.
  auto r = S_ISLNK(st->st_mode) ? folder->copy_link(found, **target, found)
                                : folder->copy_file(found, **target, found);
  if (!r) {
    // Named as production names it, not by its name in the folder.
    item.outcome = Item::Outcome::Failed;
    item.error = fmt::format("copy {}: {}", path_text(item.counterpart), r.error());
    return;
  }
  item.outcome = Item::Outcome::Copied;
  item.in_backup = item.in_backup_dir / found;
}

Status BackupRun::save_record(const std::string& root) {
  auto snap = dirs_.snapshot->open(dirs_.backup);
  if (!snap) return std::unexpected(snap.error());
  if (auto r = backup_current_version(dirs_.production, **snap, root); !r) return r;
  dirs_.writes.wrote(Tree::Backup, fs::path(dirs_.snapshot->name()) / root / "env" / "current.version");
  return {};
}

std::expected<std::uint64_t, std::string> BackupRun::gather(bool complete) {
  // The fields of a debug event cost more than the event that no layer
  // takes; asked once.
  const bool debug = complete && log::enabled(log::Level::Debug, kTarget);
  std::optional<std::string> error;
  std::uint64_t backed_up = 0;
  for (Item& item : items_) {
    if (debug && item.absent_root) {
      log::debug(kTarget, "skipping backup for absent production root dir", {{"dir", lossy_utf8(item.root)}});
    }
    if (debug && item.env_skip) {
      log::debug(kTarget, "skipping env/ path for versioned-env subdir", {{"path", log::path(item.path)}});
    }
    // Run here, in order, so that it is left out once an earlier path failed.
    if (complete && item.save_record && !error) {
      if (auto r = save_record(item.root)) ++backed_up;
      else error = r.error();
    }
    // Everything a worker did is recorded, also after the first failure:
    // the end of the run must find every entry it made.
    switch (item.outcome) {
      case Item::Outcome::NotRun: continue;
      case Item::Outcome::Absent:
        if (debug) {
          log::debug(kTarget, "production file not present, skipping backup", {{"path", log::path(item.path)}});
        }
        continue;
      default: break;
    }
    if (item.reached) {
      if (debug) {
        log::debug(kTarget, "backing up file",
                   {{"src", log::path(item.counterpart)}, {"dst", log::path(item.counterpart)}});
      }
      dirs_.writes.changed_dir(Tree::Backup, std::move(item.in_backup_dir));
    }
    if (item.outcome == Item::Outcome::Linked) {
      dirs_.linked_backups.push_back(std::move(item.counterpart));
      ++backed_up;
    } else if (item.outcome == Item::Outcome::Copied) {
      dirs_.writes.wrote(Tree::Backup, std::move(item.in_backup));
      ++backed_up;
    } else if (!error) {
      error = item.error;
    }
  }
  if (error) return std::unexpected(*error);
  return backed_up;
}

}  // namespace

std::vector<std::string_view> path_components(std::string_view path) {
  std::vector<std::string_view> out;
  if (path.starts_with('/')) out.push_back("/");
  std::size_t i = 0;
  while (i < path.size()) {
    std::size_t slash = path.find('/', i);
    std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    std::string_view piece = path.substr(i, end - i);
    i = end + 1;
    if (piece.empty()) continue;
    if (piece == "." && !out.empty()) continue;
    out.push_back(piece);
  }
  return out;
}

struct AffectedPathBackup::Impl {
  BackupRun run;
};

AffectedPathBackup::AffectedPathBackup(const RootDirs& roots, OperationalDirs& dirs,
                                       const VersionedFileRegex& regex, unsigned threads)
    : impl_(new Impl{BackupRun(roots, dirs, regex, threads)}) {}

AffectedPathBackup::~AffectedPathBackup() = default;

void AffectedPathBackup::add(std::string path) { impl_->run.add(std::move(path)); }

std::expected<std::uint64_t, std::string> AffectedPathBackup::finish() { return impl_->run.finish(); }

void AffectedPathBackup::abandon() { impl_->run.abandon(); }

}  // namespace qvx
