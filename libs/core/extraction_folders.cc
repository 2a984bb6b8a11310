#include "core/extraction_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/io_error.h"

namespace qvx {
namespace {

int open_folder(int dirfd, const std::string& leaf) {
  int fd;
  do fd = ::openat(dirfd, leaf.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

StagingFolders::StagingFolders(const Dir& root, std::size_t open_handles)
    : root_(nullptr, std::string(), std::string()), root_fd_(root.fd()), open_handles_(open_handles) {
  root_.state_ = StagingFolder::State::Ready;
  root_.made_.store(1, std::memory_order_relaxed);
}

const StagingFolder* StagingFolders::add(const StagingFolder* parent, std::string rel, std::string leaf) {
  return &folders_.emplace_back(parent, std::move(rel), std::move(leaf));
}

std::expected<void, std::string> StagingFolders::reach(const StagingFolder& f) {
  auto r = get(f, false);
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

std::shared_ptr<const UniqueFd> StagingFolders::cache(const StagingFolder& f) {
  lru_.push_front(&f);
  f.lru_ = lru_.begin();
  if (lru_.size() <= open_handles_) return nullptr;
  const StagingFolder* old = lru_.back();
  lru_.pop_back();
  return std::move(old->fd_);
}

// A thread holds at most one folder Busy, and only while it makes or opens
// that one folder: its parent's handle is in hand before the claim. So a
// wait is only ever for a system call under way on a running thread, and
// none can close a circle.
std::expected<DirRef, std::string> StagingFolders::get(const StagingFolder& f, bool need_handle) {
  using State = StagingFolder::State;
  if (f.parent_ == nullptr) return DirRef{root_fd_, nullptr};
  std::unique_lock lock(mu_);
  auto settled = [&]() -> std::optional<std::expected<DirRef, std::string>> {
    if (f.state_ == State::Failed) return std::unexpected(f.cause_);
    if (f.state_ != State::Ready) return std::nullopt;
    if (f.fd_) {
      if (f.lru_ != lru_.begin()) lru_.splice(lru_.begin(), lru_, f.lru_);
      return DirRef{f.fd_->get(), f.fd_};
    }
    if (!need_handle) return DirRef{};
    return std::nullopt;
  };
  for (;;) {
    cv_.wait(lock, [&] { return f.state_ != State::Busy; });
    if (auto done = settled()) return std::move(*done);
    lock.unlock();
    auto parent = get(*f.parent_, true);
    if (!parent) return parent;
    lock.lock();
    if (f.state_ == State::Busy) continue;
    if (auto done = settled()) return std::move(*done);

    // Ours to make (never tried) or to open again (dropped from the cache).
    const bool make = f.state_ == State::Unmade;
    f.state_ = State::Busy;
    lock.unlock();
    int make_err = 0;
    bool made_now = false;
    if (make) {
      if (int injected = fault_injection::counted_change()) {
        make_err = injected;
      } else if (::mkdirat(parent->fd, f.leaf_.c_str(), 0777) == 0) {
        made_now = true;
      } else if (errno != EEXIST) {
        make_err = errno;
      }
    }
    int fd = -1;
    int open_err = 0;
    if (make_err == 0) {
      // Whatever was there already must be a folder itself, not a link.
      fd = open_folder(parent->fd, f.leaf_);
      if (fd < 0) open_err = errno;
    }
    std::shared_ptr<const UniqueFd> handle;
    if (fd >= 0) handle = std::make_shared<const UniqueFd>(fd);
    std::shared_ptr<const UniqueFd> dropped;
    std::expected<DirRef, std::string> result;
    lock.lock();
    if (make_err != 0 || (make && !made_now && fd < 0)) {
      f.state_ = State::Failed;
      f.cause_ = io_error_text(make_err != 0 ? make_err : open_err);
      f.made_.store(0, std::memory_order_release);
      result = std::unexpected(f.cause_);
    } else {
      // Made here, or found a folder: in the record either way. One made
      // but not opened is opened again by whoever needs its handle.
      f.state_ = State::Ready;
      if (make) f.made_.store(1, std::memory_order_release);
      if (handle) {
        f.fd_ = handle;
        dropped = cache(f);
        result = DirRef{fd, std::move(handle)};
      } else if (need_handle) {
        result = std::unexpected(io_error_text(open_err));
      }
    }
    lock.unlock();
    cv_.notify_all();
    return result;
  }
}

}  // namespace qvx
