#include "tui/event.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tui/test_pty.h"

namespace qvx::tui {

void PrintTo(const Key& key, std::ostream* os) { *os << to_string(key); }

namespace {

using namespace std::chrono_literals;
using testing::Pty;

TEST(Channel, DeliversInOrderAndReportsAClosedChannel) {
  auto [tx, rx] = channel<int>();
  {
    Sender<int> second = tx;
    EXPECT_TRUE(tx.send(1));
    EXPECT_TRUE(second.send(2));
  }
  EXPECT_TRUE(tx.send(3));
  { auto gone = std::move(tx); }  // the last sender
  // What was sent is still received; then the channel reports that it is closed.
  for (int want : {1, 2, 3}) {
    auto v = rx.recv();
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, want);
  }
  auto end = rx.recv();
  ASSERT_FALSE(end);
  EXPECT_EQ(end.error(), "receiving on a closed channel");
}

TEST(Channel, SendFailsOnceTheReceiverIsGone) {
  auto [tx, rx] = channel<int>();
  { auto gone = std::move(rx); }
  EXPECT_FALSE(tx.send(1));
}

TEST(Channel, ReceiverWaitsForAnotherThread) {
  auto [tx, rx] = channel<int>();
  std::thread t([tx = std::move(tx)]() mutable {
    std::this_thread::sleep_for(20ms);
    tx.send(7);
  });
  auto v = rx.recv();
  t.join();
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, 7);
}

// The keys among the next events, until `count` keys or `max_ticks` ticks came.
std::vector<Key> next_keys(Receiver<Event>& rx, std::size_t count, int max_ticks = 40) {
  std::vector<Key> keys;
  int ticks = 0;
  while (keys.size() < count && ticks < max_ticks) {
    auto ev = rx.recv();
    if (!ev) break;
    if (auto* k = std::get_if<Key>(&*ev)) {
      keys.push_back(*k);
    } else {
      ++ticks;
    }
  }
  return keys;
}

struct InputLoop {
  Pty pty;
  std::thread thread;
  std::optional<Receiver<Event>> rx;

  explicit InputLoop(std::chrono::milliseconds tick) {
    pty.make_slave_raw();
    auto [tx, r] = channel<Event>();
    rx.emplace(std::move(r));
    thread = std::thread(input_loop, std::move(tx), tick, pty.slave);
  }
  ~InputLoop() {
    rx.reset();  // the loop sees the receiver gone at its next send
    thread.join();
  }
};

TEST(InputLoop, SendsDecodedKeys) {
  InputLoop loop(20ms);
  loop.pty.type("a\x1b[A\x1b[1;5C\xe4\xb8\xad\r");
  EXPECT_EQ(next_keys(*loop.rx, 5), (std::vector<Key>{Key::character('a'), Key::of(KeyCode::Up),
                                                       Key::of(KeyCode::Right, KeyMod::Ctrl),
                                                       Key::character(U'\u4e2d'), Key::of(KeyCode::Enter)}));
}

TEST(InputLoop, ALoneEscIsEscAfterTheTimeoutAndAltKeysStayOne) {
  InputLoop loop(20ms);
  loop.pty.type("\x1b");
  EXPECT_EQ(next_keys(*loop.rx, 1), std::vector<Key>{Key::of(KeyCode::Esc)});
  loop.pty.type("\x1bx");
  EXPECT_EQ(next_keys(*loop.rx, 1), std::vector<Key>{Key::character('x', KeyMod::Alt)});
}

TEST(InputLoop, SendsATickEachTimeATickHasPassed) {
  const auto tick = 20ms;
  auto start = std::chrono::steady_clock::now();
  InputLoop loop(tick);
  int ticks = 0;
  while (ticks < 5) {
    auto ev = loop.rx->recv();
    ASSERT_TRUE(ev);
    if (std::holds_alternative<Tick>(*ev)) ++ticks;
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5 * tick);
}

TEST(InputLoop, KeepsTickingAfterTheInputEnds) {
  InputLoop loop(10ms);
  ::close(loop.pty.master);  // a hang-up: reads of the slave fail from now on
  loop.pty.master = -1;
  int ticks = 0;
  while (ticks < 5) {
    auto ev = loop.rx->recv();
    ASSERT_TRUE(ev);
    if (std::holds_alternative<Tick>(*ev)) ++ticks;
  }
}

TEST(EventHandler, DeliversKeysAndTicksAndDetachesOnDestruction) {
  Pty pty;
  pty.make_slave_raw();
  {
    auto handler = EventHandler::start(20ms, pty.slave);
    ASSERT_TRUE(handler) << handler.error();
    pty.type("q");
    bool tick = false, key = false;
    while (!tick || !key) {
      auto ev = handler->next();
      ASSERT_TRUE(ev) << ev.error();
      if (auto* k = std::get_if<Key>(&*ev)) {
        EXPECT_EQ(*k, Key::character('q'));
        key = true;
      } else {
        tick = true;
      }
    }
    // The handler's own sender keeps the channel open even when others go.
    { Sender<Event> extra = handler->sender(); }
    EXPECT_TRUE(handler->sender().send(Tick{}));
  }
  // The detached thread ends at its next send; let it before the pty closes.
  std::this_thread::sleep_for(60ms);
}

}  // namespace
}  // namespace qvx::tui
