// The compliance report: one plain-text summary per update run, written to
// the production directory under the run's start time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine.h"

namespace qvx {

// Builds the run's report from `in` and the values it gathers itself and
// writes it to compliance_report_path(production_dir, start_time); once it
// is written, in.progress (when set) gets its path. Never fails: a failed
// write is logged as ERROR "failed to write compliance report".
void write_compliance_report(const ReportInputs& in);

// `dir` joined with "compliance-report-<local %Y%m%d%H%M%S of when>.txt";
// `dir` is used unchanged. Runs inside the INFO span "compliance_report_path".
std::filesystem::path compliance_report_path(const std::filesystem::path& dir,
                                             std::chrono::system_clock::time_point when);

// The SHA-256 text of the running executable, empty when it cannot be read.
std::string running_updater_digest();

// The values the report finds for itself rather than receiving from the run.
struct GatheredValues {
  std::string target_application;
  std::string updater_sha256;       // empty when the executable cannot be read
  std::string local_log_path;
  std::string execution_timestamp;  // UTC, "%Y-%m-%dT%H:%M:%SZ"
  std::string initiated_by;
  std::string updater_version;
  std::string backup_archive_path;
  std::uint32_t available_gb;  // on the file system holding production; 0 when none matched
  std::uint32_t required_gb;   // package size in GiB, fraction dropped, plus 1
};

// Gathers them from the configuration, the start time, the environment, the
// running executable and the mounted file systems. Never fails: each value
// that cannot be found takes its fallback.
GatheredValues gather_report_values(const ReportInputs& in);

// The whole report text, every line ending in "\n". Pure.
std::string render_compliance_report(const ReportInputs& in, const GatheredValues& g);

// One mounted file system: its mount point and the bytes available to
// unprivileged users on it.
struct MountSpace {
  std::string mount_point;
  std::uint64_t available_bytes;
};

// The available space in whole GiB of the file system that holds `target`
// (an absolute path): of the mounts whose mount point leads `target`
// component by component, the longest one, the later one on equal length.
// 0 when none leads it. Pure.
std::uint32_t available_gb_on(const std::vector<MountSpace>& mounts, const std::filesystem::path& target);

}  // namespace qvx
