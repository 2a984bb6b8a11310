#include "core/backup_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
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
// Each thread takes about this many runs of folders in turn, so that one
// with slow copies does not hold up the end of the stage.
constexpr std::size_t kRunsPerThread = 16;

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
// what a worker then did with its file.
struct Item {
  std::size_t index = 0;
  std::string_view path;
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

  // Makes `name` below `parent`, the folder `key` of the snapshot, unless
  // this run has made it already. Counted once per folder, whichever thread
  // comes first: the fault-injection sweep needs a fixed count.
  Status make(const std::string& key, const Dir& parent, const std::string& name) {
    Node* node;
    {
      std::lock_guard lock(mu_);
      auto& slot = nodes_[key];
      if (!slot) slot = std::make_unique<Node>();
      node = slot.get();
    }
    std::lock_guard lock(node->mu);
    if (node->made) return {};
    auto r = parent.create_dir_new(name);
    if (!r) return std::unexpected(r.error());
    node->made = true;
    return {};
  }

 private:
  struct Node {
    std::mutex mu;
    bool made = false;
  };
  OperationalDirs& dirs_;
  std::mutex mu_;
  const Dir* root_ = nullptr;
  std::optional<std::string> root_error_;
  std::unordered_map<std::string, std::unique_ptr<Node>> nodes_;
};

// The open handles of one folder and its ancestors in production, kept from
// one folder to the next: a folder is opened by its name below its parent's
// handle, a final link refused.
class ProductionChain {
 public:
  explicit ProductionChain(const Dir& production) : production_(production) {}

  // The folder `comps`, as production.open_dir(join(comps)) opens it; none
  // where that fails (a folder production does not have).
  const Dir* open(Components comps) {
    if (comps.empty()) return &production_;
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

 private:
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
  std::vector<Level> levels_;
};

// The same for the snapshot, where each folder is made on the way.
class SnapshotChain {
 public:
  explicit SnapshotChain(SnapshotFolders& folders) : folders_(folders) {}

  std::expected<const Dir*, std::string> open(Components comps) {
    auto root = folders_.root();
    if (!root) return std::unexpected(root.error());
    std::size_t keep = 0;
    while (keep < levels_.size() && keep < comps.size() && levels_[keep].name == comps[keep]) ++keep;
    levels_.resize(keep);
    if (std::ranges::any_of(comps.subspan(keep), [](std::string_view c) { return !plain_name(c); })) {
      // Nothing the listing gives; taken the long way all the same.
      levels_.clear();
      const fs::path rel = join(comps);
      if (auto r = (*root)->create_dirs(rel); !r) return std::unexpected(r.error());
      auto dir = (*root)->open_dir(rel);
      if (!dir) return std::unexpected(dir.error());
      odd_ = std::move(*dir);
      return &odd_;
    }
    for (std::size_t i = keep; i < comps.size(); ++i) {
      const Dir& up = i == 0 ? **root : levels_[i - 1].dir;
      std::string name(comps[i]);
      const std::string key = join(comps.first(i + 1)).native();
      if (auto r = folders_.make(key, up, name); !r) return std::unexpected(r.error());
      auto dir = up.open_dir(name, /*follow=*/false);
      if (!dir) return std::unexpected(dir.error());
      levels_.push_back({std::move(name), std::move(*dir)});
    }
    return comps.empty() ? *root : &levels_.back().dir;
  }

 private:
  struct Level {
    std::string name;
    Dir dir;
  };
  SnapshotFolders& folders_;
  std::vector<Level> levels_;
  Dir odd_;
};

class BackupRun {
 public:
  BackupRun(const RootDirs& roots, OperationalDirs& dirs, const VersionedFileRegex& regex)
      : roots_(roots), dirs_(dirs), regex_(regex), folders_(dirs) {}

  // Decides on the run's thread, in order, what each path needs.
  void plan(const std::vector<std::string>& paths);
  // Does the file work on `threads` threads.
  void work(unsigned threads);
  // Records and logs, in order, what was done; the first error.
  std::expected<std::uint64_t, std::string> gather();

 private:
  const std::optional<std::string>& version_of(const std::string& root);
  Status save_record(const std::string& root);
  void work_on(Item& item, ProductionChain& prod, SnapshotChain& snap);
  void back_up_file(Item& item, ProductionChain& prod, SnapshotChain& snap);

  const RootDirs& roots_;
  OperationalDirs& dirs_;
  const VersionedFileRegex& regex_;
  SnapshotFolders folders_;
  std::map<std::string, std::optional<std::string>> versions_;
  std::vector<Item> items_;
  // The index of the first item a worker saw fail: later items are left.
  std::atomic<std::size_t> first_failure_{std::numeric_limits<std::size_t>::max()};
};

const std::optional<std::string>& BackupRun::version_of(const std::string& root) {
  auto it = versions_.find(root);
  if (it == versions_.end()) it = versions_.emplace(root, read_current_version(dirs_.production, root)).first;
  return it->second;
}

void BackupRun::plan(const std::vector<std::string>& paths) {
  std::set<std::string> absent_roots;
  std::set<std::string> saved_records;
  items_.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    Item& item = items_[i];
    item.index = i;
    item.path = paths[i];
    const auto comps = path_components(paths[i]);
    if (comps.empty()) continue;
    item.root = std::string(comps.front());
    if (!roots_.contains(item.root)) {
      item.absent_root = absent_roots.insert(item.root).second;
      continue;
    }
    if (version_of(item.root)) {
      // A versioned product's env folder is rebuilt from the current version
      // directory, which stays untouched; only the record switches.
      item.env_skip = comps.size() > 1 && comps[1] == "env";
      // Marked at its first path: a record that failed is not tried again.
      item.save_record = saved_records.insert(item.root).second;
      if (item.env_skip) continue;
    }
    // The listing keeps only paths with a parent; a bare root name is no file.
    if (comps.size() < 2) continue;
    item.folder.assign(comps.begin(), comps.end() - 1);
    item.name = std::string(comps.back());
  }
}

void BackupRun::work(unsigned threads) {
  threads = std::max(1u, threads);
  // The files by folder, folders in tree order: a thread then keeps each
  // folder's ancestors open while it goes through them. Items of one folder
  // stay in package order, so a file listed twice is handled in turn.
  std::vector<Item*> order;
  for (Item& item : items_) {
    if (!item.name.empty()) order.push_back(&item);
  }
  std::ranges::stable_sort(order, [](const Item* a, const Item* b) {
    return std::ranges::lexicographical_compare(a->folder, b->folder);
  });
  // Runs of whole folders, taken by the threads one after another.
  const std::size_t run_size = std::max<std::size_t>(1, order.size() / (threads * kRunsPerThread));
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (starts.empty() || (i - starts.back() >= run_size && order[i]->folder != order[i - 1]->folder)) {
      starts.push_back(i);
    }
  }
  const std::size_t runs = starts.size();
  starts.push_back(order.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    ProductionChain prod(dirs_.production);
    SnapshotChain snap(folders_);
    for (std::size_t r; (r = next.fetch_add(1, std::memory_order_relaxed)) < runs;) {
      for (std::size_t i = starts[r]; i < starts[r + 1]; ++i) work_on(*order[i], prod, snap);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min<std::size_t>(threads, runs); ++t) {
    try {
      pool.emplace_back(worker);
    } catch (const std::system_error&) {
      break;
    }
  }
  if (pool.empty()) worker();
  for (auto& t : pool) t.join();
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
}

Status BackupRun::save_record(const std::string& root) {
  auto snap = dirs_.snapshot->open(dirs_.backup);
  if (!snap) return std::unexpected(snap.error());
  if (auto r = backup_current_version(dirs_.production, **snap, root); !r) return r;
  dirs_.writes.wrote(Tree::Backup, fs::path(dirs_.snapshot->name()) / root / "env" / "current.version");
  return {};
}

std::expected<std::uint64_t, std::string> BackupRun::gather() {
  std::optional<std::string> error;
  std::uint64_t backed_up = 0;
  for (const Item& item : items_) {
    if (item.absent_root) {
      log::debug(kTarget, "skipping backup for absent production root dir", {{"dir", lossy_utf8(item.root)}});
    }
    if (item.env_skip) {
      log::debug(kTarget, "skipping env/ path for versioned-env subdir",
                 {{"path", log::path(std::string(item.path))}});
    }
    // Run here, in order, so that it is left out once an earlier path failed.
    if (item.save_record && !error) {
      if (auto r = save_record(item.root)) ++backed_up;
      else error = r.error();
    }
    // Everything a worker did is recorded, also after the first failure:
    // the end of the run must find every entry it made.
    switch (item.outcome) {
      case Item::Outcome::NotRun: continue;
      case Item::Outcome::Absent:
        log::debug(kTarget, "production file not present, skipping backup",
                   {{"path", log::path(std::string(item.path))}});
        continue;
      default: break;
    }
    const fs::path in_backup = fs::path(dirs_.snapshot->name()) / item.counterpart;
    if (item.reached) {
      log::debug(kTarget, "backing up file",
                 {{"src", log::path(item.counterpart)}, {"dst", log::path(item.counterpart)}});
      dirs_.writes.changed_dir(Tree::Backup, in_backup.parent_path());
    }
    if (item.outcome == Item::Outcome::Linked) {
      dirs_.linked_backups.push_back(item.counterpart);
      ++backed_up;
    } else if (item.outcome == Item::Outcome::Copied) {
      dirs_.writes.wrote(Tree::Backup, in_backup);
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

std::expected<std::uint64_t, std::string> back_up_affected_paths(const std::vector<std::string>& paths,
                                                                 const RootDirs& roots, OperationalDirs& dirs,
                                                                 const VersionedFileRegex& regex,
                                                                 unsigned threads) {
  BackupRun run(roots, dirs, regex);
  run.plan(paths);
  run.work(threads);
  return run.gather();
}

}  // namespace qvx
