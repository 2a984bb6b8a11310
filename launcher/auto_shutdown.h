// The automatic shutdown: a timer that ends the process with status 0
// unless it is cancelled or replaced first. One process-wide timer,
// guarded by one mutex.
#pragma once

#include <chrono>
#include <string>

namespace qvx::launcher {

// The message the update run arms the timer with, after its 60 seconds.
inline constexpr std::chrono::seconds kAutoShutdownDelay{60};
inline constexpr const char* kAutoShutdownMessage =
    "⏱️ 系統更新完成後 60 秒內未收到前端關閉請求，伺服器自動關閉...";

// Arms the timer: after `delay` it writes `message` as a timestamped line
// on standard error and ends the process with status 0, unless an update
// run holds the launcher then (run_claim.h). A pending timer is stopped
// first, so the delay starts again.
void scheduleAutoShutdown(std::chrono::milliseconds delay, std::string message);

// Stops the pending timer, if any.
void cancelAutoShutdown();

}  // namespace qvx::launcher
