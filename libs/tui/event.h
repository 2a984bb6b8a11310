// The terminal UI's input: key presses and ticks, read on an input thread
// and sent over an unbounded channel to the main loop.
#pragma once

#include <unistd.h>

#include <chrono>
#include <expected>
#include <string>
#include <thread>
#include <variant>

#include "tui/channel.h"
#include "tui/key.h"

namespace qvx::tui {

// Sent once per tick whether or not a key came.
struct Tick {
  constexpr bool operator==(const Tick&) const = default;
};

// One message of the input channel: a key press or a tick.
using Event = std::variant<Key, Tick>;

// How long a lone ESC waits for the rest of an escape sequence before it
// counts as the Esc key.
inline constexpr std::chrono::milliseconds kEscapeTimeout{25};

// The body of the input thread. Repeatedly: waits for input on `fd` up to
// the rest of the current tick (a whole tick when none is left), decodes
// what came and sends each key as a Key event; once a tick has passed since
// the last Tick, sends Tick. Errors of the wait or the read are ignored; at
// the end of the input (or a hang-up) it keeps sending ticks. Returns as
// soon as a send fails, that is once the receiver is gone.
void input_loop(Sender<Event> sender, std::chrono::milliseconds tick, int fd = STDIN_FILENO);

// The channel and the input thread. It keeps a sending end of its own, so
// the channel stays open while the handler exists. Destroying it drops its
// ends and detaches the thread without joining it: the thread sees the
// receiver gone at its next send, within a tick, and ends.
class EventHandler {
 public:
  // Creates the channel and starts the input thread on `fd`. Fails with
  // "failed to spawn thread: ..." when the thread cannot be created.
  static std::expected<EventHandler, std::string> start(std::chrono::milliseconds tick = std::chrono::milliseconds(50),
                                                        int fd = STDIN_FILENO);

  EventHandler(EventHandler&&) noexcept = default;
  EventHandler& operator=(EventHandler&&) = delete;
  ~EventHandler();

  // The next event, waiting for it; fails only when no sender is left.
  std::expected<Event, std::string> next() { return receiver_.recv(); }
  // Another sending end of the channel.
  Sender<Event> sender() const { return sender_; }

 private:
  EventHandler(Sender<Event> sender, Receiver<Event> receiver, std::thread thread)
      : sender_(std::move(sender)), receiver_(std::move(receiver)), thread_(std::move(thread)) {}

  Sender<Event> sender_;
  Receiver<Event> receiver_;
  std::thread thread_;
};

}  // namespace qvx::tui
