#include "core/backup_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/backup.h"
#include "core/config_merge.h"
#include "core/io_error.h"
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
using Components = std::span<const std::string_view>;

fs::path join(Components comps) {
  fs::path out;
  for (std::string_view c : comps) out /= fs::path(std::string(c));
  return out;
}

// A component that names an entry of its folder by itself.
bool plain_name(std::string_view c) { return c != "." && c != ".." && c != "/"; }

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

// The snapshot's folders, shared by the threads: the snapshot itself made
// on first need, each folder below it made once.
class SnapshotFolders {
 public:
  explicit SnapshotFolders(OperationalDirs& dirs) : dirs_(dirs) {}

  std::expected<const Dir*, std::string> root() {
    std::lock_guard lock(mu_);
    if (!root_ && !root_error_) {
      auto r = dirs_.snapshot->open(dirs_.backup);
      if (r) root_ = *r;
      else root_error_ = r.error();
    }
    if (root_error_) return std::unexpected(*root_error_);
    return root_;
  }

  // Whether this run has made the folder `key` of the snapshot.
  bool made(const std::string& key) { return node(key).made.load(std::memory_order_acquire); }

  // Makes `name` below `parent`, the folder `key` of the snapshot, unless
  // this run has made it already. Counted once per folder, whichever thread
  // comes first: the fault-injection sweep needs a fixed count.
  Status make(const std::string& key, const Dir& parent, const std::string& name) {
    Node& n = node(key);
    std::lock_guard lock(n.mu);
    if (n.made.load(std::memory_order_relaxed)) return {};
    auto r = parent.create_dir_new(name);
    if (!r) return std::unexpected(r.error());
    n.made.store(true, std::memory_order_release);
    return {};
  }

 private:
  struct Node {
    std::mutex mu;
    std::atomic<bool> made{false};
  };

  // A node stays where it is while the map grows.
  Node& node(const std::string& key) {
    std::lock_guard lock(mu_);
    return nodes_.try_emplace(key).first->second;
  }

  OperationalDirs& dirs_;
  std::mutex mu_;
  const Dir* root_ = nullptr;
  std::optional<std::string> root_error_;
  std::unordered_map<std::string, Node> nodes_;
};

// The key of the snapshot folder `comps` (plain names) in SnapshotFolders.
std::string folder_key(Components comps) {
  std::string key;
  for (std::string_view c : comps) {
    if (!key.empty()) key += '/';
    key += c;
  }
  return key;
}

// The folder a worker was at last: its names and its handle (none for a
// folder production does not have).
struct LastFolder {
  std::vector<std::string> names;
  std::optional<Dir> dir;

  bool is(Components comps) const { return std::ranges::equal(names, comps); }
  void set(Components comps, std::optional<Dir> d) {
    names.assign(comps.begin(), comps.end());
    dir = std::move(d);
  }
};

// A worker's way to the production folders of its files. A folder is one
// call away when no component on the way is a link; otherwise it is
// resolved level by level, each level by its name below its parent's handle
// with a final link refused, and a level that way fails from the root with
// links inside followed. The handles of the last walk are kept for the next.
class ProductionChain {
 public:
  explicit ProductionChain(const Dir& production) : production_(production) {}

  // The folder `comps`, resolved as above; none where that fails (a folder
  // production does not have).
  const Dir* open(Components comps) {
    if (comps.empty()) return &production_;
    if (last_.is(comps)) return last_.dir ? &*last_.dir : nullptr;
    if (std::ranges::all_of(comps, plain_name)) {
      // Found without a link, or missing before any link: what the walk
      // would find, for one open instead of one per level (the package's
      // order need not keep neighbouring folders together).
      auto dir = production_.open_dir_without_links(join(comps));
      if (dir || dir.error() == missing_text_) {
        last_.set(comps, dir ? std::optional<Dir>(std::move(*dir)) : std::nullopt);
        return last_.dir ? &*last_.dir : nullptr;
      }
    }
    last_.names.clear();
    return walk(comps);
  }

 private:
  const Dir* walk(Components comps) {
    std::size_t keep = 0;
    while (keep < levels_.size() && keep < comps.size() && levels_[keep].name == comps[keep]) ++keep;
    levels_.resize(keep);
    for (std::size_t i = keep; i < comps.size(); ++i) {
      Level level{std::string(comps[i]), std::nullopt};
      const Level* parent = i == 0 ? nullptr : &levels_[i - 1];
      const Dir* up = parent == nullptr ? &production_ : parent->handle();
      if (parent != nullptr && parent->missing) {
        level.missing = true;
      } else if (up != nullptr && plain_name(comps[i])) {
        auto dir = up->open_dir(level.name, /*follow=*/false);
        if (dir) {
          level.dir = std::move(*dir);
        } else if (dir.error() == missing_text_) {
          // Not in its folder, so not there by any way of naming it.
          level.missing = true;
        } else {
          resolve(level, comps.first(i + 1));
        }
      } else if (up != nullptr) {
        resolve(level, comps.first(i + 1));
      }
      levels_.push_back(std::move(level));
    }
    Level& last = levels_.back();
    if (!last.dir && !last.missing && !last.resolved) resolve(last, comps);
    return last.handle();
  }

  struct Level {
    std::string name;
    std::optional<Dir> dir;
    bool missing = false;   // known not to exist
    bool resolved = false;  // tried by its whole path
    const Dir* handle() const { return dir ? &*dir : nullptr; }
  };

  // A link on the way, a folder that cannot be opened: the whole path is
  // resolved from the production root, as the later stages resolve it (a
  // link that stays inside is followed).
  void resolve(Level& level, Components comps) {
    if (auto dir = production_.open_dir(join(comps))) level.dir = std::move(*dir);
    level.resolved = true;
  }

  const Dir& production_;
  const std::string missing_text_ = io_error_text(ENOENT);
  LastFolder last_;
  std::vector<Level> levels_;
};

// The same for the snapshot, where each folder is made on the way: the
// part this run has made already is opened in one call, each folder below
// it made and opened in turn.
class SnapshotChain {
 public:
  explicit SnapshotChain(SnapshotFolders& folders) : folders_(folders) {}

  std::expected<const Dir*, std::string> open(Components comps) {
    auto root = folders_.root();
    if (!root) return std::unexpected(root.error());
    if (comps.empty()) return *root;
    if (last_.is(comps)) return &*last_.dir;
    if (std::ranges::any_of(comps, [](std::string_view c) { return !plain_name(c); })) {
      // Nothing the listing gives; taken the long way all the same.
      last_.names.clear();
      const fs::path rel = join(comps);
      if (auto r = (*root)->create_dirs(rel); !r) return std::unexpected(r.error());
      auto dir = (*root)->open_dir(rel);
      if (!dir) return std::unexpected(dir.error());
      last_.dir = std::move(*dir);
      return &*last_.dir;
    }
    // Made by this run, so made before any of its subfolders.
    std::size_t made = 0;
    while (made < comps.size() && folders_.made(folder_key(comps.first(made + 1)))) ++made;
    Dir at;
    const Dir* up = *root;
    if (made > 0) {
      auto dir = (*root)->open_dir_without_links(join(comps.first(made)));
      // Not as this run left it: each level by its name, refusing links.
      if (!dir) made = 0;
      else at = std::move(*dir);
      if (dir) up = &at;
    }
    for (std::size_t i = made; i < comps.size(); ++i) {
      std::string name(comps[i]);
      if (auto r = folders_.make(folder_key(comps.first(i + 1)), *up, name); !r) {
        last_.names.clear();
        return std::unexpected(r.error());
      }
      auto dir = up->open_dir(name, /*follow=*/false);
      if (!dir) {
        last_.names.clear();
        return std::unexpected(dir.error());
      }
      at = std::move(*dir);
      up = &at;
    }
    last_.set(comps, std::move(at));
    return &*last_.dir;
  }

 private:
  SnapshotFolders& folders_;
  LastFolder last_;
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
