// The writer of one update run's messages: each call sends one message as
// one event of the run's stream ("data: <message>\n\n", flushed at once).
// Calls may come from several threads; the writer serialises them. A page
// that went away makes the writes fail silently, and the run goes on.
#pragma once

#include <functional>
#include <string_view>

namespace qvx::launcher {

using SendLog = std::function<void(std::string_view message)>;

}  // namespace qvx::launcher
