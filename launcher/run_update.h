// The update run: POST /api/run-update answers with an event stream that
// carries every status message of the run and every output line of the
// updater child.
#pragma once

#include <httplib.h>

namespace qvx::launcher {

// The route handler of "/api/run-update". Other methods than POST: 405.
void handleRunUpdate(const httplib::Request& req, httplib::Response& res);

}  // namespace qvx::launcher
