#include "app/updater/tui/run.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include "app/updater/tui/app.h"
#include "app/updater/tui/keys.h"
#include "app/updater/tui/screens.h"
#include "tui/event.h"
#include "tui/terminal.h"

namespace qvx::updater {
namespace {

using namespace std::chrono_literals;

constexpr auto kTick = 50ms;

// Set by the termination signals while the UI owns the terminal.
std::atomic<int> g_ui_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Whether the alternate screen is up, for the crash hook.
std::atomic<bool> g_alternate_screen{false};
std::atomic<bool> g_cursor_hidden{false};
std::atomic<int> g_terminal_fd{STDOUT_FILENO};
std::atomic<CrashHook> g_previous_hook{nullptr};

extern "C" void note_ui_signal(int sig) {
  int none = 0;
  g_ui_signal.compare_exchange_strong(none, sig, std::memory_order_relaxed);
}

// Installed once and left in place: the engine puts these back when its
// run ends, and restoring the defaults after the UI would let a signal end
// the process while the worker still rolls back. A signal the process was
// started ignoring stays ignored.
void catch_termination_signals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction sa {};
  sa.sa_handler = note_ui_signal;
  sa.sa_flags = SA_RESTART;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction previous {};
    ::sigaction(sig, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN && !(previous.sa_flags & SA_SIGINFO)) continue;
    ::sigaction(sig, &sa, nullptr);
  }
}

ErrorReport report(std::string message, std::source_location at = std::source_location::current()) {
  return ErrorReport::make(std::move(message), {}, at);
}

// Puts the terminal back on the way out: each step is tried only while it
// is still owed, so that a failed end (or an early failure) restores what
// it can without repeating what worked.
class Restorer {
 public:
  explicit Restorer(tui::Terminal& terminal) : terminal_(terminal) {}
  ~Restorer() { (void)finish(); }
  Restorer(const Restorer&) = delete;
  Restorer& operator=(const Restorer&) = delete;

  void raw_on() { raw_ = true; }
  void alternate_on() {
    alternate_ = true;
    g_alternate_screen.store(true);
  }
  void cursor_hidden() {
    cursor_ = true;
    g_cursor_hidden.store(true);
  }

  // The end: leave the alternate screen, show the cursor, leave raw mode;
  // the first failure is returned, and the later steps are still tried.
  std::expected<void, std::string> finish() {
    std::expected<void, std::string> first;
    auto keep = [&](std::expected<void, std::string> r) {
      if (!r && first) first = std::move(r);
    };
    if (alternate_) {
      alternate_ = false;
      g_alternate_screen.store(false);
      keep(terminal_.leave_alternate_screen());
    }
    if (cursor_) {
      cursor_ = false;
      g_cursor_hidden.store(false);
      keep(terminal_.show_cursor());
    }
    if (raw_) {
      raw_ = false;
      keep(terminal_.disable_raw_mode());
    }
    return first;
  }

 private:
  tui::Terminal& terminal_;
  bool raw_ = false;
  bool alternate_ = false;
  bool cursor_ = false;
};

// The copies of the record that the screens and the key handling use.
void refresh(App& app, const SharedProgress& progress, std::uint8_t phase) {
  std::lock_guard lock(progress->mutex);
  const ProgressState& s = progress->state;
  if (phase == 2 && app.outcome == kOutcomeUnknown) app.outcome = run_outcome(s, app.stage_failed);
  app.completed = 0;
  for (const auto& stage : s.stages) {
    if (stage.status.kind == StageStatus::Kind::Done) ++app.completed;
  }
  app.task_percent =
      s.progress_total == 0
          ? 0
          : static_cast<std::uint16_t>(std::min<std::uint64_t>(100, s.progress_done * 100 / s.progress_total));
  app.activity = s.activity;
  app.reverting = s.activity == 2;
}

}  // namespace

void restore_terminal_hook() {
  const int fd = g_terminal_fd.load();
  bool left = true;
  if (g_alternate_screen.exchange(false)) left = tui::leave_alternate_screen(fd).has_value();
  if (left) {
    (void)tui::disable_raw_mode();
    if (g_cursor_hidden.exchange(false)) {
      static constexpr char kShow[] = "\x1b[?25h";
      [[maybe_unused]] ssize_t n = ::write(fd, kShow, sizeof kShow - 1);
    }
  }
  if (CrashHook previous = g_previous_hook.load()) previous();
}

std::uint8_t run_outcome(const ProgressState& state, bool& stage_failed) {
  static constexpr std::array<std::uint8_t, kStageCount> kByStage = {1, 1, 2, 2, 3, 3};
  for (std::size_t i = 0; i < kStageCount; ++i) {
    if (state.stages[i].status.kind == StageStatus::Kind::Failed) {
      stage_failed = true;
      return kByStage[i];
    }
  }
  for (const auto& stage : state.stages) {
    if (stage.status.kind != StageStatus::Kind::Done) return 1;
  }
  return 0;
}

std::expected<bool, ErrorReport> run_tui(TuiOptions options) {
  auto terminal = tui::Terminal::open(options.out_fd);
  if (!terminal) return std::unexpected(report(terminal.error()));
  auto events = tui::EventHandler::start(kTick, options.in_fd);
  if (!events) return std::unexpected(report(events.error()));

  const SharedProgress& progress = options.progress;
  App app = make_app(std::move(options.form), std::move(options.config_path), std::move(options.report_path),
                     std::move(options.log_lines));

  catch_termination_signals();
  Restorer restorer(*terminal);
  if (auto r = terminal->enable_raw_mode(); !r) return std::unexpected(report(r.error()));
  restorer.raw_on();
  if (auto r = terminal->enter_alternate_screen(); !r) return std::unexpected(report(r.error()));
  restorer.alternate_on();
  g_terminal_fd.store(options.out_fd);
  static std::atomic<bool> hook_installed{false};
  if (!hook_installed.exchange(true)) g_previous_hook.store(set_crash_hook(restore_terminal_hook));
  if (auto r = terminal->hide_cursor(); !r) return std::unexpected(report(r.error()));
  restorer.cursor_hidden();
  if (auto r = terminal->clear(); !r) return std::unexpected(report(r.error()));

  for (;;) {
    // A termination signal ends the UI as "q" would; a run in progress
    // goes on without it.
    if (g_ui_signal.load(std::memory_order_relaxed) != 0) break;
    const std::uint8_t phase = current_phase(progress);
    refresh(app, progress, phase);
    {
      std::lock_guard lock(progress->mutex);
      const ProgressState& state = progress->state;
      auto drawn = terminal->draw([&](tui::Frame& frame) { draw(frame, app, state); });
      if (!drawn) return std::unexpected(report(drawn.error()));
    }
    if (app.quit) break;
    auto event = events->next();
    if (!event) return std::unexpected(report(event.error()));
    handle_event(app, *event, progress);
  }

  if (auto r = restorer.finish(); !r) return std::unexpected(report(r.error()));
  return app.stage_failed;
}

}  // namespace qvx::updater
