// The local-time name given to this run's folders.
#pragma once

#include <string>

namespace qvx {

// The current local time as "%Y%m%d_%H%M%S" (20250102_090000): the name of
// the run's staging subfolder and of its backup snapshot.
std::string local_time_folder_name();

}  // namespace qvx
