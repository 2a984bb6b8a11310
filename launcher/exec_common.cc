// What the platform layers of process start share.
#include <string>
#include <utility>

#include "launcher/exec.h"

namespace qvx::launcher {

PipeReader::~PipeReader() { close(); }

PipeReader& PipeReader::operator=(PipeReader&& o) noexcept {
  if (this != &o) {
    close();
    handle_ = std::exchange(o.handle_, kNone);
  }
  return *this;
}

std::string exitStatusText(std::int64_t status) { return "exit status " + std::to_string(status); }

CommandResult collectCommandResult(ChildProcess& child) {
  CommandResult result;
  char buf[4096];
  for (;;) {
    auto n = child.stdoutPipe().read(buf);
    if (!n || *n == 0) break;
    result.output.append(buf, *n);
  }
  auto status = child.wait();
  if (!status) {
    result.failure = status.error();
  } else if (*status != 0) {
    result.failure = exitStatusText(*status);
  }
  return result;
}

}  // namespace qvx::launcher
