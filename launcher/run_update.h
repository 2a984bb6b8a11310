// The update run: POST /api/run-update answers with an event stream that
// carries every status message of the run and every output line of the
// updater child.
#pragma once

#include <httplib.h>

namespace qvx::launcher {

// The route handler of "/api/run-update". Other methods than POST: 405.
// A POST claims the launcher for the run (a second run while one is under
// way, or a run once the launcher is ending, gets one "[錯誤] " message and
// touches nothing), cancels the automatic shutdown and runs the update on
// a thread of its own, which the page's connection only follows: closing
// the page or a failed write ends neither the child, the restart of the
// services, the archiving nor the arming of the automatic shutdown.
void handleRunUpdate(const httplib::Request& req, httplib::Response& res);

}  // namespace qvx::launcher
