// gzip decoding for the tar reader: two decoders (ISA-L's streaming inflate
// and libarchive's own gzip filter) that fill caller buffers with the decoded
// stream, and the feed that decodes on a thread of its own and hands the
// result to libarchive through its read callback.
#pragma once

#include <archive.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/extraction.h"

namespace qvx {

// The size of the decoded chunks the feed hands out and of the ISA-L input
// buffer; libarchive reads the package file in blocks of this size too.
inline constexpr std::size_t kFeedChunk = 256 * 1024;

// How many chunks a feed's ring holds (a few stay held for the reader; the
// rest are decoded ahead). Packages often list a long run of small files
// first, through which the reader, not the decoder, sets the pace, and
// then a few large files, which only the decoder's speed limits. Where the
// unpacking is all the run does, a ring of 32 MiB lets the decoder inflate
// much of those large files while the reader is still in the small ones;
// with 8 MiB it sat half idle there and then decoded the large files alone
// at the end. Beside a backup, which inflates the package too and copies
// files on threads of its own, the longer look-ahead only took their CPU:
// there the ring holds 8 MiB.
inline constexpr std::size_t kFeedSlots = 32;
inline constexpr std::size_t kFeedSlotsAlone = 128;

// Frees a libarchive reader.
struct ArchiveFree {
  void operator()(archive* a) const;
};
// An owned libarchive reader.
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// The reader's error text, or "failed to read the archive" when it has none.
std::string reader_text(archive* a);

// A decoder of one gzip stream.
class GzipSource {
 public:
  virtual ~GzipSource() = default;
  // Fills up to `cap` bytes; 0 at the end of the stream, or the decoder's
  // error text.
  virtual std::expected<std::size_t, std::string> fill(std::uint8_t* out, std::size_t cap) = 0;
};

// A decoder of the gzip file open as `fd` (not owned, read from its current
// offset): ISA-L's streaming inflate or libarchive's gzip filter.
std::unique_ptr<GzipSource> make_gzip_source(GzipDecoder decoder, int fd);

// Decodes on a thread of its own into a ring of chunks handed to the tar
// reader through libarchive's read callback; the last few chunks handed out
// stay untouched, so the header record of the entry just read can be seen.
class TarFeed {
 public:
  // Starts the decoding thread over `src`, which must outlive the feed,
  // with a ring of `slots` chunks (more than kHeld); throws
  // std::system_error when the thread cannot be started.
  explicit TarFeed(GzipSource& src, std::size_t slots = kFeedSlots);
  // Stops the decoding thread and waits for it.
  ~TarFeed();
  TarFeed(const TarFeed&) = delete;
  TarFeed& operator=(const TarFeed&) = delete;

  // libarchive's read callback with the feed as `self`: the next decoded
  // chunk, 0 at the end, ARCHIVE_FATAL with the decoder's error set on `a`.
  static la_ssize_t read_cb(archive* a, void* self, const void** out);

  // Decodes what the tar reader left after the end-of-archive records, so
  // that the gzip trailer's checksum is checked as well.
  std::expected<void, std::string> drain();

  // The decoder's own error, which explains a reader failure better than
  // the reader's text about it; the reader's text when there is none.
  std::string error_or(archive* a);

  // The type flag of the 512-byte header that ends at stream offset `end`,
  // when those bytes are still held and their checksum proves them a header.
  std::optional<char> typeflag(std::uint64_t end) const;

 private:
  struct Chunk {
    std::unique_ptr<std::uint8_t[]> data;
    std::uint64_t start = 0;
    std::size_t len = 0;
  };
  // Chunks held back for the reader and the header look-up: what is
  // neither held nor handed out is decoded ahead.
  static constexpr std::size_t kHeld = 3;

  void produce();
  // The next decoded chunk, null at the end of the stream.
  std::expected<const Chunk*, std::string> next();

  GzipSource& src_;
  std::vector<Chunk> ring_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::size_t produced_ = 0;
  std::size_t consumed_ = 0;  // written by the reader's thread only
  bool finished_ = false;
  bool stop_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace qvx
