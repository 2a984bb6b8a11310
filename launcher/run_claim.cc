#include "launcher/run_claim.h"

#include <mutex>

namespace qvx::launcher {

namespace {

std::mutex claimMutex;
bool runUnderWay = false;
bool ending = false;

}  // namespace

RunClaim::~RunClaim() {
  if (!held_) return;
  std::lock_guard lock(claimMutex);
  runUnderWay = false;
}

std::expected<RunClaim, ClaimRefusal> claimUpdateRun() {
  std::lock_guard lock(claimMutex);
  if (ending) return std::unexpected(ClaimRefusal::Ending);
  if (runUnderWay) return std::unexpected(ClaimRefusal::RunUnderWay);
  runUnderWay = true;
  return RunClaim();
}

bool claimLauncherEnd() {
  std::lock_guard lock(claimMutex);
  if (runUnderWay) return false;
  ending = true;
  return true;
}

}  // namespace qvx::launcher
