#include "core/compliance_gap.h"

#include <array>
#include <cassert>

namespace qvx {

ComplianceGap stage_failure_gap(std::size_t stage) {
  static const std::array<ComplianceGap, 6> gaps = {{
      {"SEC-01 (Checksum Validation)", "HIGH", "Package checksum validation failed.",
       "1. Verify package integrity at source.\n2. Re-download and retry."},
      {"SEC-02 (System Backup)", "HIGH", "System backup creation failed.",
       "1. Check disk space and permissions.\n2. Retry backup manually."},
      {"SEC-03 (Package Decompression)", "HIGH", "Package decompression failed.",
       "1. Verify archive format.\n2. Regenerate patch package."},
      {"SEC-04 (Config Merge)", "MEDIUM", "Configuration diff & merge failed.",
       "1. Check config file formats.\n2. Resolve merge conflicts manually."},
      {"SEC-05 (File Replacement)", "HIGH", "Active file replacement failed during destructive phase.",
       "1. Verify rollback state.\n2. Check file permissions.\n3. Retry deployment."},
      {"SEC-06 (Database Migration)", "HIGH", "Database migration failed in destructive phase.",
       "1. Check database connectivity.\n2. Review migration SQL.\n3. Manual intervention required."},
  }};
  assert(stage < gaps.size());
  return gaps[stage];
}

ComplianceGap no_gap() {
  return {"NONE", "NONE", "No compliance gaps or deployment failures detected.",
          "No action required. Target system is fully compliant."};
}

}  // namespace qvx
