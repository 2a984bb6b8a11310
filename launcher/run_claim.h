// One update run at a time, and none once the launcher is ending. An update
// run, the shutdown request and the automatic shutdown all claim the
// launcher here first: two updaters never work on one installation at once,
// and the launcher never ends while a run has the services stopped.
#pragma once

#include <expected>

namespace qvx::launcher {

// Why an update run could not be claimed.
enum class ClaimRefusal {
  RunUnderWay,  // another run holds the launcher
  Ending,       // the launcher is ending
};

// The claim of one update run, released on destruction.
class RunClaim {
 public:
  RunClaim(RunClaim&& o) noexcept : held_(o.held_) { o.held_ = false; }
  RunClaim& operator=(RunClaim&&) = delete;
  RunClaim(const RunClaim&) = delete;
  RunClaim& operator=(const RunClaim&) = delete;
  ~RunClaim();

 private:
  friend std::expected<RunClaim, ClaimRefusal> claimUpdateRun();
  RunClaim() = default;
  bool held_ = true;
};

// Claims the launcher for an update run.
std::expected<RunClaim, ClaimRefusal> claimUpdateRun();

// Claims the launcher's end: false while an update run holds it. Once it
// succeeds no run can be claimed any more (a second call succeeds again).
bool claimLauncherEnd();

}  // namespace qvx::launcher
