// Crash reports come after the console's last lines: handlers in front of
// the ones installed for std::terminate and the fatal signals let the
// console thread write what it still holds before the report is printed.
#pragma once

#include <chrono>
#include <memory>

#include "progress_bars.h"

namespace qvx::log {

// How long a crash waits for the console at most.
inline constexpr std::chrono::milliseconds kCrashFlushTimeout{1000};

// Puts a handler in front of the current std::terminate handler and of the
// current handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT (install
// those first): each asks `console` to write what is queued (see
// ProgressBarsLayer::flush_for_crash), then runs the handler it stands in
// front of, as that one's own delivery would have. A second fatal signal on
// another thread while one is handled (the console thread failing as it
// writes, say) waits for the first to end the process. The console is kept
// for the life of the process; a later call only changes which console is
// flushed.
void flush_console_on_crash(std::shared_ptr<ProgressBarsLayer> console);

}  // namespace qvx::log
