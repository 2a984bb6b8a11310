#include "log/span.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "log/registry.h"

namespace qvx::log {
namespace {

std::atomic<SpanId> g_next_id{1};
thread_local std::vector<SpanId> t_entered;

}  // namespace

struct Span::State {
  // The registry is held for the span's whole life, so that its layers see
  // the close of every span they saw opened.
  std::shared_ptr<const Registry> registry;
  std::string target;
  std::string name;
  SpanInfo info;
  BarState bar;
  bool entered = false;
};

Span::Span(Level level, std::string_view target, std::string_view name, bool with_bar) {
  auto reg = current_registry();
  if (!reg || !reg->enabled(level, target)) return;
  state_ = std::make_unique<State>();
  state_->registry = std::move(reg);
  state_->target = target;
  state_->name = name;
  state_->info = SpanInfo{g_next_id.fetch_add(1), current_span(), level, state_->target, state_->name, with_bar};
  state_->registry->span_open(state_->info);
}

Span::~Span() {
  if (!state_) return;
  exit();
  state_->registry->span_close(state_->info);
}

Span::Span() = default;
Span::Span(Span&&) noexcept = default;

Span& Span::operator=(Span&& other) noexcept {
  if (this != &other) {
    Span closing(std::move(*this));  // the span held so far closes here
    state_ = std::move(other.state_);
  }
  return *this;
}

void Span::enter() {
  if (!state_ || state_->entered) return;
  state_->entered = true;
  t_entered.push_back(state_->info.id);
  state_->registry->span_enter(state_->info);
}

void Span::exit() {
  if (!state_ || !state_->entered) return;
  state_->entered = false;
  if (auto it = std::ranges::find(t_entered, state_->info.id); it != t_entered.end()) t_entered.erase(it);
  state_->registry->span_exit(state_->info);
}

void Span::notify_bar() { state_->registry->bar(state_->info, state_->bar); }

void Span::set_length(std::uint64_t length) {
  if (!state_ || !state_->info.has_bar) return;
  state_->bar.length = length;
  notify_bar();
}

void Span::set_position(std::uint64_t position) {
  if (!state_ || !state_->info.has_bar) return;
  state_->bar.position = position;
  notify_bar();
}

void Span::inc(std::uint64_t delta) {
  if (!state_ || !state_->info.has_bar) return;
  state_->bar.position += delta;
  notify_bar();
}

void Span::set_message(std::string message) {
  if (!state_ || !state_->info.has_bar) return;
  state_->bar.message = std::move(message);
  notify_bar();
}

void Span::finish_with_message(std::string message) {
  if (!state_ || !state_->info.has_bar) return;
  state_->bar.finish_message = std::move(message);
  notify_bar();
}

SpanId Span::id() const { return state_ ? state_->info.id : 0; }

BarState Span::bar() const { return state_ ? state_->bar : BarState{}; }

SpanId current_span() { return t_entered.empty() ? 0 : t_entered.back(); }

}  // namespace qvx::log
