// The progress record: the one piece of state that the threads of an update
// run share (engine, terminal UI, worker).
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace qvx {

// The state of one stage. Two statuses are equal when they are the same
// variant and, for Failed, carry the same text.
struct StageStatus {
  enum class Kind : std::uint8_t { Pending, Running, Done, Failed, Skipped };

  Kind kind = Kind::Pending;
  std::string error;  // the failure's text; empty unless Failed

  static StageStatus pending() { return {Kind::Pending, {}}; }
  static StageStatus running() { return {Kind::Running, {}}; }
  static StageStatus done() { return {Kind::Done, {}}; }
  static StageStatus failed(std::string text) { return {Kind::Failed, std::move(text)}; }
  static StageStatus skipped() { return {Kind::Skipped, {}}; }

  bool operator==(const StageStatus&) const = default;
};

// One entry of the stage list.
struct Stage {
  std::string name;
  StageStatus status;
};

inline constexpr std::size_t kStageCount = 6;

// The six stage names, in pipeline order.
inline constexpr std::array<std::string_view, kStageCount> kStageNames = {
    "Checksum Validation", "System Backup",           "Package Decompression",
    "Config Diff & Merge", "Active File Replacement", "Database Migration"};

// The twelve texts of the terminal UI's form as the operator confirmed them,
// in form order, exactly as typed.
struct ConfirmedForm {
  std::string package_path{}, checksum{}, production_dir{}, staging_dir{}, backup_dir{}, db_host{}, db_port{},
      db_name{}, db_user{}, db_password{}, log_path{}, migration_file{};
};

// The record behind the lock.
struct ProgressState {
  std::array<Stage, kStageCount> stages;
  std::uint64_t progress_done = 0;
  std::uint64_t progress_total = 0;  // 0: no total set yet
  bool dry_run = false;
  std::uint8_t phase = 0;     // 0 waiting, 1 started by the terminal UI, 2 finished
  std::uint8_t activity = 0;  // 0 normal, 2 reverting files
  // Handed to the worker with the start signal, in the critical section
  // that sets phase 1; the worker takes them out when it wakes.
  std::optional<ConfirmedForm> confirmed;
  // The compliance report this run wrote; empty until it is written.
  std::string report_path;
};

// One mutex around the record plus the condition variable that every change
// is announced on.
struct ProgressRecord {
  std::mutex mutex;
  std::condition_variable changed;
  ProgressState state;
};

// The handle: copies share one record, freed with the last copy.
using SharedProgress = std::shared_ptr<ProgressRecord>;

// A new record: six Pending stages with their names, zero counts, phase 0.
SharedProgress new_progress_state();

// Stores `status` at stage `index` (0 to 5); storing Failed also turns every
// later stage that is Pending into Skipped. Wakes all waiters.
void set_stage_status(const SharedProgress& progress, std::size_t index, StageStatus status);

// Sets progress_done to `done` and progress_total to 1 (single-step stages).
void set_stage_progress(const SharedProgress& progress, std::uint64_t done);

// Sets progress_done and progress_total.
void set_progress(const SharedProgress& progress, std::uint64_t done, std::uint64_t total);

// Sets activity.
void set_activity(const SharedProgress& progress, std::uint8_t value);

// Sets report_path: the report is written there.
void set_report_path(const SharedProgress& progress, std::string path);

}  // namespace qvx
