#include "core/gzip_feed.h"

#include <archive_entry.h>
#include <isa-l/igzip_lib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "core/io_error.h"

namespace qvx {

namespace {

template <class T = void>
using Result = std::expected<T, std::string>;

class IsalSource final : public GzipSource {
 public:
  explicit IsalSource(int fd) : fd_(fd), in_(new std::uint8_t[kFeedChunk]) {
    isal_inflate_init(&st_);
    st_.crc_flag = ISAL_GZIP;
  }

  Result<std::size_t> fill(std::uint8_t* out, std::size_t cap) override {
    st_.next_out = out;
    st_.avail_out = static_cast<std::uint32_t>(cap);
    while (st_.avail_out > 0 && !done_) {
      if (st_.avail_in == 0 && !in_eof_) {
        ssize_t n;
        do n = ::read(fd_, in_.get(), kFeedChunk);
        while (n < 0 && errno == EINTR);
        if (n < 0) return std::unexpected(io_error_text(errno));
        if (n == 0) in_eof_ = true;
        st_.next_in = in_.get();
        st_.avail_in = static_cast<std::uint32_t>(n);
      }
      if (member_done_) {
        // Concatenated members form one stream, as gzip(1) reads them;
        // anything else after a member ends the stream.
        if (st_.avail_in == 0) {
          if (in_eof_) done_ = true;
          continue;
        }
        if (st_.next_in[0] != 0x1f) {
          done_ = true;
          break;
        }
        next_member();
      }
      int r = isal_inflate(&st_);
      if (r < 0 || r == ISAL_NEED_DICT) return std::unexpected(error_text(r));
      if (st_.block_state == ISAL_BLOCK_FINISH) {
        member_done_ = true;
      } else if (st_.avail_in == 0 && in_eof_ && st_.avail_out > 0) {
        return std::unexpected(std::string("unexpected end of gzip stream"));
      }
    }
    return cap - st_.avail_out;
  }

 private:
  void next_member() {
    auto* in = st_.next_in;
    auto avail = st_.avail_in;
    auto* out = st_.next_out;
    auto room = st_.avail_out;
    isal_inflate_reset(&st_);
    st_.crc_flag = ISAL_GZIP;
    st_.next_in = in;
    st_.avail_in = avail;
    st_.next_out = out;
    st_.avail_out = room;
    member_done_ = false;
  }

  static std::string error_text(int r) {
    switch (r) {
      case ISAL_INVALID_BLOCK: return "invalid deflate block in gzip stream";
      case ISAL_INVALID_SYMBOL: return "invalid deflate symbol in gzip stream";
      case ISAL_INVALID_LOOKBACK: return "invalid back-reference distance in gzip stream";
      case ISAL_INVALID_WRAPPER: return "invalid gzip header";
      case ISAL_UNSUPPORTED_METHOD: return "unsupported gzip compression method";
      case ISAL_INCORRECT_CHECKSUM: return "corrupt gzip stream: checksum mismatch";
      case ISAL_NEED_DICT: return "gzip stream requires a preset dictionary";
      default: return fmt::format("gzip decoding failed (code {})", r);
    }
  }

  int fd_;
  std::unique_ptr<std::uint8_t[]> in_;
  inflate_state st_{};
  bool in_eof_ = false;
  bool member_done_ = false;
  bool done_ = false;
};

// libarchive's own gzip filter under its "raw" format: the decoded stream is
// the raw entry's data.
class LibarchiveSource final : public GzipSource {
 public:
  explicit LibarchiveSource(int fd) : fd_(fd) {}

  Result<std::size_t> fill(std::uint8_t* out, std::size_t cap) override {
    if (!raw_) {
      if (auto r = start(); !r) return std::unexpected(r.error());
    }
    if (done_) return 0;
    std::size_t have = 0;
    while (have < cap) {
      la_ssize_t n = archive_read_data(raw_.get(), out + have, cap - have);
      if (n < 0) return std::unexpected(reader_text(raw_.get()));
      if (n == 0) {
        done_ = true;
        break;
      }
      have += static_cast<std::size_t>(n);
    }
    return have;
  }

 private:
  Result<> start() {
    raw_.reset(archive_read_new());
    archive* a = raw_.get();
    archive_read_support_filter_gzip(a);
    archive_read_support_format_raw(a);
    if (archive_read_open_fd(a, fd_, kFeedChunk) != ARCHIVE_OK) return std::unexpected(reader_text(a));
    archive_entry* e = nullptr;
    int r = archive_read_next_header(a, &e);
    if (r == ARCHIVE_EOF) {
      done_ = true;
    } else if (r < ARCHIVE_WARN) {
      return std::unexpected(reader_text(a));
    }
    // The filter chain is detected from the content: exactly one gzip layer
    // over the file, like the ISA-L decoder reads it, and nothing else.
    if (archive_filter_count(a) != 2 || archive_filter_code(a, 0) != ARCHIVE_FILTER_GZIP) {
      return std::unexpected(std::string("invalid gzip header"));
    }
    return {};
  }

  int fd_;
  ArchivePtr raw_;
  bool done_ = false;
};

// Whether the checksum field of a tar header record matches its bytes,
// summed unsigned or (as some old writers did) signed; the field itself
// counts as eight spaces.
bool header_checksum_ok(const unsigned char* h) {
  unsigned long stored = 0;
  bool digits = false;
  for (std::size_t i = 148; i < 156; ++i) {
    unsigned char c = h[i];
    if (c >= '0' && c <= '7') {
      stored = stored * 8 + (c - '0');
      digits = true;
    } else if (c == ' ' && !digits) {
      continue;
    } else {
      break;
    }
  }
  if (!digits) return false;
  // A plain sum over the record (which the compiler vectorizes), with the
  // field's bytes taken out and its spaces put in.
  unsigned sum = 0;
  for (std::size_t i = 0; i < 512; ++i) sum += h[i];
  int field = 0;
  for (std::size_t i = 148; i < 156; ++i) field += h[i];
  sum = sum - static_cast<unsigned>(field) + 8 * ' ';
  if (sum == stored) return true;
  long ssum = 0;
  for (std::size_t i = 0; i < 512; ++i) ssum += static_cast<signed char>((i >= 148 && i < 156) ? ' ' : h[i]);
  return static_cast<unsigned long>(ssum) == stored;
}

}  // namespace

void ArchiveFree::operator()(archive* a) const { archive_read_free(a); }

std::string reader_text(archive* a) {
  const char* s = archive_error_string(a);
  return (s != nullptr && *s != '\0') ? std::string(s) : std::string("failed to read the archive");
}

std::unique_ptr<GzipSource> make_gzip_source(GzipDecoder decoder, int fd) {
  if (decoder == GzipDecoder::Isal) return std::make_unique<IsalSource>(fd);
  return std::make_unique<LibarchiveSource>(fd);
}

// The feed decodes on its own thread so that decoding overlaps the writing.
// The last few chunks handed out stay untouched: the reader may still use
// the latest, and the header record of the entry just read can be looked at
// (libarchive reports contiguous files and unknown types as regular files;
// only the type flag byte tells them apart).
TarFeed::TarFeed(GzipSource& src, std::size_t slots) : src_(src), ring_(std::max(slots, kHeld + 1)) {
  for (auto& c : ring_) c.data.reset(new std::uint8_t[kFeedChunk]);
  thread_ = std::thread([this] { produce(); });
}

TarFeed::~TarFeed() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

la_ssize_t TarFeed::read_cb(archive* a, void* self, const void** out) {
  auto* feed = static_cast<TarFeed*>(self);
  auto chunk = feed->next();
  if (!chunk) {
    archive_set_error(a, EIO, "%s", chunk.error().c_str());
    return ARCHIVE_FATAL;
  }
  if (*chunk == nullptr) return 0;
  *out = (*chunk)->data.get();
  return static_cast<la_ssize_t>((*chunk)->len);
}

std::expected<void, std::string> TarFeed::drain() {
  for (;;) {
    auto chunk = next();
    if (!chunk) return std::unexpected(chunk.error());
    if (*chunk == nullptr) return {};
  }
}

std::string TarFeed::error_or(archive* a) {
  std::lock_guard lock(mu_);
  return error_.empty() ? reader_text(a) : error_;
}

std::optional<char> TarFeed::typeflag(std::uint64_t end) const {
  if (end < 512) return std::nullopt;
  const std::uint64_t begin = end - 512;
  // Mostly the record lies within one chunk: it is read where it is.
  for (std::size_t k = 1; k <= kHeld && k <= consumed_; ++k) {
    const Chunk& c = ring_[(consumed_ - k) % ring_.size()];
    if (c.start <= begin && end <= c.start + c.len) {
      const unsigned char* h = c.data.get() + (begin - c.start);
      if (!header_checksum_ok(h)) return std::nullopt;
      return static_cast<char>(h[156]);
    }
  }
  std::array<unsigned char, 512> h;
  std::size_t got = 0;
  for (std::size_t k = 1; k <= kHeld && k <= consumed_; ++k) {
    const Chunk& c = ring_[(consumed_ - k) % ring_.size()];
    std::uint64_t lo = std::max(begin, c.start);
    std::uint64_t hi = std::min(end, c.start + c.len);
    if (lo >= hi) continue;
    std::memcpy(h.data() + (lo - begin), c.data.get() + (lo - c.start), hi - lo);
    got += hi - lo;
  }
  if (got != 512 || !header_checksum_ok(h.data())) return std::nullopt;
  return static_cast<char>(h[156]);
}

void TarFeed::produce() {
  std::uint64_t offset = 0;
  for (std::size_t n = 0;; ++n) {
    {
      std::unique_lock lock(mu_);
      cv_.wait(lock, [&] { return stop_ || n + kHeld < consumed_ + ring_.size(); });
      if (stop_) return;
    }
    // Slot n is the producer's alone until it is counted as produced.
    Chunk& c = ring_[n % ring_.size()];
    auto got = src_.fill(c.data.get(), kFeedChunk);
    std::lock_guard lock(mu_);
    if (!got || *got == 0) {
      if (!got) error_ = got.error();
      finished_ = true;
    } else {
      c.start = offset;
      c.len = *got;
      offset += *got;
      produced_ = n + 1;
    }
    cv_.notify_all();
    if (finished_) return;
  }
}

std::expected<const TarFeed::Chunk*, std::string> TarFeed::next() {
  std::unique_lock lock(mu_);
  cv_.wait(lock, [&] { return produced_ > consumed_ || finished_; });
  if (produced_ > consumed_) {
    const Chunk* c = &ring_[consumed_ % ring_.size()];
    ++consumed_;
    lock.unlock();
    cv_.notify_all();
    return c;
  }
  if (!error_.empty()) return std::unexpected(error_);
  return nullptr;
}

}  // namespace qvx
