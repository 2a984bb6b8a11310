import { test } from 'node:test';
import assert from 'node:assert/strict';
import { abortRun, applyMessage, endRun, newRunState, startRun } from './run_state.js';

function started() {
  const state = newRunState();
  startRun(state);
  return state;
}

// The updater's console line for its report, as it arrives from the relay.
function reportLine(quotedPath) {
  return `\x1b[2m2025-03-01 10:00:00\x1b[0m \x1b[32m INFO\x1b[0m compliance report written ` +
    `\x1b[3mpath\x1b[0m\x1b[2m=\x1b[0m${quotedPath}`;
}

test('progress follows a run with five services', () => {
  const state = started();
  const updaterLine = '\x1b[2m2025-03-01 10:00:01\x1b[0m \x1b[32m INFO\x1b[0m stage started';
  const steps = [
    // message, percent, stage, detail (undefined: not checked)
    ['讀取 Checksum 驗證碼成功: ab12', 5, '初始化', '正在啟動更新程序並讀取驗證資訊...'],
    ['=== 開始依序關閉服務 ===', 12, '停止服務', '正在關閉背景相關服務...'],
    ['[1/5] 正在停止服務: QVXAgent5 ...', 14, '停止服務', '正在停止服務: QVXAgent5 (1/5)'],
    ['[3/5] 正在停止服務: ZPHServer ...', 22, '停止服務', '正在停止服務: ZPHServer (3/5)'],
    ['[4/5] 正在停止服務: ...', 22, '停止服務', '正在停止服務: ZPHServer (3/5)'], // no name: no change
    ['[5/5] 正在停止服務: nats-server...', 30, '停止服務', '正在停止服務: nats-server (5/5)'],
    ['ℹ️ 服務 [nats-server] 未安裝或不存在，自動跳過', 30, '停止服務', '正在停止服務: nats-server (5/5)'],
    ['執行完整指令: C:\\QVX\\qvx-updater.exe --package-path x --checksum ab12 --no-tui', 35, '安裝更新', '正在解壓並套用 Patch 更新檔案...'],
    [updaterLine, 36, '安裝更新', '2025-03-01 10:00:01  INFO stage started'],
    ['=== stage ===', 37, '安裝更新', '2025-03-01 10:00:01  INFO stage started'], // not shown as detail
    ['   ', 38, '安裝更新', '2025-03-01 10:00:01  INFO stage started'],
    ['=== 開始依序啟動服務 (反向復原) ===', 70, '啟動服務', '更新套件套用完成，正在反向依序啟動背景服務...'],
    ['[1/5] 正在啟動服務: nats-server ...', 74, '啟動服務', '正在啟動服務: nats-server (1/5)'],
    ['[5/5] 正在啟動服務: QVXAgent5 ...', 88, '啟動服務', '正在啟動服務: QVXAgent5 (5/5)'],
    ['檢測到 ZPHServer 設定，等待服務就緒: http://localhost:8080', 90, '服務驗證', '正在等待 ZPHServer 服務上線就緒...'],
    ['✅ 服務已成功上線並可正常連接 (http://localhost:8080)', 98, '驗證完成', 'ZPHServer 服務已就緒，準備完成更新作業。'],
    ['📦 已將檔案封存至 patch 資料夾: Patch-5.1.2.zip', 98, '驗證完成', undefined],
    ['系統更新成功完成！', 100, '更新完成', '系統更新成功完成！'],
  ];
  for (const [message, percent, stage, detail] of steps) {
    applyMessage(state, message);
    assert.equal(state.percent, percent, message);
    assert.equal(state.stage, stage, message);
    if (detail !== undefined) assert.equal(state.detail, detail, message);
  }
  assert.equal(state.log.length, steps.length);
  assert.equal(state.failed, false);
  assert.equal(endRun(state), true);
  assert.deepEqual([state.succeeded, state.running, state.percent], [true, false, 100]);
});

test('service counters round to the nearest percent', () => {
  const cases = [
    ['[1/3] 正在停止服務: QVXAgent5 ...', 17], // 10 + 6.67
    ['[2/3] 正在停止服務: QVXServer5 ...', 23], // 10 + 13.33
    ['[1/3] 正在啟動服務: QVXServer5 ...', 76], // 70 + 6
    ['[1/7] 正在啟動服務: Tarvio ...', 73], // 70 + 2.57
    ['[9/5] 正在啟動服務: QVXAgent5 ...', 88], // capped
    ['[1/0] 正在停止服務: QVXAgent5 ...', 5], // no count: no change
  ];
  for (const [message, percent] of cases) {
    const state = started();
    applyMessage(state, message);
    assert.equal(state.percent, percent, message);
  }
});

test('updater lines move the bar up to 68 only, and the detail stops following there', () => {
  const state = started();
  applyMessage(state, '執行完整指令: qvx-updater --no-tui');
  for (let i = 1; i <= 40; i++) applyMessage(state, `line ${i}`);
  assert.equal(state.percent, 68);
  assert.equal(state.detail, 'line 33'); // 35 + 33 = 68
  // Before the install stage, other lines move nothing.
  const early = started();
  applyMessage(early, 'some line');
  assert.deepEqual([early.percent, early.detail], [5, '正在啟動更新程序並讀取驗證資訊...']);
});

test('a failure marker fails the run, and the report path is its last entry', () => {
  const cases = [
    '[錯誤] 找不到 Checksum 檔案 (C:\\QVX\\Patch-5.1.2.zip.checksum): open: file does not exist',
    '[失敗] 更新程序異常終止: exit status 2',
    '❌ 啟動 [ZPHServer] 失敗: exit status 2 (access denied)',
  ];
  for (const marker of cases) {
    const state = started();
    applyMessage(state, 'before');
    assert.deepEqual(applyMessage(state, marker), { text: marker, error: true, report: false });
    assert.equal(state.failed, true);
    assert.equal(state.logExpanded, true);
    assert.equal(applyMessage(state, reportLine('"C:\\\\QVX\\\\compliance-report-20250301100000.txt"')), null);
    applyMessage(state, 'after'); // the stream goes on; the run stays failed
    assert.equal(endRun(state), false);
    assert.equal(state.stage, '更新終止');
    assert.equal(state.detail, '更新程序已終止運作，請參閱下方日誌以排查原因。');
    assert.equal(state.succeeded, false);
    assert.deepEqual(state.log.map((e) => e.text),
      ['before', marker, 'after', '更新詳細資訊請參照 C:\\QVX\\compliance-report-20250301100000.txt']);
    assert.equal(state.log.at(-1).report, true);
  }
});

test('the report line is taken out of the log and gives the path', () => {
  const cases = [
    // path as logged, path shown
    ['"C:\\\\QVX Kvel\\\\compliance-report-20250301100000.txt"', 'C:\\QVX Kvel\\compliance-report-20250301100000.txt'],
    ["'D:\\\\x\\\\r.txt'  ", 'D:\\x\\r.txt'],
    ['"/opt/qvx/compliance-report-20250301100000.txt"', '/opt/qvx/compliance-report-20250301100000.txt'],
    ['/opt/qvx/unquoted.txt', '/opt/qvx/unquoted.txt'],
    ['"\\\\\\\\server\\\\share\\\\r.txt"', '\\\\server\\share\\r.txt'], // a UNC path keeps its two leading backslashes
    ['"/a.txt"\nnext line', '/a.txt'], // only the rest of that line
  ];
  for (const [logged, shown] of cases) {
    const state = started();
    assert.equal(applyMessage(state, reportLine(logged)), null, logged);
    assert.equal(state.reportPath, shown, logged);
    assert.equal(state.reportMessage, `更新詳細資訊請參照 ${shown}`);
    assert.equal(state.log.length, 0);
    // A successful run shows the path on the finish step, not in the log.
    assert.equal(endRun(state), true);
    assert.equal(state.log.length, 0);
  }
});

test('a refused request ends the run with its error', () => {
  const state = started();
  abortRun(state, 'HTTP 狀態碼: 403');
  assert.deepEqual(
    [state.running, state.failed, state.logExpanded, state.stage, state.detail],
    [false, true, true, '更新終止', '執行發生錯誤，程序已停止：HTTP 狀態碼: 403']);
  // A new run starts clean.
  startRun(state);
  assert.deepEqual([state.running, state.failed, state.logExpanded, state.log, state.percent, state.stage],
    [true, false, false, [], 5, '初始化']);
});
