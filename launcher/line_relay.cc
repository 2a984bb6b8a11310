#include "launcher/line_relay.h"

#include <string>
#include <vector>

namespace qvx::launcher {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the next piece of `s` (longer than kMaxRelayedLine): cut
// before the UTF-8 character that the limit falls into, or at the limit
// when no character begins within the last four bytes before it.
std::size_t pieceLength(std::string_view s) {
  for (std::size_t cut = kMaxRelayedLine; cut + 4 > kMaxRelayedLine; --cut) {
    if (!isContinuationByte(s[cut])) return cut;
  }
  return kMaxRelayedLine;
}

// Sends the front of `rest` in pieces while more than `keep` bytes are left.
void sendPieces(std::string_view& rest, std::size_t keep, const SendLog& onLine) {
  while (rest.size() > keep) {
    const std::size_t n = pieceLength(rest);
    onLine(rest.substr(0, n));
    rest.remove_prefix(n);
  }
}

}  // namespace

void relayLines(PipeReader& pipe, const SendLog& onLine) {
  std::string line;  // the line read so far
  const auto endLine = [&] {
    std::string_view rest(line);
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    sendPieces(rest, kMaxRelayedLine, onLine);
    onLine(rest);
    line.clear();
  };
  std::vector<char> buf(64 * 1024);
  for (;;) {
    auto n = pipe.read(buf);
    if (!n || *n == 0) break;
    std::string_view chunk(buf.data(), *n);
    while (!chunk.empty()) {
      const auto nl = chunk.find('\n');
      line.append(chunk.substr(0, nl));
      if (nl == std::string_view::npos) {
        chunk = {};
        // An open line keeps one byte beyond a piece: a carriage return
        // there may still turn out to end the line.
        std::string_view rest(line);
        sendPieces(rest, kMaxRelayedLine + 1, onLine);
        line.erase(0, line.size() - rest.size());
      } else {
        chunk.remove_prefix(nl + 1);
        endLine();
      }
    }
  }
  if (!line.empty()) endLine();
}

}  // namespace qvx::launcher
