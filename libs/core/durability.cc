#include "core/durability.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <functional>
#include <optional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "core/interrupt.h"
#include "core/io_error.h"
#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

std::atomic<std::uint64_t> g_syncfs{0};
std::atomic<std::uint64_t> g_fallback_fsyncs{0};
std::atomic<std::uint64_t> g_early_syncfs{0};

// The distinct file systems of the barrier's handles, each as an open file
// of its own. Not a dup of the run's handle: syncfs reports a write-back
// error once per open file, so a sync of the early write-back on a shared
// one would take the error the barrier has to see.
std::vector<UniqueFd> one_fd_per_file_system(const BarrierDirs& dirs) {
  std::vector<UniqueFd> out;
  std::vector<dev_t> seen;
  for (const Dir* d : {&dirs.production, &dirs.backup, &dirs.staging}) {
    if (!d->valid()) continue;
    struct stat st;
    if (::fstat(d->fd(), &st) != 0 || std::ranges::find(seen, st.st_dev) != seen.end()) continue;
    int fd;
    do fd = ::openat(d->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) continue;
    seen.push_back(st.st_dev);
    out.emplace_back(fd);
  }
  return out;
}

const Dir& handle(const BarrierDirs& dirs, Tree tree) {
  switch (tree) {
    case Tree::Staging: return dirs.staging;
    case Tree::Backup: return dirs.backup;
    case Tree::Production: break;
  }
  return dirs.production;
}

// Runs `work(i)` for every i below `n` on up to `threads` threads; the first
// error wins.
std::expected<void, std::string> in_parallel(std::size_t n, unsigned threads,
                                             const std::function<std::expected<void, std::string>(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  std::mutex mu;
  std::optional<std::string> first_error;
  auto run = [&] {
    for (std::size_t i = next.fetch_add(1); i < n; i = next.fetch_add(1)) {
      if (auto r = work(i); !r) {
        std::lock_guard lock(mu);
        if (!first_error) first_error = r.error();
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned extra = static_cast<unsigned>(std::min<std::size_t>(threads, n)) - (n > 0 ? 1 : 0);
  for (unsigned t = 0; t < extra; ++t) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      break;
    }
  }
  run();
  for (auto& t : pool) t.join();
  if (first_error) return std::unexpected(*first_error);
  return {};
}

std::expected<UniqueFd, std::string> open_for_sync(const Dir& dir, const fs::path& rel, bool directory) {
  // A file renamed away since it was written is no longer there to sync;
  // its new place is in the log too.
  return dir.open_file(rel, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | (directory ? O_DIRECTORY : 0));
}

std::expected<void, std::string> fallback(const BarrierDirs& dirs, const WriteLog& log, unsigned threads) {
  const auto& files = log.files();
  // First start the write-back of every file, so the disk works on all of
  // them at once; then wait for each.
  (void)in_parallel(files.size(), threads, [&](std::size_t i) -> std::expected<void, std::string> {
    auto fd = open_for_sync(handle(dirs, files[i].tree), files[i].rel, false);
    if (fd) (void)::sync_file_range(fd->get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return {};
  });
  auto sync_one = [&](const WriteLog::Entry& e, bool directory) -> std::expected<void, std::string> {
    auto fd = open_for_sync(handle(dirs, e.tree), e.rel, directory);
    if (!fd) {
      if (fd.error() == io_error_text(ENOENT)) return {};
      return std::unexpected(fd.error());
    }
    int rc;
    do rc = ::fsync(fd->get());
    while (rc < 0 && errno == EINTR);
    g_fallback_fsyncs.fetch_add(1, std::memory_order_relaxed);
    if (rc < 0) return std::unexpected(io_error_text(errno));
    return {};
  };
  if (auto r = in_parallel(files.size(), threads, [&](std::size_t i) { return sync_one(files[i], false); }); !r) {
    return r;
  }
  // Folders once each: many files share one.
  std::vector<WriteLog::Entry> dirs_once = log.dirs();
  std::sort(dirs_once.begin(), dirs_once.end(),
            [](const auto& a, const auto& b) { return std::pair(a.tree, a.rel) < std::pair(b.tree, b.rel); });
  dirs_once.erase(std::unique(dirs_once.begin(), dirs_once.end(),
                              [](const auto& a, const auto& b) { return a.tree == b.tree && a.rel == b.rel; }),
                  dirs_once.end());
  return in_parallel(dirs_once.size(), threads, [&](std::size_t i) { return sync_one(dirs_once[i], true); });
}

}  // namespace

// Linux starts writing dirty pages back only when they are old (30 s) or
// plentiful (a tenth of memory), so everything an update writes would wait
// in memory for the first barrier, which then has to write it all while
// the run stands still. Syncing the file systems again and again while the
// run writes spreads that work over the stages that make it; the barrier
// then finds only what was written since the last pass. The syncs go
// straight to the kernel, not through the handle layer's change hooks: they
// change nothing and are no barrier, and their number depends on timing.
class EarlyWriteback {
 public:
  explicit EarlyWriteback(std::vector<UniqueFd> fds) : fds_(std::move(fds)), thread_([this] { loop(); }) {}
  ~EarlyWriteback() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  EarlyWriteback(const EarlyWriteback&) = delete;
  EarlyWriteback& operator=(const EarlyWriteback&) = delete;

 private:
  // A short rest between passes leaves the disk to the run's own reads.
  static constexpr std::chrono::milliseconds kRest{100};

  void loop() {
    // Named by itself (prctl), so that a trace shows its syncs as its own.
    ::prctl(PR_SET_NAME, "qvx-writeback");
    std::unique_lock lock(mu_);
    while (!cv_.wait_for(lock, kRest, [this] { return stop_; })) {
      lock.unlock();
      for (const UniqueFd& fd : fds_) {
        (void)::syncfs(fd.get());
        g_early_syncfs.fetch_add(1, std::memory_order_relaxed);
      }
      lock.lock();
    }
  }

  std::vector<UniqueFd> fds_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::thread thread_;
};

WriteLog::WriteLog() = default;
WriteLog::~WriteLog() = default;
WriteLog::WriteLog(WriteLog&&) noexcept = default;
WriteLog& WriteLog::operator=(WriteLog&&) noexcept = default;

void WriteLog::absorb(WriteLog& other) {
  files_.insert(files_.end(), std::make_move_iterator(other.files_.begin()),
                std::make_move_iterator(other.files_.end()));
  dirs_.insert(dirs_.end(), std::make_move_iterator(other.dirs_.begin()), std::make_move_iterator(other.dirs_.end()));
  other.clear();
}

void WriteLog::start_early_writeback(const BarrierDirs& dirs) {
  stop_early_writeback();
  std::vector<UniqueFd> fds = one_fd_per_file_system(dirs);
  if (fds.empty()) return;
  try {
    early_ = std::make_unique<EarlyWriteback>(std::move(fds));
  } catch (const std::system_error&) {
    // Without the thread the barriers write everything themselves.
  }
}

void WriteLog::stop_early_writeback() { early_.reset(); }

std::expected<void, std::string> durability_barrier(const BarrierDirs& dirs, WriteLog& log, unsigned threads) {
  // A sync of the early write-back still running is waited for here; the
  // barrier's own then writes only what came after it.
  log.stop_early_writeback();
  // One syncfs per file system: the three handles usually share one.
  std::vector<dev_t> done;
  bool all_synced = true;
  for (const Dir* d : {&dirs.production, &dirs.backup, &dirs.staging}) {
    if (!d->valid()) continue;
    struct stat st;
    if (::fstat(d->fd(), &st) != 0) {
      all_synced = false;
      continue;
    }
    if (std::ranges::find(done, st.st_dev) != done.end()) continue;
    g_syncfs.fetch_add(1, std::memory_order_relaxed);
    if (auto r = d->sync_filesystem(); !r) {
      // An interrupted run stops here like at any other change.
      if (auto stop = pending_interruption()) return std::unexpected(*stop);
      log::warn("engine", "file system sync failed, syncing the written files one by one", {{"error", r.error()}});
      all_synced = false;
      continue;
    }
    done.push_back(st.st_dev);
  }
  if (!all_synced) {
    if (auto r = fallback(dirs, log, threads); !r) return r;
  }
  log.clear();
  return {};
}

BarrierCounts barrier_counts() {
  return BarrierCounts{g_syncfs.load(std::memory_order_relaxed), g_fallback_fsyncs.load(std::memory_order_relaxed),
                       g_early_syncfs.load(std::memory_order_relaxed)};
}

}  // namespace qvx
