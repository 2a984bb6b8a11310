#include "core/progress.h"

#include <gtest/gtest.h>

#include <thread>

namespace qvx {
namespace {

using K = StageStatus::Kind;

std::array<K, kStageCount> kinds(const SharedProgress& p) {
  std::lock_guard lock(p->mutex);
  std::array<K, kStageCount> out;
  for (std::size_t i = 0; i < kStageCount; ++i) out[i] = p->state.stages[i].status.kind;
  return out;
}

TEST(Progress, FreshRecord) {
  auto p = new_progress_state();
  const char* names[] = {"Checksum Validation", "System Backup", "Package Decompression",
                         "Config Diff & Merge", "Active File Replacement", "Database Migration"};
  for (std::size_t i = 0; i < kStageCount; ++i) {
    EXPECT_EQ(p->state.stages[i].name, names[i]);
    EXPECT_EQ(p->state.stages[i].status, StageStatus::pending());
  }
  EXPECT_EQ(p->state.progress_done, 0u);
  EXPECT_EQ(p->state.progress_total, 0u);
  EXPECT_EQ(p->state.phase, 0);
  EXPECT_EQ(p->state.activity, 0);
  EXPECT_FALSE(p->state.dry_run);
}

TEST(Progress, FailedSkipsOnlyLaterPendingStages) {
  struct Case {
    std::size_t index;
    StageStatus status;
    std::array<K, kStageCount> expected;
  };
  // Stage 0 is Done and stage 4 Running before each store.
  const Case cases[] = {
      {2, StageStatus::failed("x"), {K::Done, K::Pending, K::Failed, K::Skipped, K::Running, K::Skipped}},
      {5, StageStatus::failed("x"), {K::Done, K::Pending, K::Pending, K::Pending, K::Running, K::Failed}},
      {1, StageStatus::running(), {K::Done, K::Running, K::Pending, K::Pending, K::Running, K::Pending}},
      {1, StageStatus::done(), {K::Done, K::Done, K::Pending, K::Pending, K::Running, K::Pending}},
  };
  for (const auto& c : cases) {
    auto p = new_progress_state();
    set_stage_status(p, 0, StageStatus::done());
    set_stage_status(p, 4, StageStatus::running());
    set_stage_status(p, c.index, c.status);
    EXPECT_EQ(kinds(p), c.expected) << "index " << c.index;
  }
}

TEST(Progress, StatusEqualityComparesFailureText) {
  EXPECT_EQ(StageStatus::failed("a"), StageStatus::failed("a"));
  EXPECT_NE(StageStatus::failed("a"), StageStatus::failed("b"));
  EXPECT_NE(StageStatus::done(), StageStatus::running());
}

TEST(Progress, StageProgressResetsTotalToOne) {
  auto p = new_progress_state();
  set_progress(p, 7, 12);
  set_stage_progress(p, 0);
  EXPECT_EQ(p->state.progress_done, 0u);
  EXPECT_EQ(p->state.progress_total, 1u);
}

TEST(Progress, SettersWakeAWaiter) {
  auto p = new_progress_state();
  std::thread waiter([p] {
    std::unique_lock lock(p->mutex);
    p->changed.wait(lock, [&] { return p->state.activity == 2; });
  });
  set_activity(p, 2);
  waiter.join();
  EXPECT_EQ(p->state.activity, 2);
}

TEST(Progress, LastHolderFreesTheRecord) {
  auto p = new_progress_state();
  std::weak_ptr<ProgressRecord> weak = p;
  {
    SharedProgress other = p;
    p.reset();
    EXPECT_FALSE(weak.expired());
  }
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace qvx
