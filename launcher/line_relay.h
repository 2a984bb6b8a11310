// The relay of a child's output: each line of a pipe becomes one message.
#pragma once

#include <cstddef>
#include <string_view>

#include "launcher/exec.h"
#include "launcher/send_log.h"

namespace qvx::launcher {

// The longest line relayed as one message, without its line feed.
inline constexpr std::size_t kMaxRelayedLine = 64 * 1024;

// Reads `pipe` to its end and calls `onLine` with each line, unchanged but
// for its line feed and a carriage return before it; a last line without a
// line feed counts too. A longer line than kMaxRelayedLine goes out in
// pieces of at most that size, each cut where a UTF-8 character begins.
// Reading stops early only when the pipe fails.
void relayLines(PipeReader& pipe, const SendLog& onLine);

}  // namespace qvx::launcher
