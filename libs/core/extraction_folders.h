// The folders of one extraction below its staging subfolder, made by
// whichever thread needs one first: the reading thread names them in the
// package's order, any thread makes and opens them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/dir_handle.h"

namespace qvx {

// An open folder: its descriptor, kept open by `keep` (null: the subfolder,
// which outlives the extraction).
struct DirRef {
  int fd = -1;
  std::shared_ptr<const void> keep;
};

// One folder of the table (or the subfolder itself: no parent).
class StagingFolder {
 public:
  StagingFolder(const StagingFolder* parent, std::string rel, std::string leaf)
      : parent_(parent), rel_(std::move(rel)), leaf_(std::move(leaf)) {}
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // Its path below the subfolder ("a/b").
  const std::string& rel() const { return rel_; }
  // The folder it is in; null for the subfolder.
  const StagingFolder* parent() const { return parent_; }

  // Whether it was made (or found to be a folder where it was to be made):
  // nullopt while no thread has settled that yet.
  std::optional<bool> made() const {
    const int m = made_.load(std::memory_order_acquire);
    if (m < 0) return std::nullopt;
    return m == 1;
  }
  // Why it could not be made, once made() is false.
  const std::string& cause() const { return cause_; }

 private:
  friend class StagingFolders;
  enum class State : std::uint8_t { Unmade, Busy, Ready, Failed };

  const StagingFolder* const parent_;
  const std::string rel_;
  const std::string leaf_;
  // The rest is the table's, under its lock (made_ is also read without).
  mutable State state_ = State::Unmade;
  mutable std::atomic<int> made_{-1};
  mutable std::shared_ptr<const UniqueFd> fd_;  // null: not open now
  mutable std::string cause_;                   // State::Failed
  mutable std::list<const StagingFolder*>::iterator lru_;
};

// The table of one extraction's folders. add() belongs to one thread (the
// reading thread); open() and reach() may be called from any.
class StagingFolders {
 public:
  // `root` is the subfolder and outlives the table; at most `open_handles`
  // folder handles stay open between uses (a folder dropped is opened again
  // from its parent when needed).
  StagingFolders(const Dir& root, std::size_t open_handles);
  StagingFolders(const StagingFolders&) = delete;
  StagingFolders& operator=(const StagingFolders&) = delete;

  const StagingFolder* root() const { return &root_; }

  // A folder named `leaf` (a single clean name) in `parent`, not made yet.
  // Its address holds for the table's life. Before the folder is handed to
  // another thread.
  const StagingFolder* add(const StagingFolder* parent, std::string rel, std::string leaf);

  // The folder's handle, making it (0777 under the mask) and its missing
  // parents first; the I/O error's text. Each folder is reached from its
  // parent's handle by its single name with O_NOFOLLOW, so anything but a
  // folder in the way (a file, a link) fails. A folder another thread is
  // making or opening right now is waited for; one that could not be made
  // fails again with the same text.
  std::expected<DirRef, std::string> open(const StagingFolder& f) { return get(f, true); }

  // Makes the folder and its missing parents, as open() does; once made,
  // it is done even when it cannot be opened.
  std::expected<void, std::string> reach(const StagingFolder& f);

 private:
  std::expected<DirRef, std::string> get(const StagingFolder& f, bool need_handle);
  // Puts an open folder first in the cache; the handle it drops, if any.
  std::shared_ptr<const UniqueFd> cache(const StagingFolder& f);

  StagingFolder root_;
  const int root_fd_;
  const std::size_t open_handles_;
  std::deque<StagingFolder> folders_;

  std::mutex mu_;
  std::condition_variable cv_;  // a folder is no longer Busy
  std::list<const StagingFolder*> lru_;  // open folders, most recently used first
};

}  // namespace qvx
