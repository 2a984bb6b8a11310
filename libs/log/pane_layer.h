// The log pane's layer: events for the terminal UI's log pane cross to a
// thread of their own (the log pane's event thread), which formats each into
// one pane line and appends it to a shared, bounded buffer that the UI reads
// when it draws.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "layer.h"

namespace qvx::log {

// One line of the pane: its level (which chooses its colour) and its text,
// "%H:%M:%S", a blank, the level in five columns ("INFO ", "WARN ", ...), a
// blank and the event's text (message and fields as in the log file).
struct PaneLine {
  Level level;
  std::string text;
};

// The pane's lines, oldest first, shared between the event thread (which
// appends) and the UI (which reads). Every line ever appended has a sequence
// number (0, 1, ...); once `capacity` lines are held, appending drops the
// oldest. Safe to use from several threads.
class PaneBuffer {
 public:
  static constexpr std::size_t kDefaultCapacity = 10000;

  explicit PaneBuffer(std::size_t capacity = kDefaultCapacity);

  void push(PaneLine line);

  // Calls `read` under the buffer's lock with the sequence number of the
  // oldest line held and the lines held. `read` must not append to this
  // buffer; it should be quick, since the event thread waits meanwhile.
  void read(const std::function<void(std::uint64_t first_seq, const std::deque<PaneLine>& lines)>& read) const;

  // The number of lines held.
  std::size_t size() const;

 private:
  std::size_t capacity_;
  mutable std::mutex mu_;
  std::deque<PaneLine> lines_;  // guarded by mu_
  std::uint64_t first_seq_ = 0;  // guarded by mu_
};

// Appends the pane's form of a local time, "%H:%M:%S".
void format_pane_time(std::string& out, std::chrono::system_clock::time_point when);

// The layer. on_event copies the event with its time and queues it, taking
// only a short lock: it never waits for the formatting or the buffer. The
// event thread moves queued events into the buffer in order. Register it
// with Filter(level) of the verbosity: the pane shows that level and above.
// Spans are ignored.
class PaneLayer : public Layer {
 public:
  // Starts the event thread feeding `buffer`. Fails, with the system's
  // reason, when the thread cannot be created.
  static std::expected<std::shared_ptr<PaneLayer>, std::string> start(std::shared_ptr<PaneBuffer> buffer);

  // Lets the event thread move every queued event into the buffer, then
  // stops and joins it.
  ~PaneLayer() override;
  PaneLayer(const PaneLayer&) = delete;
  PaneLayer& operator=(const PaneLayer&) = delete;

  void on_event(const Event& event) override;

  // The queue shared with the event thread; opaque outside pane_layer.cc.
  struct State;

 private:
  explicit PaneLayer(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace qvx::log
