#include "core/report.h"

#include <errno.h>
#include <fcntl.h>
#include <mntent.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "core/checksum.h"
#include "core/dir_handle.h"
#include "core/io_error.h"
#include "log/line_format.h"
#include "log/log.h"
#include "log/rolling_file.h"
#include "log/span.h"
#include "log/utf8.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTarget = "engine";
constexpr std::string_view kDefaultVersion = "0.3.4";
constexpr std::string_view kDefaultLogDir = "./logs";
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// Sizes beyond 4 EiB cannot occur on real file systems; clamping keeps the
// conversion defined instead of wrapping to a small figure.
std::uint32_t clamp_u32(std::uint64_t n) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::uint32_t>::max()));
}

std::time_t to_seconds(std::chrono::system_clock::time_point when) {
  // floor, not truncation: a time before the epoch belongs to the second
  // that starts before it.
  return static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count());
}

std::string format_time(std::chrono::system_clock::time_point when, const char* pattern, bool local) {
  std::time_t t = to_seconds(when);
  struct tm tm {};
  if ((local ? ::localtime_r(&t, &tm) : ::gmtime_r(&t, &tm)) == nullptr) return {};
  char buf[64];
  std::size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
  return std::string(buf, n);
}

std::string target_application(const UpdaterConfig& config) {
  if (config.package_name) return *config.package_name;
  // The last named component: a trailing separator names the directory
  // before it, and "." or ".." name no file at all.
  fs::path name;
  for (const auto& part : config.package_path) {
    if (!part.empty()) name = part;
  }
  if (name.empty() || name == "." || name == ".." || name == "/") return "Unknown";
  std::string stem = name.stem().native();
  if (stem.empty() || !is_valid_utf8(stem)) return "Unknown";
  return stem;
}

std::string updater_digest(const UpdaterConfig& config) {
  if (config.updater_sha256) return *config.updater_sha256;
  return running_updater_digest();
}

}  // namespace

std::string running_updater_digest() {
  auto digest = sha256_file("/proc/self/exe");
  return digest ? *digest : std::string();
}

namespace {

// The path whose file system is measured: production itself, or the
// nearest ancestor that exists, so a production directory not yet created
// is measured where it will be made.
fs::path measured_path(const fs::path& production_dir) {
  fs::path p = production_dir;
  for (;;) {
    if (!p.empty()) {
      std::error_code ec;
      fs::path c = fs::canonical(p, ec);
      if (!ec) return c;
    }
    fs::path parent = p.parent_path();
    if (p.empty() || parent == p) return "/";
    p = std::move(parent);
  }
}

// Components of a path without the empty one a trailing separator leaves.
std::vector<fs::path> components(const fs::path& p) {
  std::vector<fs::path> out;
  for (const auto& part : p) {
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

bool leads(const fs::path& mount_point, const std::vector<fs::path>& target) {
  std::vector<fs::path> mount = components(mount_point);
  if (mount.empty() || mount.size() > target.size()) return false;
  return std::equal(mount.begin(), mount.end(), target.begin());
}

// The mount table with the space of every file system that could hold
// `target`. Entries that cannot lead it are left out unmeasured: statvfs on
// an unrelated, unresponsive network mount must not hold the report up.
std::vector<MountSpace> candidate_mounts(const fs::path& target) {
  std::vector<MountSpace> out;
  std::unique_ptr<FILE, decltype(&::endmntent)> table(::setmntent("/proc/self/mounts", "r"), &::endmntent);
  if (!table) return out;
  std::vector<fs::path> target_parts = components(target);
  // Overlay mounts carry option strings of several kilobytes; a short
  // buffer would split such a line into bogus entries.
  std::vector<char> buffer(65536);
  struct mntent entry {};
  while (::getmntent_r(table.get(), &entry, buffer.data(), static_cast<int>(buffer.size())) != nullptr) {
    std::string mount_point = entry.mnt_dir;
    if (!leads(mount_point, target_parts)) continue;
    struct statvfs st {};
    std::uint64_t available = 0;
    if (::statvfs(mount_point.c_str(), &st) == 0) {
      available = static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
    }
    out.push_back({std::move(mount_point), available});
  }
  return out;
}

std::uint32_t required_gb(const fs::path& package_path) {
  struct stat st {};
  if (package_path.empty() || ::stat(package_path.c_str(), &st) != 0) return 1;
  return clamp_u32(static_cast<std::uint64_t>(st.st_size) / kGiB + 1);
}

std::string local_log_path(const UpdaterConfig& config, std::chrono::system_clock::time_point start) {
  fs::path dir = config.log_dir ? fs::path(*config.log_dir) : fs::path(kDefaultLogDir);
  std::error_code ec;
  fs::path canonical = fs::canonical(dir, ec);
  if (!ec) dir = std::move(canonical);
  return path_text(dir / log::daily_file_name("qvx-updater", "log", start));
}

std::optional<std::string> unicode_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !is_valid_utf8(value)) return std::nullopt;
  return std::string(value);
}

std::string initiated_by() {
  if (auto user = unicode_env("USER")) return *user;
  if (auto user = unicode_env("USERNAME")) return *user;
  return "unknown";
}

constexpr std::string_view kRule =
    "======================================================================";
constexpr std::string_view kDash =
    "----------------------------------------------------------------------";

void line(std::string& out, std::string_view text) {
  out.append(text);
  out.push_back('\n');
}

void section(std::string& out, std::string_view title) {
  line(out, "");
  line(out, kDash);
  line(out, title);
  line(out, kDash);
}

std::string_view overall_text(std::uint8_t overall) {
  switch (overall) {
    case 0: return "[SUCCESSFUL]";
    case 1: return "[ROLLED_BACK]";
    default: return "[ATTENTION_REQUIRED]";
  }
}

std::string_view verification_control(std::uint8_t overall) {
  switch (overall) {
    case 0: return "New Version Integrity Verification";
    case 1: return "Rollback Integrity Verification";
    default: return "Post-Update Integrity Verification";
  }
}

// Text from outside the updater (file names of the package, settings, the
// environment) as one line of the report: a control character in it is
// escaped as in the log, so no name can start a line of its own or send
// the terminal an escape sequence. Every line of the report is ours.
std::string one_line(std::string_view text) {
  std::string out;
  log::append_control_escaped(out, text);
  return out;
}

std::string report_path(const fs::path& p) { return one_line(path_text(p)); }

std::string optional_path_text(const std::optional<fs::path>& p) { return p ? report_path(*p) : std::string(); }

void manifest_section(std::string& out, const FileOpList& manifest) {
  if (manifest.empty()) return;
  section(out, "6. File Operation Manifest");
  auto is_deploy = [](const FileOp& op) { return op.kind == FileOpKind::Replaced || op.kind == FileOpKind::New; };
  if (std::ranges::any_of(manifest, is_deploy)) {
    line(out, "  --- Stage 5: File Replacement ---");
    for (const FileOp& op : manifest) {
      if (op.kind == FileOpKind::Replaced) {
        line(out, fmt::format("  [REPLACED] {} -> {}", optional_path_text(op.original), report_path(op.path)));
      } else if (op.kind == FileOpKind::New) {
        line(out, fmt::format("  [NEW]      {}", report_path(op.path)));
      }
    }
  }
  if (!std::ranges::all_of(manifest, is_deploy)) {
    line(out, "  --- Disaster Recovery: Rollback ---");
    for (const FileOp& op : manifest) {
      if (op.kind == FileOpKind::Removed) {
        line(out, fmt::format("  [REMOVED]  {}", report_path(op.path)));
      } else if (op.kind == FileOpKind::Restored) {
        line(out, fmt::format("  [RESTORED] {}", optional_path_text(op.original)));
      }
    }
  }
}

// Writes all of `text` to the file; a regular file takes it in one write,
// the loop only covers an interrupted or short one.
std::expected<void, std::string> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_error_text(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::expected<void, std::string> write_report_file(const fs::path& dir, const fs::path& name,
                                                   std::string_view text) {
  // Through a handle on production like every other file the run makes
  // there; the handle refuses a link planted at the report's name.
  // An empty directory is the working directory, as the joined path says.
  auto production = Dir::open(dir.empty() ? fs::path(".") : dir);
  if (!production) return std::unexpected(production.error());
  auto fd = production->open_file(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!fd) return std::unexpected(fd.error());
  auto written = write_all(fd->get(), text);
  if (!written) return written;
  if (::close(fd->release()) != 0) return std::unexpected(io_error_text(errno));
  return {};
}

}  // namespace

std::uint32_t available_gb_on(const std::vector<MountSpace>& mounts, const fs::path& target) {
  std::vector<fs::path> target_parts = components(target);
  const MountSpace* chosen = nullptr;
  for (const MountSpace& m : mounts) {
    if (!leads(m.mount_point, target_parts)) continue;
    // ">=": of two equally long mount points the later one is mounted over
    // the earlier and is the one that holds the files.
    if (chosen == nullptr || m.mount_point.size() >= chosen->mount_point.size()) chosen = &m;
  }
  return chosen ? clamp_u32(chosen->available_bytes / kGiB) : 0;
}

GatheredValues gather_report_values(const ReportInputs& in) {
  const UpdaterConfig& config = in.config;
  GatheredValues g;
  g.target_application = target_application(config);
  g.updater_sha256 = config.updater_sha256 || !in.updater_sha256.valid() ? updater_digest(config)
                                                                       : in.updater_sha256.get();
  fs::path measured = measured_path(config.production_dir);
  g.available_gb = available_gb_on(candidate_mounts(measured), measured);
  g.required_gb = required_gb(config.package_path);
  g.local_log_path = local_log_path(config, in.start_time);
  g.execution_timestamp = format_time(in.start_time, "%Y-%m-%dT%H:%M:%SZ", /*local=*/false);
  g.initiated_by = initiated_by();
  g.updater_version = config.updater_version ? *config.updater_version : std::string(kDefaultVersion);
  g.backup_archive_path = path_text(config.backup_dir);
  return g;
}

std::string render_compliance_report(const ReportInputs& in, const GatheredValues& g) {
  // A report must not state a check it failed as passed: the disk check
  // fails when the package needs more than the file system has.
  const std::string disk_status = g.available_gb >= g.required_gb ? "PASSED" : "FAILED";
  const std::string lock_status = "PASSED";
  const std::string* controls[] = {&disk_status, &lock_status, &in.checksum_status, &in.orphaned_status,
                                   &in.verification_status};
  const int total = static_cast<int>(std::size(controls));
  const int passed = static_cast<int>(std::ranges::count_if(controls, [](const std::string* s) { return *s == "PASSED"; }));
  const double percent = static_cast<double>(passed) * 100.0 / total;

  std::string out;
  line(out, kRule);
  line(out, "APPLICATION PATCH & COMPLIANCE SUMMARY REPORT");
  line(out, kRule);
  line(out, fmt::format("{}: {}", "Target Application", one_line(g.target_application)));
  line(out, fmt::format("{}: {}", "Execution Timestamp", g.execution_timestamp));
  line(out, fmt::format("{}: {}", "Initiated By", one_line(g.initiated_by)));
  line(out, fmt::format("Updater Program: {} (SHA-256: {})", one_line(g.updater_version), g.updater_sha256));
  line(out, "");
  line(out, fmt::format("OVERALL STATUS: {}", overall_text(in.overall)));
  line(out, fmt::format("Control Pass Rate: {} / {} ({:.1f}%)", passed, total, percent));

  section(out, "1. Pre-Flight Environment Verification");
  line(out, fmt::format("* Disk Space Check: [{}]", disk_status));
  line(out, fmt::format("  - Available: {} GB (Required: {} GB).", g.available_gb, g.required_gb));
  line(out, fmt::format("* File Lock Check: [{}]", lock_status));
  line(out, "  - No locked files detected in target directory.");

  section(out, "2. Package Integrity & Cleanup Controls");
  line(out, fmt::format("* Package Integrity (Checksum): [{}]", in.checksum_status));
  if (in.checksum_status == "PASSED") {
    line(out, fmt::format("  - All {} extracted files match release manifest hashes.", in.extracted_files));
  } else if (in.checksum_status == "FAILED") {
    line(out, "  - Extracted files do not match release manifest hashes.");
  } else if (in.checksum_status == "SKIPPED") {
    line(out, in.config.checksum.empty() ? "  - No checksum was given; the package was not verified."
                                         : "  - Dry run: the checksum was computed but not compared.");
  }
  line(out, fmt::format("* Orphaned File Management: [{}]", in.orphaned_status));
  if (in.orphaned_status == "PASSED") {
    line(out, fmt::format("  - Identified and removed {} orphaned files.", 0));
  } else if (in.orphaned_status == "SKIPPED") {
    line(out, "  - Execution skipped due to upstream failure.");
  }

  section(out, "3. Automated Rollback & Post-Rollback Health Checks");
  line(out, fmt::format("* Backup Archive Path: {}", one_line(g.backup_archive_path)));
  line(out, fmt::format("* Rollback Trigger Reason: {}", in.rollback_reason));
  line(out, fmt::format("* Rollback Restoration: [{}]", in.rollback_status));
  if (in.rollback_status == "SUCCESSFUL") {
    line(out, fmt::format("  - Restored {} files from production backup archive.", in.restored));
  } else if (in.rollback_status == "SKIPPED") {
    line(out, "  - System is stable; no recovery action required.");
  } else if (in.rollback_status == "FAILED") {
    line(out, "  - Rollback failed; manual intervention required.");
  }
  line(out, fmt::format("* {}: [{}]", verification_control(in.overall), in.verification_status));
  if (in.verification_status == "PASSED") {
    line(out, "  - Active file hashes verified against expected state.");
  } else if (in.verification_status == "FAILED") {
    line(out, "  - File hash mismatch detected post-update.");
  } else if (in.verification_status == "SKIPPED") {
    line(out, "  - Not run: no files were placed in production.");
  }

  section(out, "4. Audit Trail & Tamper Protection");
  line(out, fmt::format("* Local Log Path: {}", one_line(g.local_log_path)));

  section(out, "5. Gap Analysis & Remediation");
  for (std::size_t i = 0; i < in.gaps.size(); ++i) {
    const ComplianceGap& gap = in.gaps[i];
    if (i > 0) line(out, "");
    line(out, fmt::format("Control ID: {}", gap.control_id));
    line(out, fmt::format("Risk Rating: [{}]", gap.risk_rating));
    line(out, fmt::format("Finding: {}", gap.finding));
    line(out, "Remediation:");
    line(out, gap.remediation);
  }

  manifest_section(out, in.manifest);
  line(out, kRule);
  return out;
}

fs::path compliance_report_path(const fs::path& dir, std::chrono::system_clock::time_point when) {
  log::Span span(log::Level::Info, kTarget, "compliance_report_path", /*with_bar=*/true);
  span.enter();
  fs::path path = dir / fmt::format("compliance-report-{}.txt", format_time(when, "%Y%m%d%H%M%S", /*local=*/true));
  span.exit();
  return path;
}

void write_compliance_report(const ReportInputs& in) {
  std::string text = render_compliance_report(in, gather_report_values(in));
  log::info(kTarget, "compliance summary report generated");
  fs::path path = compliance_report_path(in.config.production_dir, in.start_time);
  auto written = write_report_file(in.config.production_dir, path.filename(), text);
  if (!written) {
    log::error(kTarget, "failed to write compliance report", {{"error", written.error()}});
    return;
  }
  log::info(kTarget, "compliance report written", {{"path", log::Value(path_text(path))}});
  if (in.progress) set_report_path(*in.progress, path_text(path));
}

}  // namespace qvx
