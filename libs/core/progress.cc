#include "core/progress.h"

#include <cassert>

namespace qvx {
namespace {

// Every setter writes under the lock, then wakes waiters after unlocking so
// that a woken thread does not immediately block on the mutex.
template <typename F>
void update(const SharedProgress& progress, F&& write) {
  {
    std::lock_guard lock(progress->mutex);
    write(progress->state);
  }
  progress->changed.notify_all();
}

}  // namespace

SharedProgress new_progress_state() {
  auto record = std::make_shared<ProgressRecord>();
  for (std::size_t i = 0; i < kStageCount; ++i) {
    record->state.stages[i] = Stage{std::string(kStageNames[i]), StageStatus::pending()};
  }
  return record;
}

void set_stage_status(const SharedProgress& progress, std::size_t index, StageStatus status) {
  assert(index < kStageCount);
  update(progress, [&](ProgressState& s) {
    bool failed = status.kind == StageStatus::Kind::Failed;
    s.stages[index].status = std::move(status);
    if (!failed) return;
    for (std::size_t i = index + 1; i < kStageCount; ++i) {
      if (s.stages[i].status.kind == StageStatus::Kind::Pending) s.stages[i].status = StageStatus::skipped();
    }
  });
}

void set_stage_progress(const SharedProgress& progress, std::uint64_t done) {
  update(progress, [&](ProgressState& s) {
    s.progress_done = done;
    s.progress_total = 1;
  });
}

void set_progress(const SharedProgress& progress, std::uint64_t done, std::uint64_t total) {
  update(progress, [&](ProgressState& s) {
    s.progress_done = done;
    s.progress_total = total;
  });
}

void set_activity(const SharedProgress& progress, std::uint8_t value) {
  update(progress, [&](ProgressState& s) { s.activity = value; });
}

void set_report_path(const SharedProgress& progress, std::string path) {
  update(progress, [&](ProgressState& s) { s.report_path = std::move(path); });
}

}  // namespace qvx
