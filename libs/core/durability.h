// Durability by barriers: a stage writes everything it will rename into
// place, one barrier puts all of it on stable storage, then the renames
// follow, and a last barrier makes them durable before the report.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/dir_handle.h"

namespace qvx {

// Which of the run's directory handles a path is relative to.
enum class Tree : unsigned char { Staging, Backup, Production };

struct BarrierDirs;
class EarlyWriteback;

// What the run has written or renamed since the last barrier, by handle and
// relative path. A barrier only needs it when the file system cannot be
// synced as a whole.
class WriteLog {
 public:
  WriteLog();
  ~WriteLog();
  WriteLog(WriteLog&&) noexcept;
  WriteLog& operator=(WriteLog&&) noexcept;

  // A file whose content was written (or copied) at `rel`.
  void wrote(Tree tree, std::filesystem::path rel) { files_.push_back({tree, std::move(rel)}); }
  // A folder whose entries changed (a file made, renamed in or out).
  void changed_dir(Tree tree, std::filesystem::path rel) { dirs_.push_back({tree, std::move(rel)}); }

  struct Entry {
    Tree tree;
    std::filesystem::path rel;
  };
  // Takes over `other`'s entries, after this log's own; `other` is left
  // empty (its early write-back, if any, is its own).
  void absorb(WriteLog& other);

  const std::vector<Entry>& files() const { return files_; }
  const std::vector<Entry>& dirs() const { return dirs_; }
  void clear() {
    files_.clear();
    dirs_.clear();
  }

  // Starts pushing what is written below `dirs` towards the disk while the
  // run goes on (a thread that syncs their file systems over and over), so
  // that the next barrier finds little left to write. It makes nothing
  // durable by itself and counts as no barrier. Stopped by the next
  // barrier, by stop_early_writeback() and by the destructor; the handles
  // must stay open until then. Does nothing where no thread can be started.
  void start_early_writeback(const BarrierDirs& dirs);
  // Stops it and waits for its thread; idempotent.
  void stop_early_writeback();

 private:
  std::vector<Entry> files_;
  std::vector<Entry> dirs_;
  std::unique_ptr<EarlyWriteback> early_;
};

// The three handles a barrier covers.
struct BarrierDirs {
  const Dir& staging;
  const Dir& backup;
  const Dir& production;
};

// Puts everything written so far on stable storage: one syncfs on each file
// system the handles lie on (each checked). Where that fails, falls back to
// the log: sync_file_range(SYNC_FILE_RANGE_WRITE) on every file, then fsync
// on each file and each changed folder, on `threads` threads. The log is
// emptied on success. Fails with the first error of the fallback.
std::expected<void, std::string> durability_barrier(const BarrierDirs& dirs, WriteLog& log, unsigned threads = 4);

// The number of barriers this process has passed (for tests and the
// benchmark), and of the fsync calls a fallback made.
// `early_syncfs_calls` counts the early write-back's syncs, which are no
// barriers.
struct BarrierCounts {
  std::uint64_t syncfs_calls = 0;
  std::uint64_t fallback_fsyncs = 0;
  std::uint64_t early_syncfs_calls = 0;
};
BarrierCounts barrier_counts();

}  // namespace qvx
