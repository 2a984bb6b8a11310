#include "launcher/run_update.h"

#include "launcher/http_answers.h"

namespace qvx::launcher {

void handleRunUpdate(const httplib::Request& req, httplib::Response& res) {
  if (req.method != "POST") {
    writeMethodNotAllowed(res);
    return;
  }
  // The run itself is not part of this build yet.
  writeTextError(res, 501, "Not implemented");
}

}  // namespace qvx::launcher
