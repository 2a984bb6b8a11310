#include "launcher/event_stream.h"

#include <functional>
#include <utility>

namespace qvx::launcher {

std::string eventBlock(std::string_view message) {
  std::string block = "data: ";
  block.reserve(message.size() + 8);
  for (char c : message) {
    if (c == '\n' && block.back() == '\n') continue;
    block += c;
  }
  if (block.back() == '\n') block.pop_back();
  block += "\n\n";
  return block;
}

SendLog RunStream::sender() {
  return [self = shared_from_this()](std::string_view message) { self->send(message); };
}

void RunStream::send(std::string_view message) {
  std::string block = eventBlock(message);
  {
    std::lock_guard lock(mutex_);
    if (dropped_ || finished_) return;
    queued_ += block;
  }
  changed_.notify_all();
}

void RunStream::finish() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

void RunStream::drop() {
  std::lock_guard lock(mutex_);
  dropped_ = true;
  queued_.clear();
  queued_.shrink_to_fit();
}

bool RunStream::take(std::string& out) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !queued_.empty() || finished_; });
  if (queued_.empty()) return false;
  out.swap(queued_);
  queued_.clear();
  return true;
}

namespace {

// Held by the body's writer and every copy of it: when the last copy goes,
// the response is gone, sent or not, and nobody reads the queue any more.
struct Reader {
  explicit Reader(std::shared_ptr<RunStream> s, std::function<void()> gone)
      : stream(std::move(s)), onGone(std::move(gone)) {}
  ~Reader() { onGone(); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  std::shared_ptr<RunStream> stream;
  std::function<void()> onGone;
};

}  // namespace

void RunStream::attach(const httplib::Request& req, httplib::Response& res) {
  res.status = 200;
  res.set_header("Cache-Control", "no-cache");
  // The library's own test for a connection to close after the answer.
  if (req.get_header_value("Connection") != "close") res.set_header("Connection", "keep-alive");
  auto reader = std::make_shared<Reader>(shared_from_this(), [self = shared_from_this()] { self->drop(); });
  res.set_chunked_content_provider("text/event-stream", [reader](std::size_t, httplib::DataSink& sink) {
    std::string chunk;
    if (!reader->stream->take(chunk)) {
      sink.done();
      return true;
    }
    if (!sink.write(chunk.data(), chunk.size())) {
      reader->stream->drop();
      return false;
    }
    return true;
  });
}

}  // namespace qvx::launcher
