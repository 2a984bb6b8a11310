// Gap-analysis records of the compliance report.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qvx {

struct ComplianceGap {
  std::string control_id;
  std::string risk_rating;  // "HIGH", "MEDIUM" or "NONE"
  std::string finding;
  std::string remediation;  // numbered lines separated by line feeds
};

// The record for a failure of stage `stage` (0 to 5).
ComplianceGap stage_failure_gap(std::size_t stage);
// The record of a run in which every stage passed.
ComplianceGap no_gap();

}  // namespace qvx
