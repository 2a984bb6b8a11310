#include "launcher/run_claim.h"

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

// The claims are process-wide and the launcher's end is for good: one
// sequence, in this order.
TEST(RunClaim, OneRunAtATimeAndNoneOnceEnding) {
  {
    auto run = claimUpdateRun();
    ASSERT_TRUE(run);
    auto second = claimUpdateRun();
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), ClaimRefusal::RunUnderWay);
    EXPECT_FALSE(claimLauncherEnd()) << "no end while a run is under way";
    const RunClaim moved(std::move(*run));
    EXPECT_FALSE(claimUpdateRun()) << "a moved claim still holds";
  }
  ASSERT_TRUE(claimUpdateRun()) << "released with its last holder";
  EXPECT_TRUE(claimLauncherEnd());
  EXPECT_TRUE(claimLauncherEnd());
  auto late = claimUpdateRun();
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error(), ClaimRefusal::Ending);
}

}  // namespace
}  // namespace qvx::launcher
