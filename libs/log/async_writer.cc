#include "log/async_writer.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace qvx::log {

struct AsyncWriter::State {
  std::shared_ptr<LineSink> target;
  std::size_t capacity;

  std::mutex mu;
  std::condition_variable wake;
  std::vector<std::string> queue;  // guarded by mu
  bool stopping = false;           // guarded by mu
  // Lines accepted but not yet handed to the target. Counting the ones the
  // writer has taken out of `queue` keeps the bound true while it writes.
  std::atomic<std::size_t> outstanding{0};
  std::atomic<std::uint64_t> dropped{0};

  void run();
};

// The writer thread takes the whole queue at once, so that emitters contend
// for the lock once per batch rather than once per line.
void AsyncWriter::State::run() {
  std::vector<std::string> batch;
  for (;;) {
    {
      std::unique_lock lock(mu);
      wake.wait(lock, [&] { return !queue.empty() || stopping; });
      if (queue.empty()) return;  // stopping, and everything is written
      batch.swap(queue);
    }
    for (auto& line : batch) {
      target->write_line(line);
      outstanding.fetch_sub(1, std::memory_order_relaxed);
    }
    batch.clear();
  }
}

std::expected<AsyncWriter::Started, std::string> AsyncWriter::start(std::shared_ptr<LineSink> target,
                                                                     std::size_t capacity) {
  auto state = std::make_shared<State>();
  state->target = std::move(target);
  state->capacity = capacity;
  std::thread thread;
  // std::thread reports a failed creation by throwing; it stops here.
  try {
    thread = std::thread([state] { state->run(); });
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("failed to start the log writer thread: {}", e.what()));
  }
  // The name shows in ps and debuggers; failing to set it changes nothing.
  pthread_setname_np(thread.native_handle(), "qvx-log-writer");
  Started started{std::shared_ptr<AsyncWriter>(new AsyncWriter(state)), WriterGuard(state, std::move(thread))};
  return started;
}

void AsyncWriter::write_line(std::string_view line) {
  State& s = *state_;
  std::string copy(line);  // allocated outside the lock
  bool was_empty;
  {
    std::lock_guard lock(s.mu);
    if (s.stopping || s.outstanding.load(std::memory_order_relaxed) >= s.capacity) {
      s.dropped.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    was_empty = s.queue.empty();
    s.queue.push_back(std::move(copy));
    s.outstanding.fetch_add(1, std::memory_order_relaxed);
  }
  // The writer sleeps only on an empty queue, so only the first line of a
  // batch needs to wake it.
  if (was_empty) s.wake.notify_one();
}

std::uint64_t AsyncWriter::dropped() const { return state_->dropped.load(std::memory_order_relaxed); }

WriterGuard::WriterGuard(std::shared_ptr<AsyncWriter::State> state, std::thread thread)
    : state_(std::move(state)), thread_(std::move(thread)) {}

WriterGuard::~WriterGuard() { release(); }

WriterGuard::WriterGuard(WriterGuard&& other) noexcept
    : state_(std::move(other.state_)), thread_(std::move(other.thread_)) {}

WriterGuard& WriterGuard::operator=(WriterGuard&& other) noexcept {
  if (this != &other) {
    release();
    state_ = std::move(other.state_);
    thread_ = std::move(other.thread_);
  }
  return *this;
}

void WriterGuard::release() {
  if (!state_) return;
  {
    std::lock_guard lock(state_->mu);
    state_->stopping = true;
  }
  state_->wake.notify_one();
  if (thread_.joinable()) thread_.join();
  state_.reset();
}

}  // namespace qvx::log
