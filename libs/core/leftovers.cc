#include "core/leftovers.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "engine";
// Listing folders is all system calls and scales with threads.
unsigned sweep_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// What the walk found, reported afterwards on the caller's thread.
struct Finding {
  enum Kind { Removed, NotRemoved, NotListed } kind;
  fs::path rel;
  std::string error;
};

// One walk over the production tree on a few threads: a queue of folders,
// each listed with the one open that also keeps it for its subfolders. The
// listing's entry types decide everything, so a tree of many thousand
// folders costs one open and one listing per folder and no status call per
// file.
class Sweep {
 public:
  Sweep(bool dry_run, std::vector<std::pair<dev_t, ino_t>> skip) : dry_run_(dry_run), skip_(std::move(skip)) {}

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
        if (dry_run_) {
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
  const std::vector<std::pair<dev_t, ino_t>> skip_;
  bool by_listing_ = false;
  std::mutex mu_;
  std::condition_variable ready_;
  std::vector<Pending> queue_;
  unsigned busy_ = 0;
  std::vector<Finding> findings_;
};

}  // namespace

void remove_leftover_temp_files(const Dir& production, const fs::path& production_dir, bool dry_run,
                                const std::vector<const Dir*>& skip) {
  std::vector<std::pair<dev_t, ino_t>> skip_ids;
  for (const Dir* d : skip) {
    struct stat st;
    if (d != nullptr && d->valid() && ::fstat(d->fd(), &st) == 0) skip_ids.emplace_back(st.st_dev, st.st_ino);
  }
  auto full = [&](const fs::path& rel) { return rel.empty() ? production_dir : production_dir / rel; };
  for (const Finding& f : Sweep(dry_run, std::move(skip_ids)).run(production)) {
    switch (f.kind) {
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

}  // namespace qvx
