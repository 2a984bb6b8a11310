#include "tui/event.h"

#include <errno.h>
#include <poll.h>
#include <pthread.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace qvx::tui {
namespace {

using Clock = std::chrono::steady_clock;

int millis_until(Clock::time_point deadline, Clock::time_point now) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  return static_cast<int>(std::max<decltype(left)>(0, left));
}

}  // namespace

void input_loop(Sender<Event> sender, std::chrono::milliseconds tick, int fd) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  std::optional<Clock::time_point> escape_deadline;  // set while the decoder holds an open sequence
  bool watching = fd >= 0;
  auto last_tick = Clock::now();
  for (;;) {
    auto now = Clock::now();
    auto tick_end = last_tick + tick;
    if (tick_end <= now) tick_end = now + tick;
    int wait = millis_until(tick_end, now);
    if (escape_deadline) wait = std::min(wait, millis_until(*escape_deadline, now));

    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(watching ? &p : nullptr, watching ? 1 : 0, wait);
    if (ready > 0 && watching) {
      if (p.revents & POLLIN) {
        char buf[256];
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
          decoder.feed(std::string_view(buf, static_cast<std::size_t>(n)), keys);
          escape_deadline.reset();
          if (decoder.pending()) escape_deadline = Clock::now() + kEscapeTimeout;
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
          watching = false;  // end of input: nothing more will come
        }
      } else if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        watching = false;
      }
    }
    if (escape_deadline && Clock::now() >= *escape_deadline) {
      decoder.timeout(keys);
      escape_deadline.reset();
    }
    for (const Key& k : keys) {
      if (!sender.send(k)) return;
    }
    keys.clear();
    now = Clock::now();
    if (now - last_tick >= tick) {
      if (!sender.send(Tick{})) return;
      last_tick = now;
    }
  }
}

std::expected<EventHandler, std::string> EventHandler::start(std::chrono::milliseconds tick, int fd) {
  auto [sender, receiver] = channel<Event>();
  std::thread thread;
  // std::thread reports a failed creation by throwing; it stops here.
  try {
    thread = std::thread(input_loop, sender, tick, fd);
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("failed to spawn thread: {}", e.what()));
  }
  // The name shows in ps and debuggers; failing to set it changes nothing.
  pthread_setname_np(thread.native_handle(), "qvx-tui-input");
  return EventHandler(std::move(sender), std::move(receiver), std::move(thread));
}

EventHandler::~EventHandler() {
  if (thread_.joinable()) thread_.detach();
}

}  // namespace qvx::tui
