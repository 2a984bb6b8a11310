import { test } from 'node:test';
import assert from 'node:assert/strict';
import { compareVersions, versionGate } from './version.js';

test('compareVersions orders dotted versions part by part', () => {
  const cases = [
    // a, b, expected
    ['v5.0.10', '5.0.9', 1], // numeric, not textual, and one leading "v" dropped
    ['5.0.9', 'V5.0.10', -1],
    ['5.1', '5.1.0', 0], // a missing part counts as 0
    ['5.1.0.1', '5.1', 1],
    [' 5.2.0 ', '5.2.0', 0],
    ['5.0.3-beta', '5.0.3', 0], // a part is cut at its first non-digit
    ['5.0.rc1', '5.0.0', 0], // no leading digit: 0
    ['5..1', '5.0.1', 0],
    ['05.01', '5.1', 0],
    ['vv5', '5', -1], // only one "v" is dropped; "v5" then reads as 0
    ['1.123456789012345678901', '1.123456789012345678902', -1], // beyond a double's precision
    ['', '', 0],
    [' v ', '', 0],
    ['', '0.0.1', -1], // an empty version is the lowest
    ['0', '', 1],
  ];
  for (const [a, b, expected] of cases) {
    assert.equal(compareVersions(a, b), expected, `${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  }
});

test('versionGate blocks a package that is not newer than the installed version', () => {
  const cases = [
    // package, current, blocked, equal
    ['5.1.2', '5.1.2', true, true],
    ['v5.1.2', '5.1.2.0', true, true],
    ['5.1.1', '5.1.2', true, false],
    ['v5.0.10', '5.0.9', false, false],
    ['', '5.1.2', false, false], // a package without version.txt
    ['5.1.2', '', false, false], // the installed version could not be read
  ];
  for (const [pkg, current, blocked, equal] of cases) {
    assert.deepEqual(versionGate(pkg, current), { blocked, equal }, `${pkg} over ${current}`);
  }
});
