// Termination signals during an update run. While InterruptHandlers are
// installed, SIGTERM, SIGINT and SIGHUP no longer end the process: the first
// of them is recorded, and the run's file operations and database waits
// refuse to go on once they see it. The stage at work fails, and the run
// takes the failure path of that stage, rollback and report included.
#pragma once

#include <optional>
#include <string>

namespace qvx {

// Installs handlers for SIGTERM, SIGINT and SIGHUP for its lifetime and puts
// the previous dispositions back when destroyed. A signal the process
// ignores (SIGHUP under nohup, say) stays ignored. Installing forgets a
// signal recorded before: each run starts uninterrupted. One at a time per
// process; not copyable.
class InterruptHandlers {
 public:
  InterruptHandlers();
  ~InterruptHandlers();
  InterruptHandlers(const InterruptHandlers&) = delete;
  InterruptHandlers& operator=(const InterruptHandlers&) = delete;
};

// While one of these lives (on any thread), pending_interruption() answers
// nullopt, so that undoing work (the rollback, the clean-up after it, the
// removal of a half-written file) and writing the report are never refused.
// Scopes nest.
class InterruptChecksOff {
 public:
  InterruptChecksOff();
  ~InterruptChecksOff();
  InterruptChecksOff(const InterruptChecksOff&) = delete;
  InterruptChecksOff& operator=(const InterruptChecksOff&) = delete;
};

// The first termination signal recorded since the handlers were installed,
// 0 for none; InterruptChecksOff does not hide it.
int interruption_signal();

// The signal a check must act on: interruption_signal(), or 0 while an
// InterruptChecksOff lives. Two relaxed atomic loads at most.
int pending_interruption_signal();

// "interrupted by signal SIGTERM" (SIGINT, SIGHUP; "signal N" for another).
std::string interruption_text(int sig);

// The text of the interruption a check must act on, if any.
std::optional<std::string> pending_interruption();

// For tests: forgets the recorded signal.
void reset_interruption();

}  // namespace qvx
