// Reads the launcher's event stream: every message arrives as "data: " and
// the message, closed by a blank line, and a message never spans several
// "data:" lines.

const PREFIX = 'data: ';

// Cuts decoded text into messages at blank lines. Text may arrive cut at any
// point; what follows the last blank line waits for the next piece.
export class MessageCutter {
  #pending = '';

  // The messages completed by this piece of text, in order. A block that does
  // not begin with "data: " is no message and is dropped.
  push(text) {
    const buffer = this.#pending + text;
    const messages = [];
    let start = 0;
    for (let end; (end = buffer.indexOf('\n\n', start)) >= 0; start = end + 2) {
      const block = buffer.slice(start, end);
      if (block.startsWith(PREFIX)) messages.push(block.slice(PREFIX.length));
    }
    this.#pending = buffer.slice(start);
    return messages;
  }
}

// Reads a response body (a ReadableStream of bytes) to its end and calls
// onMessage with each message as soon as its blank line has arrived. UTF-8 is
// decoded across chunk borders; invalid bytes become U+FFFD. Rejects when
// reading the body fails.
export async function readMessages(body, onMessage) {
  const reader = body.getReader();
  const decoder = new TextDecoder();
  const cutter = new MessageCutter();
  for (;;) {
    const { done, value } = await reader.read();
    const text = done ? decoder.decode() : decoder.decode(value, { stream: true });
    for (const message of cutter.push(text)) onMessage(message);
    if (done) return;
  }
}
