// The updater's console line for its compliance report, once the escapes
// are removed: "... INFO compliance report written path=<quoted path>".
const MARKER = 'INFO compliance report written path=';

// The report's path from a message, or null when the message is not the
// report line. The path is the rest of that line, trimmed, without one
// leading and one trailing quote, with the logger's doubled backslashes
// (Windows paths) turned back into single ones.
export function extractReportPath(message) {
  const at = message.indexOf(MARKER);
  if (at < 0) return null;
  let rest = message.slice(at + MARKER.length);
  const lineEnd = rest.indexOf('\n');
  if (lineEnd >= 0) rest = rest.slice(0, lineEnd);
  rest = rest.trim();
  if (rest.startsWith('"') || rest.startsWith("'")) rest = rest.slice(1);
  if (rest.endsWith('"') || rest.endsWith("'")) rest = rest.slice(0, -1);
  return rest.replaceAll('\\\\', '\\');
}
