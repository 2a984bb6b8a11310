#include "core/staged_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <system_error>
#include <utility>

#include "core/dir_handle.h"
#include "core/io_error.h"

namespace qvx {
namespace {

// Each system call below that changes the staging tree counts as a change
// of the handle layer, so that an injected failure can reach it too.

int open_leaf(int dirfd, const std::string& leaf, int flags, mode_t mode) {
  if (int injected = fault_injection::counted_change()) {
    errno = injected;
    return -1;
  }
  int fd;
  do fd = ::openat(dirfd, leaf.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

int write_all(int fd, const char* p, std::size_t size) {
  if (int injected = fault_injection::counted_change()) return injected;
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

bool fail(FileJob& job, FileFailure how, int err) {
  job.failure = how;
  job.cause = io_error_text(err);
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// FileSink

bool FileSink::open(FileJob& job) {
  const FileSpec& s = job.spec;
  written_ = 0;
  if (s.exclusive) {
    // O_EXCL: a new file, never one reached through a link; an old file in
    // the way is removed and the creation tried once more.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL;
    fd_ = open_leaf(s.dirfd, s.leaf, kFlags, s.mode);
    if (fd_ < 0 && errno == EEXIST) {
      if (int injected = fault_injection::counted_change()) return fail(job, FileFailure::Unpack, injected);
      if (::unlinkat(s.dirfd, s.leaf.c_str(), 0) < 0) return fail(job, FileFailure::Unpack, errno);
      fd_ = open_leaf(s.dirfd, s.leaf, kFlags, s.mode);
    }
  } else {
    // O_NONBLOCK: a FIFO someone left at the target fails instead of
    // blocking the open; regular files do not notice it.
    fd_ = open_leaf(s.dirfd, s.leaf, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, s.mode);
  }
  if (fd_ < 0) return fail(job, FileFailure::Unpack, errno);
  return true;
}

bool FileSink::write_at(FileJob& job, std::int64_t offset, const void* data, std::size_t size) {
  if (offset != written_ && ::lseek(fd_, offset, SEEK_SET) < 0) return fail(job, FileFailure::Unpack, errno);
  // A gap the reader skips reads back as zeros: hashed as such.
  for (std::int64_t gap = offset - written_; gap > 0;) {
    static constexpr char kZeros[4096] = {};
    const auto step = static_cast<std::size_t>(std::min<std::int64_t>(gap, sizeof kZeros));
    hash_.update(kZeros, step);
    gap -= static_cast<std::int64_t>(step);
  }
  if (int err = write_all(fd_, static_cast<const char*>(data), size); err != 0) {
    return fail(job, FileFailure::Unpack, err);
  }
  hash_.update(data, size);
  written_ = offset + static_cast<std::int64_t>(size);
  return true;
}

bool FileSink::finish(FileJob& job) {
  const FileSpec& s = job.spec;
  job.written = true;
  job.digest = hash_.finish();
  bool ok = true;
  int chmod_err = 0;
  if (s.chmod) {
    chmod_err = fault_injection::counted_change();
    if (chmod_err == 0 && ::fchmod(fd_, s.mode) < 0) chmod_err = errno;
  }
  if (chmod_err != 0) {
    ok = fail(job, FileFailure::Unpack, chmod_err);
  } else if (s.mtime) {
    struct timespec times[2] = {*s.mtime, *s.mtime};
    if (::futimens(fd_, times) < 0) ok = fail(job, FileFailure::Times, errno);
  }
  ::close(fd_);
  fd_ = -1;
  return ok;
}

void FileSink::abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  // A file left half-way starts the next one's digest afresh.
  (void)hash_.finish();
}

// ---------------------------------------------------------------------------
// StagedWriter

StagedWriter::StagedWriter(StagingFolders& folders, StagedEntries& entries, StagedDigests& digests, WriteLog& writes,
                           std::filesystem::path subfolder_name, unsigned threads, std::size_t cap)
    : folders_(folders),
      entries_(entries),
      digests_(digests),
      writes_(writes),
      subfolder_name_(std::move(subfolder_name)),
      cap_(cap) {
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // Fewer threads, or none: the reading thread writes what they cannot.
  }
}

StagedWriter::~StagedWriter() { finish(/*abandon=*/true); }

void StagedWriter::enter(FileJob& job, const FileJob* next) {
  if (held_) {
    bool inside = false;
    if (next != nullptr) {
      for (const StagingFolder* f = next->spec.folder; f != nullptr && !inside; f = f->parent()) {
        inside = f == held_->spec.folder;
      }
    }
    if (inside) {
      held_->left_to_next = true;
      wrote_here(std::move(held_));
    } else {
      release_held();
    }
  }
  job.place = next_place_++;
}

void StagedWriter::release_held() {
  if (!held_) return;
  std::shared_ptr<FileJob> job = std::move(held_);
  if (!reserve(*job, 0)) {
    wrote_here(std::move(job));
    return;
  }
  hand_out(std::move(job));
}

void StagedWriter::settle(std::uint64_t place) {
  release_held();
  if (place < recorded_) return;
  const std::shared_ptr<FileJob>& job = pending_[place - recorded_];
  if (job->done.load(std::memory_order_acquire)) return;
  flush();
  std::unique_lock lock(mu_);
  waiting_ = Wait::Done;
  done_cv_.wait(lock, [&] { return job->done.load(std::memory_order_acquire); });
  waiting_ = Wait::None;
}

void StagedWriter::drain() {
  release_held();
  flush();
  {
    std::unique_lock lock(mu_);
    waiting_ = Wait::Done;
    done_cv_.wait(lock, [&] { return unfinished_ == 0; });
    waiting_ = Wait::None;
  }
  record_done();
}

void StagedWriter::flush() {
  if (batch_.empty()) return;
  {
    std::lock_guard lock(mu_);
    unfinished_ += batch_.size();
    for (auto& job : batch_) queue_.push_back(std::move(job));
  }
  batch_.clear();
  work_cv_.notify_all();
}

void StagedWriter::make_folder(std::shared_ptr<FileJob> job) {
  enter(*job, job.get());
  if (workers_.empty()) {
    FileSink sink;
    make(*job, sink);
    wrote_here(std::move(job));
    return;
  }
  held_ = std::move(job);
}

namespace {

// The pool's buffer size for `bytes` of content: a power of two from
// 2^min_shift up; 0 for none.
std::size_t buffer_size(std::size_t bytes, unsigned min_shift) {
  if (bytes == 0) return 0;
  return std::max(std::bit_ceil(bytes), std::size_t{1} << min_shift);
}

}  // namespace

bool StagedWriter::reserve(FileJob& job, std::size_t bytes) {
  const std::size_t size = buffer_size(bytes, kMinBuffer);
  std::vector<std::vector<char>> freed;  // freed without the lock
  std::unique_lock lock(mu_);
  if (!room(size, 0) && !batch_.empty()) {
    // Only the entries held back here can make room: hand them out first.
    lock.unlock();
    flush();
    lock.lock();
  }
  if (!room(size, 0)) {
    // Once full, wait until a batch fits: one wake-up for several entries.
    waiting_ = Wait::Room;
    want_bytes_ = size;
    done_cv_.wait(lock, [&] { return worker_failed_.load(std::memory_order_relaxed) || room(size, kBatch); });
    waiting_ = Wait::None;
  }
  if (worker_failed_.load(std::memory_order_relaxed)) return false;
  ++jobs_;
  in_flight_ += size;
  job.reserved = size;
  if (size == 0) return true;
  auto& spares = spare_[std::countr_zero(size) - kMinBuffer];
  if (!spares.empty()) {
    job.data = std::move(spares.back());
    spares.pop_back();
    spare_bytes_ -= size;
  } else {
    // A new buffer: spare ones of other sizes make way for it.
    for (auto& other : spare_) {
      while (!other.empty() && in_flight_ + spare_bytes_ > cap_) {
        spare_bytes_ -= other.back().capacity();
        freed.push_back(std::move(other.back()));
        other.pop_back();
      }
    }
  }
  lock.unlock();
  job.data.clear();
  job.data.reserve(size);
  return true;
}

void StagedWriter::give_back(FileJob& job, std::vector<char>& drop) {
  const std::size_t size = job.reserved;
  in_flight_ -= size;
  job.reserved = 0;
  --jobs_;
  drop = std::move(job.data);
  // The spare ones are kept to a quarter of the cap.
  if (size == 0 || drop.capacity() != size || in_flight_ + spare_bytes_ + size > cap_ ||
      spare_bytes_ + size > cap_ / 4) {
    return;
  }
  spare_bytes_ += size;
  spare_[std::countr_zero(size) - kMinBuffer].push_back(std::move(drop));
}

void StagedWriter::unreserve(FileJob& job) {
  std::vector<char> drop;
  std::lock_guard lock(mu_);
  give_back(job, drop);
}

bool StagedWriter::take_folder(FileJob& job) {
  auto dir = folders_.open(*job.spec.folder);
  if (!dir) {
    job.failure = FileFailure::Unpack;
    job.cause = std::move(dir.error());
    return false;
  }
  job.spec.dirfd = dir->fd;
  job.spec.keep = std::move(dir->keep);
  return true;
}

void StagedWriter::hand_out(std::shared_ptr<FileJob> job) {
  pending_.push_back(job);
  // Entries go to the workers a few at a time: one wake-up for several.
  batch_.push_back(std::move(job));
  if (batch_.size() >= kBatch) flush();
  record_done();
}

void StagedWriter::wrote_here(std::shared_ptr<FileJob> job) {
  job->spec.keep.reset();
  job->done.store(true, std::memory_order_release);
  pending_.push_back(std::move(job));
  record_done();
}

void StagedWriter::make(FileJob& job, FileSink& sink) {
  if (job.folder_only) {
    if (auto r = folders_.reach(*job.spec.folder); !r) {
      job.failure = FileFailure::Unpack;
      job.cause = std::move(r.error());
    }
    return;
  }
  if (!take_folder(job)) return;
  if (sink.open(job)) {
    if (sink.write_at(job, 0, job.data.data(), job.data.size())) {
      sink.finish(job);
    } else {
      sink.abandon();
    }
  }
  // The folder's handle goes back to the table's keeping.
  job.spec.keep.reset();
}

void StagedWriter::work() {
  FileSink sink;
  for (;;) {
    std::shared_ptr<FileJob> job;
    bool skip = false;
    {
      std::unique_lock lock(mu_);
      work_cv_.wait(lock, [&] { return !queue_.empty() || closing_; });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      // After a failure only entries listed later are queued: none of them
      // is begun, as the stage would have stopped before them.
      skip = abandon_ || worker_failed_.load(std::memory_order_relaxed);
    }
    if (!skip) make(*job, sink);
    std::vector<char> drop;  // freed without the lock
    bool wake = false;
    {
      std::lock_guard lock(mu_);
      give_back(*job, drop);
      --unfinished_;
      if (job->failure != FileFailure::None) worker_failed_.store(true, std::memory_order_release);
      job->done.store(true, std::memory_order_release);
      // The reading thread is woken only when what it waits for may be there.
      wake = waiting_ == Wait::Done ||
             (waiting_ == Wait::Room && (job->failure != FileFailure::None || room(want_bytes_, kBatch)));
    }
    if (wake) done_cv_.notify_one();
  }
}

void StagedWriter::record_done(bool final) {
  while (!pending_.empty()) {
    FileJob& job = *pending_.front();
    if (!job.done.load(std::memory_order_acquire)) return;
    // A folder first needed here may yet be made by a later entry when this
    // one was not begun: its record waits for that to settle.
    for (; job.folders_recorded < job.new_folders.size(); ++job.folders_recorded) {
      const StagingFolder* f = job.new_folders[job.folders_recorded];
      std::optional<bool> made = f->made();
      if (!made && !final) return;
      if (made.value_or(false)) entries_.push_back(StagedEntry{f->rel(), EntryType::Directory});
    }
    if (job.left_to_next && job.failure == FileFailure::None) {
      // It fails as it would have failed made on its own.
      for (const StagingFolder* f : job.new_folders) {
        if (f->made() == false) {
          job.failure = FileFailure::Unpack;
          job.cause = f->cause();
          break;
        }
      }
    }
    if (!job.folder_only) record(job);
    if (job.failure != FileFailure::None && !first_failure_) first_failure_ = pending_.front();
    pending_.pop_front();
    ++recorded_;
  }
}

void StagedWriter::record(const FileJob& job) {
  if (!job.written) return;
  // What the file holds as it is written, for the check after the
  // replacement; a later entry of the same name replaces the record.
  auto [it, fresh] = digests_.try_emplace(job.spec.rel, job.digest);
  if (fresh) {
    entries_.push_back(StagedEntry{job.spec.rel, EntryType::File});
  } else {
    it->second = job.digest;
  }
  writes_.wrote(Tree::Staging, subfolder_name_ / job.spec.rel);
}

void StagedWriter::finish(bool abandon) {
  if (finished_) return;
  finished_ = true;
  // Entries held back are queued too: the workers pass over them when
  // abandoning.
  release_held();
  flush();
  {
    std::lock_guard lock(mu_);
    closing_ = true;
    abandon_ = abandon;
  }
  work_cv_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  record_done(/*final=*/true);
}

}  // namespace qvx
