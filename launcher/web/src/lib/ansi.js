// ESC followed by one character from "@" to "_" other than "[", or a control
// sequence: "[", parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F and
// one final byte 0x40-0x7E.
const ESCAPE = /\x1b(?:[@-Z\\-_]|\[[0-?]*[ -/]*[@-~])/g;

// The text without the terminal escape sequences that the updater's console
// lines carry (dimmed time, coloured level, italic field names).
export function stripAnsi(text) {
  return text.replace(ESCAPE, '');
}
