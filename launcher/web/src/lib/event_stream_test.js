import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MessageCutter, readMessages } from './event_stream.js';

function bodyOf(chunks) {
  return new ReadableStream({
    start(controller) {
      for (const chunk of chunks) controller.enqueue(chunk);
      controller.close();
    },
  });
}

async function collect(chunks) {
  const messages = [];
  await readMessages(bodyOf(chunks), (m) => messages.push(m));
  return messages;
}

test('MessageCutter keeps only "data: " blocks and holds back an unfinished one', () => {
  const cutter = new MessageCutter();
  assert.deepEqual(cutter.push('data: one\n\n: comment\n\nevent: x\n\ndata:no blank\n\ndata: two'), ['one']);
  assert.deepEqual(cutter.push('\n'), []);
  assert.deepEqual(cutter.push('\ndata: \n\ndata: line\nbreak\n\n'), ['two', '', 'line\nbreak']);
  // Only the first "data: " is the prefix.
  assert.deepEqual(cutter.push('data: data: x\n\n'), ['data: x']);
});

test('readMessages gives the same messages wherever the chunks are cut', async () => {
  const text = 'data: 讀取 Checksum 驗證碼成功: ab12\n\n' +
    'data: \x1b[32m INFO\x1b[0m 📦 已將檔案封存\n\n' +
    'data: ✅ 服務 [ZPHServer] 已停止\n\n';
  const expected = ['讀取 Checksum 驗證碼成功: ab12', '\x1b[32m INFO\x1b[0m 📦 已將檔案封存', '✅ 服務 [ZPHServer] 已停止'];
  const bytes = new TextEncoder().encode(text);
  // Every single cut, which falls inside multi-byte characters and between
  // the two line feeds of a blank line, and one byte at a time.
  for (let cut = 0; cut <= bytes.length; cut++) {
    assert.deepEqual(await collect([bytes.slice(0, cut), bytes.slice(cut)]), expected, `cut at byte ${cut}`);
  }
  assert.deepEqual(await collect([...bytes].map((b) => Uint8Array.of(b))), expected);
});

test('readMessages replaces invalid UTF-8 and drops an unfinished last block', async () => {
  const bytes = Uint8Array.of(...new TextEncoder().encode('data: a'), 0xff, 0x0a, 0x0a,
    ...new TextEncoder().encode('data: cut off'));
  assert.deepEqual(await collect([bytes]), ['a\ufffd']);
});

test('readMessages rejects when the body breaks off', async () => {
  const messages = [];
  let pulls = 0;
  const body = new ReadableStream({
    pull(controller) {
      if (pulls++ === 0) controller.enqueue(new TextEncoder().encode('data: first\n\ndata: sec'));
      else controller.error(new TypeError('network error'));
    },
  });
  await assert.rejects(readMessages(body, (m) => messages.push(m)), /network error/);
  assert.deepEqual(messages, ['first']);
});
