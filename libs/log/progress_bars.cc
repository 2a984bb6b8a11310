#include "log/progress_bars.h"

#include <pthread.h>
#include <semaphore.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>

#include "log/console_record.h"

namespace qvx::log {
namespace {

using Clock = std::chrono::steady_clock;

// Writes all of data, retrying after signals and short writes. Failures
// are dropped: logging reports nothing about its own output.
void write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

// The queue holds records of the calls (console_record.h); the console
// thread takes all of it at a time. Only the console thread, or a caller
// once the thread is gone, works on the screen, under screen_mu; the lock
// order is screen_mu, then mu.
struct ProgressBarsLayer::State {
  // What a caller may queue before it waits for the console thread to take
  // the queue: the console keeps every line, so a console that cannot keep
  // up slows the callers down rather than grow without bound.
  static constexpr std::size_t kQueueLimit = 4 << 20;
  // Output is written at the latest when this much has gathered.
  static constexpr std::size_t kWriteChunk = 256 << 10;
  // How long the records after a batch's first gather before the console
  // thread takes them: taking each as it came would cost the caller a
  // wake-up, and the console a write, per line.
  static constexpr std::chrono::milliseconds kGatherTime{2};

  State(ConsoleOptions opts, bool terminal) : options(std::move(opts)), screen(terminal) {
    ::sem_init(&wake, 0, 0);
  }
  ~State() { ::sem_destroy(&wake); }

  ConsoleOptions options;

  std::mutex mu;
  std::condition_variable space;  // a full queue was taken
  std::string queue;              // guarded by mu
  bool running = false;           // guarded by mu: the console thread takes the queue
  bool released = false;          // guarded by mu
  std::atomic<bool> stopping{false};  // release() began
  // Posted for the first record of an empty queue, by release() and by
  // flush_for_crash(): a semaphore, since posting one is async-signal-safe.
  sem_t wake;
  std::thread thread;
  std::atomic<bool> thread_alive{false};  // from its start until run() returns
  std::atomic<pid_t> thread_id{0};        // the console thread's, once it runs
  std::atomic<std::uint64_t> crash_requests{0};
  std::atomic<std::uint64_t> crash_written{0};  // requests seen before a batch was written

  std::mutex screen_mu;
  BarScreen screen;              // guarded by screen_mu, as are the buffers below
  std::string batch;             // records taken from the queue
  std::string out;               // bytes for the descriptor
  std::string line;              // one event's line
  std::string stamp;             // one event's local time
  console_record::Record record;

  template <typename Append>
  void submit(Append&& append);
  void run();
  bool wait_for_wake(Clock::duration wait);
  void take_and_process();
  void process(std::string_view records);
  void format_event(const console_record::Record& r);
  void write_out();
};

template <typename Append>
void ProgressBarsLayer::State::submit(Append&& append) {
  std::unique_lock lock(mu);
  if (running && queue.size() >= kQueueLimit) {
    space.wait(lock, [&] { return queue.size() < kQueueLimit || !running; });
  }
  if (running) {
    const bool was_empty = queue.empty();
    append(queue);
    lock.unlock();
    // Only the first record of an empty queue wakes the console thread:
    // once up, it takes everything queued.
    if (was_empty) ::sem_post(&wake);
    return;
  }
  // No console thread: written now, behind whatever it left queued.
  lock.unlock();
  std::lock_guard screen_lock(screen_mu);
  lock.lock();
  append(queue);
  lock.unlock();
  take_and_process();
  write_out();
}

// Takes the queue (trading buffers, so both keep their capacity) and
// processes it. Under screen_mu.
void ProgressBarsLayer::State::take_and_process() {
  {
    std::lock_guard lock(mu);
    batch.swap(queue);
  }
  space.notify_all();
  if (batch.empty()) return;
  if (options.mode != TerminalMode::Off) screen.set_size(terminal_size(options.fd));
  process(batch);
  batch.clear();
}

void ProgressBarsLayer::State::process(std::string_view records) {
  using console_record::Kind;
  console_record::Reader reader(records);
  while (reader.next(record)) {
    const auto at = record.at;
    switch (record.kind) {
      case Kind::Event:
        format_event(record);
        screen.line(line, at, out);
        break;
      case Kind::Line: screen.line(record.text, at, out); break;
      case Kind::SpanOpen: screen.span_open(record.id, record.parent, record.has_bar); break;
      case Kind::SpanEnter: screen.span_enter(record.id, at, out); break;
      case Kind::SpanClose: screen.span_close(record.id, at, out); break;
      case Kind::Bar: screen.bar(record.id, record.bar, at, out); break;
    }
    if (out.size() >= kWriteChunk) write_out();
  }
}

void ProgressBarsLayer::State::format_event(const console_record::Record& r) {
  stamp.clear();
  format_local_timestamp(stamp, r.when);
  line.clear();
  const Event event{r.level, {}, r.text, r.fields, 0};
  format_line(line, event, *options.event_style, stamp);
}

void ProgressBarsLayer::State::write_out() {
  write_all(options.fd, out);
  out.clear();
}

// Waits at most `wait` for a post; true when one came.
bool ProgressBarsLayer::State::wait_for_wake(Clock::duration wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  const timespec ts{static_cast<std::time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  for (;;) {
    if (::sem_clockwait(&wake, CLOCK_MONOTONIC, &ts) == 0) return true;
    if (errno != EINTR) return false;
  }
}

void ProgressBarsLayer::State::run() {
  thread_id.store(::gettid());
  for (;;) {
    std::optional<Clock::time_point> due;
    bool stop;
    {
      std::lock_guard screen_lock(screen_mu);
      const std::uint64_t crash = crash_requests.load();
      {
        std::lock_guard lock(mu);
        stop = !running;
      }
      take_and_process();
      // The console thread is also the ticker: a frame due by now is drawn
      // behind what was queued.
      if (auto next = screen.next_frame()) {
        const auto now = options.steady_clock();
        if (now >= *next) {
          screen.set_size(terminal_size(options.fd));
          screen.draw_frame(now, out);
        }
      }
      write_out();
      crash_written.store(crash);
      due = screen.next_frame();
    }
    // Stopping: whatever comes later is written by the caller itself.
    if (stop) break;
    bool woken;
    if (due) {
      // Until the frame is due (on the given clock, which tests fix), but
      // never less than a millisecond, so that a clock standing still
      // cannot make this loop spin.
      woken = wait_for_wake(std::max<Clock::duration>(*due - options.steady_clock(), std::chrono::milliseconds(1)));
    } else {
      while (::sem_wait(&wake) != 0 && errno == EINTR) {
      }
      woken = true;
    }
    // Woken by a first record, the ones that follow it gather for a moment
    // (no post comes for them until the queue is empty again); a post of
    // release() or flush_for_crash() ends the gathering, or skips it.
    if (woken && !stopping.load() && crash_requests.load() == crash_written.load()) wait_for_wake(kGatherTime);
  }
  thread_alive.store(false);
}

namespace {

ConsoleOptions bars_only(int fd, TerminalMode mode) {
  ConsoleOptions options;
  options.fd = fd;
  options.mode = mode;
  return options;
}

}  // namespace

ProgressBarsLayer::ProgressBarsLayer(int fd, TerminalMode mode) : ProgressBarsLayer(bars_only(fd, mode)) {}

ProgressBarsLayer::ProgressBarsLayer(ConsoleOptions options)
    : terminal_(options.mode == TerminalMode::On ||
                (options.mode == TerminalMode::Detect && ::isatty(options.fd) == 1)) {
  // The screen knows whether it draws from the mode it is given.
  options.mode = terminal_ ? TerminalMode::On : TerminalMode::Off;
  state_ = std::make_unique<State>(std::move(options), terminal_);
  State& s = *state_;
  s.running = true;
  s.thread_alive.store(true);
  // std::thread reports a failed creation by throwing; without the thread
  // every call is written at once, as after release().
  try {
    s.thread = std::thread([&s] { s.run(); });
  } catch (const std::system_error&) {
    s.running = false;
    s.thread_alive.store(false);
    return;
  }
  // The name shows in ps and debuggers; failing to set it changes nothing.
  pthread_setname_np(s.thread.native_handle(), "qvx-log-console");
}

ProgressBarsLayer::~ProgressBarsLayer() { release(); }

void ProgressBarsLayer::release() {
  State& s = *state_;
  {
    std::lock_guard lock(s.mu);
    if (s.released) return;
    s.released = true;
    s.running = false;
  }
  s.stopping.store(true);
  s.space.notify_all();
  ::sem_post(&s.wake);
  if (s.thread.joinable()) s.thread.join();
  std::lock_guard screen_lock(s.screen_mu);
  s.take_and_process();
  s.screen.clear(s.options.steady_clock(), s.out);
  s.write_out();
}

bool ProgressBarsLayer::flush_for_crash(std::chrono::milliseconds timeout) noexcept {
  State& s = *state_;
  // Without the thread, every call was written when it was made.
  if (!s.thread_alive.load()) return true;
  if (s.thread_id.load() == ::gettid()) return false;
  const std::uint64_t ticket = s.crash_requests.fetch_add(1) + 1;
  ::sem_post(&s.wake);
  constexpr long kStepNs = 1000000;
  for (long waited = 0;; waited += kStepNs) {
    // A thread that ended on release() wrote everything first.
    if (s.crash_written.load() >= ticket || !s.thread_alive.load()) return true;
    if (waited >= std::chrono::nanoseconds(timeout).count()) return false;
    const timespec step{0, kStepNs};
    ::nanosleep(&step, nullptr);
  }
}

void ProgressBarsLayer::on_event(const Event& event) { on_events(std::span<const Event>(&event, 1)); }

void ProgressBarsLayer::write_line(std::string_view line) {
  State& s = *state_;
  const auto at = s.options.steady_clock();
  s.submit([&](std::string& q) { console_record::append_line(q, at, line); });
}

void ProgressBarsLayer::on_events(std::span<const Event> events) {
  State& s = *state_;
  if (!s.options.event_style || events.empty()) return;
  const auto at = s.options.steady_clock();
  const auto when = s.options.wall_clock();
  s.submit([&](std::string& q) {
    for (const Event& e : events) console_record::append_event(q, at, when, e);
  });
}

// Span calls matter only where bars are drawn.
void ProgressBarsLayer::on_span_open(const SpanInfo& span) {
  if (!terminal_) return;
  State& s = *state_;
  const auto at = s.options.steady_clock();
  s.submit([&](std::string& q) { console_record::append_span_open(q, at, span); });
}

void ProgressBarsLayer::on_span_enter(SpanId id) {
  if (!terminal_) return;
  State& s = *state_;
  const auto at = s.options.steady_clock();
  s.submit([&](std::string& q) { console_record::append_span_enter(q, at, id); });
}

void ProgressBarsLayer::on_span_close(SpanId id) {
  if (!terminal_) return;
  State& s = *state_;
  const auto at = s.options.steady_clock();
  s.submit([&](std::string& q) { console_record::append_span_close(q, at, id); });
}

void ProgressBarsLayer::on_bar(SpanId id, const BarState& bar) {
  if (!terminal_) return;
  State& s = *state_;
  const auto at = s.options.steady_clock();
  s.submit([&](std::string& q) { console_record::append_bar(q, at, id, bar); });
}

}  // namespace qvx::log
