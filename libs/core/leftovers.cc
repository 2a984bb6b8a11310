#include "core/leftovers.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "engine";
// Listing folders is all system calls and scales with threads. The walk
// runs beside the checksum, which needs one processor of its own; on this
// kind of machine 14 threads end the walk about when the checksum ends.
unsigned sweep_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 14u); }

// What the walk found, reported afterwards on the caller's thread.
struct Finding {
  enum Kind { Removed, NotRemoved, NotListed, Found } kind;
  fs::path rel;
  std::string error;
  // Found: the folder it lies in, and its name there.
  std::shared_ptr<const Dir> dir = {};
  std::string name = {};
};

using Identity = std::pair<dev_t, ino_t>;

// One walk over the production tree on a few threads: a queue of folders,
// each listed with the one open that also keeps it for its subfolders. The
// listing's entry types decide everything, so a tree of many thousand
// folders costs one open and one listing per folder and no status call per
// file.
class Sweep {
 public:
  // `look_only`: removes nothing and reports each leftover as Found.
  Sweep(bool dry_run, std::vector<Identity> skip, bool look_only = false)
      : dry_run_(dry_run), look_only_(look_only), skip_(std::move(skip)) {}

  // Ends the walk early: folders not yet listed are left out.
  void stop() { stop_.store(true, std::memory_order_relaxed); }

  // The listing inode numbers of the folders the walk entered.
  const std::vector<ino_t>& entered() const { return entered_; }

  std::vector<Finding> run(const Dir& production) {
    // A folder to skip on the production's own file system is known by the
    // inode number its listing gives, so the others need no status call;
    // one on another file system (mounted below) has a listing number of
    // the folder it covers, so then every folder is looked at.
    struct stat st;
    by_listing_ = ::fstat(production.fd(), &st) == 0 &&
                  std::ranges::all_of(skip_, [&](const auto& id) { return id.first == st.st_dev; });
    auto root = production.list();
    if (!root) {
      findings_.push_back({Finding::NotListed, fs::path(), root.error()});
      return std::move(findings_);
    }
    // The production handle outlives the walk; the shared pointer only
    // lends it to the folders below it.
    walk(std::shared_ptr<const Dir>(&production, [](const Dir*) {}), fs::path(), *root);
    std::vector<std::thread> pool;
    for (unsigned t = 0, n = sweep_threads(); t < n; ++t) {
      try {
        pool.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    if (pool.empty()) work();
    for (auto& t : pool) t.join();
    std::sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) { return a.rel < b.rel; });
    return std::move(findings_);
  }

 private:
  // A folder still to visit: its name below an open parent, shared by its
  // siblings. The queue is taken from its end (depth first), so the open
  // handles stay about the tree's depth times the threads, however wide a
  // folder is.
  struct Pending {
    std::shared_ptr<const Dir> parent;
    DirEntry entry;
    fs::path rel;
  };

  bool skipped(const DirEntry& e, const Dir& dir) const {
    if (skip_.empty()) return false;
    if (by_listing_ && std::ranges::none_of(skip_, [&](const auto& id) { return id.second == e.ino; })) return false;
    struct stat st;
    if (::fstat(dir.fd(), &st) != 0) return false;
    return std::ranges::find(skip_, std::pair(st.st_dev, st.st_ino)) != skip_.end();
  }

  void found(Finding f) {
    std::lock_guard lock(mu_);
    findings_.push_back(std::move(f));
  }

  // Handles the files of one listed folder and queues its subfolders, all
  // under one lock and one wake-up.
  void walk(std::shared_ptr<const Dir> dir, const fs::path& rel, const std::vector<DirEntry>& entries) {
    std::vector<Pending> below;
    for (const auto& e : entries) {
      if (e.type == EntryType::Directory) {
        below.push_back(Pending{dir, e, rel / e.name});
      } else if (e.type == EntryType::File && is_temp_file_name(e.name)) {
        if (look_only_) {
          found({Finding::Found, rel / e.name, {}, dir, e.name});
        } else if (dry_run_) {
          found({Finding::Removed, rel / e.name, {}});
        } else if (auto r = dir->remove_file(e.name); !r) {
          // unlinkat on the name: a link put in the file's place since the
          // listing would go itself, never what it points to.
          found({Finding::NotRemoved, rel / e.name, r.error()});
        } else {
          found({Finding::Removed, rel / e.name, {}});
        }
      }
    }
    if (below.empty()) return;
    std::lock_guard lock(mu_);
    for (Pending& p : below) queue_.push_back(std::move(p));
    if (below.size() == 1) {
      ready_.notify_one();
    } else {
      ready_.notify_all();
    }
  }

  void visit(Pending p) {
    if (stop_.load(std::memory_order_relaxed)) return;
    if (look_only_) {
      std::lock_guard lock(mu_);
      entered_.push_back(p.entry.ino);
    }
    // Listed as a folder; should a link have taken its place since, the
    // open refuses it rather than walking wherever it points.
    auto sub = p.parent->open_dir_listed(p.entry.name, /*follow=*/false);
    p.parent.reset();
    if (!sub) {
      found({Finding::NotListed, p.rel, sub.error()});
      return;
    }
    if (skipped(p.entry, sub->first)) return;
    walk(std::make_shared<const Dir>(std::move(sub->first)), p.rel, sub->second);
  }

  void work() {
    for (;;) {
      Pending p;
      {
        std::unique_lock lock(mu_);
        ready_.wait(lock, [&] { return !queue_.empty() || busy_ == 0; });
        if (queue_.empty()) {
          ready_.notify_all();
          return;
        }
        p = std::move(queue_.back());
        queue_.pop_back();
        ++busy_;
      }
      visit(std::move(p));
      std::lock_guard lock(mu_);
      --busy_;
      ready_.notify_all();
    }
  }

  const bool dry_run_;
  const bool look_only_;
  const std::vector<Identity> skip_;
  std::atomic<bool> stop_{false};
  std::vector<ino_t> entered_;
  bool by_listing_ = false;
  std::mutex mu_;
  std::condition_variable ready_;
  std::vector<Pending> queue_;
  unsigned busy_ = 0;
  std::vector<Finding> findings_;
};

std::optional<Identity> identity(const Dir& d) {
  struct stat st;
  if (!d.valid() || ::fstat(d.fd(), &st) != 0) return std::nullopt;
  return Identity(st.st_dev, st.st_ino);
}

std::vector<Identity> identities(const std::vector<const Dir*>& dirs) {
  std::vector<Identity> out;
  for (const Dir* d : dirs) {
    if (d == nullptr) continue;
    if (auto id = identity(*d)) out.push_back(*id);
  }
  return out;
}

// Logs what a sweep found (and removed, or would remove), in path order.
void report(const std::vector<Finding>& findings, const fs::path& production_dir, bool dry_run) {
  auto full = [&](const fs::path& rel) { return rel.empty() ? production_dir : production_dir / rel; };
  for (const Finding& f : findings) {
    switch (f.kind) {
      case Finding::Found:
        break;
      case Finding::Removed:
        // Logged as if before the removal: the event names what goes.
        log::warn(kTarget, dry_run ? "[dry-run] removing leftover temporary file" : "removing leftover temporary file",
                  {{"path", log::path(full(f.rel))}});
        break;
      case Finding::NotRemoved:
        log::warn(kTarget, "removing leftover temporary file", {{"path", log::path(full(f.rel))}});
        log::error(kTarget, "failed to remove leftover temporary file",
                   {{"path", log::path(full(f.rel))}, {"error", f.error}});
        break;
      case Finding::NotListed:
        log::error(kTarget, "failed to list folder for leftover temporary files",
                   {{"path", log::path(full(f.rel))}, {"error", f.error}});
        break;
    }
  }
}

}  // namespace

void remove_leftover_temp_files(const Dir& production, const fs::path& production_dir, bool dry_run,
                                const std::vector<const Dir*>& skip) {
  report(Sweep(dry_run, identities(skip)).run(production), production_dir, dry_run);
}

struct LeftoverScan::Impl {
  Dir production;
  std::vector<Dir> skip;
  std::optional<Sweep> sweep;
  std::vector<Finding> findings;
  std::thread thread;
};

LeftoverScan::LeftoverScan(const fs::path& production, const std::vector<fs::path>& skip)
    : impl_(std::make_unique<Impl>()) {
  auto prod = Dir::open(production);
  if (!prod) return;
  impl_->production = std::move(*prod);
  std::vector<const Dir*> present;
  for (const fs::path& p : skip) {
    // One not there yet is made by the run itself; finish() sees whether
    // the walk went into it.
    if (auto d = Dir::open(p)) impl_->skip.push_back(std::move(*d));
  }
  for (const Dir& d : impl_->skip) present.push_back(&d);
  impl_->sweep.emplace(/*dry_run=*/false, identities(present), /*look_only=*/true);
  try {
    impl_->thread = std::thread([impl = impl_.get()] { impl->findings = impl->sweep->run(impl->production); });
  } catch (const std::system_error&) {
    impl_->sweep.reset();
  }
}

LeftoverScan::~LeftoverScan() {
  if (impl_->thread.joinable()) {
    impl_->sweep->stop();
    impl_->thread.join();
  }
}

void LeftoverScan::finish(const Dir& production, const fs::path& production_dir, bool dry_run,
                          const std::vector<const Dir*>& skip) {
  Impl& d = *impl_;
  if (d.thread.joinable()) d.thread.join();
  std::vector<const Dir*> scanned_skip;
  for (const Dir& s : d.skip) scanned_skip.push_back(&s);
  const std::vector<Identity> before = identities(scanned_skip);
  const std::vector<Identity> now = identities(skip);
  // The walk's findings hold only when it walked this very folder and
  // passed over every folder to skip: one that was not there when it began
  // must be one it never went into.
  bool usable = d.sweep.has_value() && identity(d.production) && identity(d.production) == identity(production);
  for (const Identity& id : before) {
    if (std::ranges::find(now, id) == now.end()) usable = false;  // a folder it passed over is swept now
  }
  for (const Identity& id : now) {
    if (!usable) break;
    if (std::ranges::find(before, id) != before.end()) continue;
    if (std::ranges::find(d.sweep->entered(), id.second) != d.sweep->entered().end()) usable = false;
  }
  if (!usable) {
    remove_leftover_temp_files(production, production_dir, dry_run, skip);
    return;
  }
  for (Finding& f : d.findings) {
    if (f.kind != Finding::Found) continue;
    if (dry_run) {
      f.kind = Finding::Removed;
    } else if (auto r = f.dir->remove_file(f.name); !r) {
      // unlinkat on the name in its folder: a link put in the file's place
      // since the walk goes itself, never what it points to.
      f.kind = Finding::NotRemoved;
      f.error = r.error();
    } else {
      f.kind = Finding::Removed;
    }
    f.dir.reset();
  }
  report(d.findings, production_dir, dry_run);
}

}  // namespace qvx
