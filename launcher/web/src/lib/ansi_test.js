import { test } from 'node:test';
import assert from 'node:assert/strict';
import { stripAnsi } from './ansi.js';

test('stripAnsi removes escape sequences and keeps the text', () => {
  const cases = [
    // An updater console line: dim time, green level, italic field name, dim "=".
    [
      '\x1b[2m2025-03-01 10:00:00\x1b[0m \x1b[32m INFO\x1b[0m compliance report written \x1b[3mpath\x1b[0m\x1b[2m=\x1b[0m"/opt/x.txt"',
      '2025-03-01 10:00:00  INFO compliance report written path="/opt/x.txt"',
    ],
    ['\x1b[1;38;5;208mbold orange\x1b[m', 'bold orange'],
    ['\x1b[?25lhidden cursor\x1b[?25h', 'hidden cursor'],
    ['a\x1bMb\x1b_c', 'abc'], // two-character sequences 0x40-0x5F
    ['x\x1b[2 qy', 'xy'], // with an intermediate byte (cursor style)
    ['no escapes: [失敗] 100%', 'no escapes: [失敗] 100%'],
    ['lone escape at the end \x1b', 'lone escape at the end \x1b'],
  ];
  for (const [input, expected] of cases) {
    assert.equal(stripAnsi(input), expected, JSON.stringify(input));
  }
});
