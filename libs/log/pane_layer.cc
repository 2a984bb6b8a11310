#include "log/pane_layer.h"

#include <pthread.h>

#include <condition_variable>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "log/line_format.h"

namespace qvx::log {
namespace {

// An event with owned copies of its texts, as it waits in the queue.
struct QueuedEvent {
  Level level;
  std::chrono::system_clock::time_point when;
  std::string message;
  std::vector<std::pair<std::string, Value>> fields;
};

// The pane's own labels: left-aligned in five columns, unlike the file's.
std::string_view pane_label(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN ";
    case Level::Info: return "INFO ";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "?????";
}

PaneLine format_pane_line(const QueuedEvent& q) {
  std::vector<Field> fields;
  fields.reserve(q.fields.size());
  for (const auto& [name, value] : q.fields) fields.push_back(Field{name, value});
  Event ev{q.level, {}, q.message, fields, 0};
  PaneLine line{q.level, {}};
  format_pane_time(line.text, q.when);
  line.text += ' ';
  line.text += pane_label(q.level);
  line.text += ' ';
  append_event_text(line.text, ev, file_style());
  return line;
}

}  // namespace

PaneBuffer::PaneBuffer(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

void PaneBuffer::push(PaneLine line) {
  std::lock_guard lock(mu_);
  if (lines_.size() >= capacity_) {
    lines_.pop_front();
    ++first_seq_;
  }
  lines_.push_back(std::move(line));
}

void PaneBuffer::read(
    const std::function<void(std::uint64_t first_seq, const std::deque<PaneLine>& lines)>& read) const {
  std::lock_guard lock(mu_);
  read(first_seq_, lines_);
}

std::size_t PaneBuffer::size() const {
  std::lock_guard lock(mu_);
  return lines_.size();
}

void format_pane_time(std::string& out, std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  char buf[32];
  if (localtime_r(&t, &tm) == nullptr) return;
  out.append(buf, std::strftime(buf, sizeof buf, "%H:%M:%S", &tm));
}

struct PaneLayer::State {
  std::shared_ptr<PaneBuffer> buffer;
  std::mutex mu;
  std::condition_variable wake;
  std::vector<QueuedEvent> queue;  // guarded by mu
  bool stopping = false;           // guarded by mu
  std::thread thread;

  // Takes the whole queue at a time, so that emitters contend for the lock
  // once per batch; formatting happens outside the lock.
  void run() {
    std::vector<QueuedEvent> batch;
    for (;;) {
      {
        std::unique_lock lock(mu);
        wake.wait(lock, [&] { return !queue.empty() || stopping; });
        if (queue.empty()) return;  // stopping, and everything is moved
        batch.swap(queue);
      }
      for (const auto& q : batch) buffer->push(format_pane_line(q));
      batch.clear();
    }
  }
};

PaneLayer::PaneLayer(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::expected<std::shared_ptr<PaneLayer>, std::string> PaneLayer::start(std::shared_ptr<PaneBuffer> buffer) {
  auto state = std::make_shared<State>();
  state->buffer = std::move(buffer);
  // std::thread reports a failed creation by throwing; it stops here.
  try {
    state->thread = std::thread([s = state.get()] { s->run(); });
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("failed to start the log pane's event thread: {}", e.what()));
  }
  // The name shows in ps and debuggers; failing to set it changes nothing.
  pthread_setname_np(state->thread.native_handle(), "qvx-log-pane");
  return std::shared_ptr<PaneLayer>(new PaneLayer(std::move(state)));
}

PaneLayer::~PaneLayer() {
  {
    std::lock_guard lock(state_->mu);
    state_->stopping = true;
  }
  state_->wake.notify_one();
  if (state_->thread.joinable()) state_->thread.join();
}

void PaneLayer::on_event(const Event& event) {
  QueuedEvent q{event.level, std::chrono::system_clock::now(), std::string(event.message), {}};
  q.fields.reserve(event.fields.size());
  for (const auto& f : event.fields) q.fields.emplace_back(std::string(f.name), f.value);
  bool was_empty;
  {
    std::lock_guard lock(state_->mu);
    // After the destructor began, nothing would move the event any more.
    if (state_->stopping) return;
    was_empty = state_->queue.empty();
    state_->queue.push_back(std::move(q));
  }
  if (was_empty) state_->wake.notify_one();
}

}  // namespace qvx::log
