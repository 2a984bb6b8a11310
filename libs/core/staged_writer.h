// Stage 2's file writes on a few threads: the reading thread hands each
// unpacked file's content to a worker, which creates, writes, hashes and
// finishes the file, while the records of what was made stay in the order
// the package lists its entries.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/durability.h"
#include "core/extraction_folders.h"
#include "core/file_digest.h"

namespace qvx {

// How one file is made in a staging folder.
struct FileSpec {
  // The folder it goes in, made and opened by whichever thread writes the
  // file; then its descriptor, kept open by `keep` (null when the folder
  // outlives the writer) until the file is finished.
  const StagingFolder* folder = nullptr;
  int dirfd = -1;
  std::shared_ptr<const void> keep;
  std::string leaf;   // a single name, no '/'
  std::string rel;    // below the staging subfolder: the records' key
  std::string entry;  // the entry's path in the package, for messages
  // true: created with O_EXCL, an old file in the way removed and the
  // creation tried once more; false: created or truncated (O_TRUNC,
  // O_NONBLOCK). Never through a final link.
  bool exclusive = true;
  mode_t mode = 0666;  // creation mode (under the mask)
  bool chmod = false;  // set `mode` exactly once written
  std::optional<struct timespec> mtime;  // access and modification time
};

// Which step of a file failed: its creation, writing or mode (Unpack), or
// setting its times (Times).
enum class FileFailure : std::uint8_t { None, Unpack, Times };

// One entry to make (a file, or a folder alone) and, once `done`, what came
// of it.
struct FileJob {
  // A folder entry: spec.folder is made, and no file (spec.rel and
  // spec.entry name the entry).
  bool folder_only = false;
  // A folder entry left to the next entry, which goes in that folder and
  // so makes it: it fails when one of its new folders could not be made.
  bool left_to_next = false;
  // The folders this entry is the first of the package to need, parents
  // first: those made are recorded just before it.
  std::vector<const StagingFolder*> new_folders;
  FileSpec spec;
  // The content, in a buffer of the writer's pool; given back once written.
  std::vector<char> data;
  std::size_t reserved = 0;  // buffer bytes counted against the writer's cap
  // The outcome. `written`: the whole content is in the file, so it is
  // recorded (even when a later step failed).
  bool written = false;
  FileDigest digest;
  FileFailure failure = FileFailure::None;
  std::string cause;  // the I/O error's text
  std::atomic<bool> done{false};
  std::uint64_t place = 0;         // in the package's order, from 0
  std::size_t folders_recorded = 0;  // of new_folders
};

// Creates, writes and finishes one file on the calling thread, hashing what
// it writes. Content comes in pieces at increasing offsets.
class FileSink {
 public:
  FileSink() = default;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Creates the file of job.spec; false with the job's failure set.
  bool open(FileJob& job);
  // Writes `size` bytes at `offset` (not below what was written; a gap
  // reads back as zeros and is hashed so); false with the failure set.
  bool write_at(FileJob& job, std::int64_t offset, const void* data, std::size_t size);
  // Marks the content written, applies the mode and times and closes the
  // file; false with the failure set.
  bool finish(FileJob& job);
  // Closes a file left unfinished.
  void abandon();
  ~FileSink() { abandon(); }

 private:
  int fd_ = -1;
  std::int64_t written_ = 0;
  Sha256 hash_;
};

// The pool of writer threads of one extraction and the ordered record of
// what it made. Used by one reading thread, which hands in every entry in
// the package's order; every worker is joined by finish() or the
// destructor.
class StagedWriter {
 public:
  // Folders are made and opened through `folders`. Records go to
  // `entries`, `digests` and `writes` (files as subfolder_name/rel).
  // `threads` 0 makes everything on the reading thread; `cap` bounds the
  // content bytes handed out and not yet written.
  StagedWriter(StagingFolders& folders, StagedEntries& entries, StagedDigests& digests, WriteLog& writes,
               std::filesystem::path subfolder_name, unsigned threads, std::size_t cap);
  ~StagedWriter();
  StagedWriter(const StagedWriter&) = delete;
  StagedWriter& operator=(const StagedWriter&) = delete;

  // The place in the order the next entry handed in gets.
  std::uint64_t next_place() const { return next_place_; }

  // Waits until the entry handed in at `place` is finished: called before
  // a later file of the same name is handed in, so that entries of one
  // name land in the package's order.
  void settle(std::uint64_t place);

  // Waits until every entry handed in so far is finished.
  void drain();

  // Makes a folder entry (job->folder_only) on a worker, or leaves it to
  // the next entry when that one goes in it; it is recorded in its place.
  // Once a worker's entry has failed, nothing is made.
  void make_folder(std::shared_ptr<FileJob> job);

  // Writes one file: its content is gathered into the job's buffer and
  // handed to a worker when it fits (max_handed_out), else written on this
  // thread as it is read. `read_block(&buf, &size, &offset)` gives the next
  // piece (true), the end (false) or the reader's failure, which is
  // returned (the file is then not recorded, the folders made for it are).
  // A file that cannot be written is recorded as failed; once a worker's
  // entry has failed, nothing is made.
  template <class Read>
  std::expected<void, std::string> write(std::shared_ptr<FileJob> job, std::int64_t declared, Read&& read_block);

  // Whether an entry a worker made has failed (the reading thread stops).
  bool worker_failed() const { return worker_failed_.load(std::memory_order_acquire); }

  // Stops the workers and joins them: `abandon` skips the entries not yet
  // begun (they are not made and not recorded). Then records everything
  // in order. Idempotent.
  void finish(bool abandon);

  // After finish(): the first failed entry in the package's order, or null.
  const FileJob* first_failure() const { return first_failure_.get(); }

 private:
  // The largest content handed to a worker; a larger file is written on
  // the reading thread (write).
  std::size_t max_handed_out() const { return workers_.empty() ? 0 : cap_ / 4; }

  // Waits until a buffer for `bytes` of content fits under the cap (and
  // the number of entries handed out is below its bound), counts it for
  // the job and puts it, empty, in job.data; false (nothing counted) once
  // a worker's entry has failed.
  bool reserve(FileJob& job, std::size_t bytes);
  // Takes back a job's buffer and what reserve() counted for it (under mu_);
  // a buffer the pool does not keep is moved to `drop`, to be freed
  // without the lock.
  void give_back(FileJob& job, std::vector<char>& drop);
  // Whether `bytes` more fit with `slack` entries to spare (under mu_). One
  // file alone may take the whole cap: it must not wait for room that only
  // its own content could free. The count of entries is bounded too, for
  // the memory their records take (a waiting entry holds no descriptor: its
  // worker opens the folder).
  bool room(std::size_t bytes, std::size_t slack) const {
    return jobs_ + slack < kMaxJobs && (in_flight_ == 0 || in_flight_ + bytes <= cap_);
  }
  // Gives back what reserve() counted for a job that is not handed out.
  void unreserve(FileJob& job);

  // Takes the job's place in the order, after the folder entry held back
  // (passed on to the job when it goes in that folder, `next` given).
  void enter(FileJob& job, const FileJob* next);
  // Hands out the folder entry held back, if any.
  void release_held();
  // Opens (making it if need be) the folder of a file's job into its spec;
  // false with the job's failure set.
  bool take_folder(FileJob& job);
  // Hands the job (a file with its content in job->data, or a folder) to
  // a worker.
  void hand_out(std::shared_ptr<FileJob> job);
  // Records a job the reading thread finished (or gave up) itself, in its
  // place.
  void wrote_here(std::shared_ptr<FileJob> job);

  void flush();
  void work();
  void make(FileJob& job, FileSink& sink);
  // Records the finished jobs at the front of the order; `final` (all
  // workers joined): a folder nobody made is not recorded.
  void record_done(bool final = false);
  void record(const FileJob& job);

  StagingFolders& folders_;
  StagedEntries& entries_;
  StagedDigests& digests_;
  WriteLog& writes_;
  const std::filesystem::path subfolder_name_;
  const std::size_t cap_;

  // In order from place recorded_: the jobs not yet recorded.
  std::deque<std::shared_ptr<FileJob>> pending_;
  std::uint64_t recorded_ = 0;
  std::uint64_t next_place_ = 0;
  std::shared_ptr<FileJob> first_failure_;
  // A folder entry not yet handed out: a folder's entry is mostly followed
  // by entries in it, which then make it on their way (no thread waits for
  // another to make it first).
  std::shared_ptr<FileJob> held_;
  // Handed out, not yet queued for the workers.
  static constexpr std::size_t kBatch = 16;
  std::vector<std::shared_ptr<FileJob>> batch_;

  std::mutex mu_;
  std::condition_variable work_cv_;  // queue_ or closing_ changed
  std::condition_variable done_cv_;  // what the reading thread waits for came
  // What the reading thread waits for: room to reserve (want_bytes_), or
  // any job to finish.
  enum class Wait : std::uint8_t { None, Room, Done };
  Wait waiting_ = Wait::None;
  std::size_t want_bytes_ = 0;
  std::deque<std::shared_ptr<FileJob>> queue_;
  std::size_t unfinished_ = 0;  // queued, not yet finished
  // Packages often list a long run of small files and folders, which the
  // workers make more slowly than the reading thread reads them, and then a
  // few large files, which the reading thread inflates more slowly than the
  // workers write them. With room for thousands of entries the reading
  // thread gets to the large files while the workers are still making the
  // small ones, and both run at once; with 256 the two mostly came one
  // after the other.
  static constexpr std::size_t kMaxJobs = 4096;
  std::size_t in_flight_ = 0;  // buffer bytes reserved for jobs
  // Buffers written out, kept for later files by size: 2^(kMinBuffer + i)
  // bytes in spare_[i], a quarter of the cap at most. The buffers in flight
  // and spare stay under the cap together, so memory stays flat however
  // large the package. The smallest is 512 bytes: most of the entries that
  // wait at once are small files.
  static constexpr unsigned kMinBuffer = 9;
  static constexpr unsigned kBufferSizes = 15;  // up to 8 MiB, the cap's quarter
  std::array<std::vector<std::vector<char>>, kBufferSizes> spare_;
  std::size_t spare_bytes_ = 0;
  std::size_t jobs_ = 0;       // entries reserved and not yet finished
  bool closing_ = false;
  bool abandon_ = false;
  std::atomic<bool> worker_failed_{false};
  bool finished_ = false;
  std::vector<std::thread> workers_;
};

template <class Read>
std::expected<void, std::string> StagedWriter::write(std::shared_ptr<FileJob> job, std::int64_t declared,
                                                     Read&& read_block) {
  enter(*job, job.get());
  FileSink sink;
  const bool buffered = declared >= 0 && static_cast<std::uint64_t>(declared) <= max_handed_out();
  if (buffered) {
    if (!reserve(*job, static_cast<std::size_t>(declared))) {
      // Not begun: nothing is made for it.
      wrote_here(std::move(job));
      return {};
    }
  } else if (!take_folder(*job) || !sink.open(*job)) {
    wrote_here(std::move(job));
    return {};
  }
  for (;;) {
    const void* buf = nullptr;
    std::size_t size = 0;
    std::int64_t offset = 0;
    std::expected<bool, std::string> more = read_block(&buf, &size, &offset);
    if (!more) {
      if (buffered) unreserve(*job);
      sink.abandon();
      wrote_here(std::move(job));
      return std::unexpected(std::move(more.error()));
    }
    if (!*more) break;
    if (!buffered) {
      if (!sink.write_at(*job, offset, buf, size)) break;
      continue;
    }
    // A gap the reader skips reads back as zeros.
    const auto at = static_cast<std::size_t>(std::max<std::int64_t>(offset, 0));
    if (at > job->data.size()) job->data.resize(at);
    job->data.insert(job->data.end(), static_cast<const char*>(buf), static_cast<const char*>(buf) + size);
  }
  if (buffered) {
    hand_out(std::move(job));
  } else {
    if (job->failure == FileFailure::None) sink.finish(*job);
    wrote_here(std::move(job));
  }
  return {};
}

}  // namespace qvx
