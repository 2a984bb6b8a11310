#include "log/async_writer.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace qvx::log {

struct AsyncWriter::State {
  // How long a batch gathers before it is written.
  static constexpr std::chrono::milliseconds kGatherTime{2};

  std::shared_ptr<LineSink> target;
  std::size_t capacity;
  std::thread thread;

  std::mutex mu;
  std::condition_variable wake;
  // The queue: the lines back to back, and where each ends. One buffer
  // rather than a string per line, so that queueing allocates nothing once
  // it has grown, and the lot goes to the target as it stands.
  std::string text;               // guarded by mu
  std::vector<std::size_t> ends;  // guarded by mu
  bool stopping = false;          // guarded by mu
  // Lines accepted but not yet handed to the target. Counting the ones the
  // writer has taken out of the queue keeps the bound true while it writes.
  std::atomic<std::size_t> outstanding{0};
  std::atomic<std::uint64_t> dropped{0};

  void run();
  void stop();
};

// The writer thread takes the whole queue at once, so that emitters contend
// for the lock once per batch rather than once per line, and the target
// gets the batch in one call. The two buffers trade places, keeping their
// capacity. Woken by a batch's first line, it lets the batch gather for a
// moment first: a writer that took every line as it came would cost the
// emitter a wake-up, and the file a write, per line.
void AsyncWriter::State::run() {
  std::string batch;
  std::vector<std::size_t> batch_ends;
  for (;;) {
    {
      std::unique_lock lock(mu);
      wake.wait(lock, [&] { return !ends.empty() || stopping; });
      if (ends.empty()) return;  // stopping, and everything is written
      wake.wait_for(lock, kGatherTime, [&] { return stopping; });
      batch.swap(text);
      batch_ends.swap(ends);
    }
    target->write_lines(batch, batch_ends);
    outstanding.fetch_sub(batch_ends.size(), std::memory_order_relaxed);
    batch.clear();
    batch_ends.clear();
  }
}

void AsyncWriter::State::stop() {
  {
    std::lock_guard lock(mu);
    stopping = true;
  }
  wake.notify_one();
  if (thread.joinable()) thread.join();
}

std::expected<AsyncWriter::Started, std::string> AsyncWriter::start(std::shared_ptr<LineSink> target,
                                                                     std::size_t capacity) {
  auto state = std::make_shared<State>();
  state->target = std::move(target);
  state->capacity = capacity;
  // std::thread reports a failed creation by throwing; it stops here.
  try {
    state->thread = std::thread([s = state.get()] { s->run(); });
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("failed to start the log writer thread: {}", e.what()));
  }
  // The name shows in ps and debuggers; failing to set it changes nothing.
  pthread_setname_np(state->thread.native_handle(), "qvx-log-writer");
  Started started{std::shared_ptr<AsyncWriter>(new AsyncWriter(state)), WriterGuard([state] { state->stop(); })};
  return started;
}

void AsyncWriter::write_line(std::string_view line) {
  const std::size_t end = line.size();
  write_lines(line, std::span<const std::size_t>(&end, 1));
}

void AsyncWriter::write_lines(std::string_view text, std::span<const std::size_t> ends) {
  State& s = *state_;
  bool was_empty;
  {
    std::lock_guard lock(s.mu);
    was_empty = s.ends.empty();
    std::size_t begin = 0;
    for (std::size_t end : ends) {
      if (s.stopping || s.outstanding.load(std::memory_order_relaxed) >= s.capacity) {
        s.dropped.fetch_add(1, std::memory_order_relaxed);
      } else {
        s.text.append(text.substr(begin, end - begin));
        s.ends.push_back(s.text.size());
        s.outstanding.fetch_add(1, std::memory_order_relaxed);
      }
      begin = end;
    }
    if (s.ends.empty()) return;
  }
  // The writer sleeps only on an empty queue, so only the first lines of a
  // batch need to wake it.
  if (was_empty) s.wake.notify_one();
}

std::uint64_t AsyncWriter::dropped() const { return state_->dropped.load(std::memory_order_relaxed); }

WriterGuard::WriterGuard(std::function<void()> release) { releases_.push_back(std::move(release)); }

WriterGuard::~WriterGuard() { release(); }

WriterGuard::WriterGuard(WriterGuard&& other) noexcept : releases_(std::move(other.releases_)) {
  other.releases_.clear();
}

WriterGuard& WriterGuard::operator=(WriterGuard&& other) noexcept {
  if (this != &other) {
    release();
    releases_ = std::move(other.releases_);
    other.releases_.clear();
  }
  return *this;
}

void WriterGuard::adopt(WriterGuard&& other) {
  if (this == &other) return;
  for (auto& r : other.releases_) releases_.push_back(std::move(r));
  other.releases_.clear();
}

void WriterGuard::release() {
  // Taken out first: a second release, or the destructor after one, finds
  // nothing left to run.
  auto releases = std::move(releases_);
  releases_.clear();
  for (auto& r : releases) r();
}

}  // namespace qvx::log
