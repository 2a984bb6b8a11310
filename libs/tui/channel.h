// An unbounded channel between threads: any number of senders, one receiver.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace qvx::tui {

namespace detail {

template <typename T>
struct ChannelState {
  std::mutex mu;
  std::condition_variable ready;
  std::deque<T> queue;          // guarded by mu
  std::size_t senders = 0;      // guarded by mu
  bool receiver_alive = true;   // guarded by mu
};

}  // namespace detail

template <typename T>
class Receiver;

// A sending end. Copies are further senders; the channel counts them. A
// moved-from sender may only be destroyed or assigned to.
template <typename T>
class Sender {
 public:
  Sender(const Sender& o) : state_(o.state_) { attach(); }
  Sender(Sender&& o) noexcept : state_(std::move(o.state_)) {}
  Sender& operator=(Sender o) noexcept {
    std::swap(state_, o.state_);
    return *this;
  }
  ~Sender() { detach(); }

  // Queues a value; never waits. False, with the value dropped, when the
  // receiver is gone.
  bool send(T value) {
    {
      std::lock_guard lock(state_->mu);
      if (!state_->receiver_alive) return false;
      state_->queue.push_back(std::move(value));
    }
    state_->ready.notify_one();
    return true;
  }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> channel();
  explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) { attach(); }

  void attach() {
    if (!state_) return;
    std::lock_guard lock(state_->mu);
    ++state_->senders;
  }
  void detach() {
    if (!state_) return;
    bool last;
    {
      std::lock_guard lock(state_->mu);
      last = --state_->senders == 0;
    }
    if (last) state_->ready.notify_all();
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

// The receiving end; destroying it makes every later send fail.
template <typename T>
class Receiver {
 public:
  Receiver(Receiver&&) noexcept = default;
  Receiver& operator=(Receiver&& o) noexcept {
    if (this != &o) {
      Receiver old(std::move(*this));  // closes the channel this one received from
      state_ = std::move(o.state_);
    }
    return *this;
  }
  ~Receiver() {
    if (!state_) return;
    std::lock_guard lock(state_->mu);
    state_->receiver_alive = false;
    state_->queue.clear();
  }

  // The next value, waiting for one. Fails once the queue is empty and no
  // sender is left.
  std::expected<T, std::string> recv() {
    std::unique_lock lock(state_->mu);
    state_->ready.wait(lock, [&] { return !state_->queue.empty() || state_->senders == 0; });
    if (state_->queue.empty()) return std::unexpected(std::string("receiving on a closed channel"));
    T value = std::move(state_->queue.front());
    state_->queue.pop_front();
    return value;
  }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> channel();
  explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::ChannelState<T>> state_;
};

// A new channel: its first sender and its receiver.
template <typename T>
std::pair<Sender<T>, Receiver<T>> channel() {
  auto state = std::make_shared<detail::ChannelState<T>>();
  return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace qvx::tui
