// The run step's state and how each message of the event stream moves it:
// the log, the failure verdict, the progress bar and the report's path. The
// page keeps one such object (made reactive) and these functions change it.
import { stripAnsi } from './ansi.js';
import { extractReportPath } from './report_path.js';

// A message holding any of these tells that the run failed; they are the
// launcher's and the service control's own markers.
const FAILURE_MARKERS = ['[失敗]', '[錯誤]', '❌'];

export const REPORT_PREFIX = '更新詳細資訊請參照 ';

// The state before any run.
export function newRunState() {
  return {
    running: false,
    succeeded: false,
    failed: false,
    logExpanded: false,
    log: [], // { text, error, report }
    percent: 0,
    stage: '準備中',
    detail: '正在準備更新環境...',
    reportPath: '',
    reportMessage: '',
  };
}

// Resets the state for a run that is being started.
export function startRun(state) {
  Object.assign(state, {
    running: true,
    succeeded: false,
    failed: false,
    logExpanded: false,
    log: [],
    percent: 5,
    stage: '初始化',
    detail: '正在啟動更新程序並讀取驗證資訊...',
    reportPath: '',
    reportMessage: '',
  });
}

// "[i/n] <verb> NAME ..." with n at least 1 and a non-empty name, which ends
// at the first white space or "...".
function serviceStep(message, verb) {
  const match = new RegExp(`\\[(\\d+)/(\\d+)\\] ${verb} `).exec(message);
  if (!match) return null;
  const i = Number(match[1]);
  const n = Number(match[2]);
  const rest = message.slice(match.index + match[0].length);
  const name = rest.slice(0, rest.search(/\s|\.\.\.|$/));
  if (n < 1 || name === '') return null;
  return { i, n, name };
}

function set(state, stage, detail, percent) {
  state.stage = stage;
  state.detail = detail;
  state.percent = percent;
}

// Moves the progress bar for one message: the first rule that matches it
// decides. Lines of the updater itself advance the bar by one up to 68 and
// show as the detail text while the update is being installed.
function applyProgress(state, message) {
  const atLeast = (p) => Math.max(state.percent, p);
  if (message.includes('=== 開始依序關閉服務 ===')) {
    set(state, '停止服務', '正在關閉背景相關服務...', atLeast(12));
  } else if (message.includes('正在停止服務:')) {
    const step = serviceStep(message, '正在停止服務:');
    if (step) {
      set(state, '停止服務', `正在停止服務: ${step.name} (${step.i}/${step.n})`,
        Math.min(30, 10 + Math.round((step.i / step.n) * 20)));
    }
  } else if (message.includes('執行完整指令') || message.includes('qvx-updater')) {
    set(state, '安裝更新', '正在解壓並套用 Patch 更新檔案...', atLeast(35));
  } else if (message.includes('=== 開始依序啟動服務')) {
    set(state, '啟動服務', '更新套件套用完成，正在反向依序啟動背景服務...', atLeast(70));
  } else if (message.includes('正在啟動服務:')) {
    const step = serviceStep(message, '正在啟動服務:');
    if (step) {
      set(state, '啟動服務', `正在啟動服務: ${step.name} (${step.i}/${step.n})`,
        Math.min(88, 70 + Math.round((step.i / step.n) * 18)));
    }
  } else if (message.includes('檢測到 ZPHServer 設定') || message.includes('正在等待服務上線')) {
    set(state, '服務驗證', '正在等待 ZPHServer 服務上線就緒...', atLeast(90));
  } else if (message.includes('服務已成功上線')) {
    set(state, '驗證完成', 'ZPHServer 服務已就緒，準備完成更新作業。', 98);
  } else if (message.includes('系統更新成功完成')) {
    set(state, '更新完成', '系統更新成功完成！', 100);
  } else if (state.stage === '安裝更新' && state.percent < 68) {
    state.percent = Math.min(68, state.percent + 1);
    if (message.trim() !== '' && !message.trimStart().startsWith('===')) state.detail = message;
  }
}

// Takes one message of the stream. The report line only records the
// report's path and returns null; every other message becomes a log entry,
// which is returned.
export function applyMessage(state, raw) {
  const message = stripAnsi(raw);
  const reportPath = extractReportPath(message);
  if (reportPath !== null) {
    if (reportPath !== '') {
      state.reportPath = reportPath;
      state.reportMessage = REPORT_PREFIX + reportPath;
    }
    return null;
  }
  const error = FAILURE_MARKERS.some((marker) => message.includes(marker));
  if (error) {
    state.failed = true;
    state.logExpanded = true;
  }
  applyProgress(state, message);
  const entry = { text: message, error, report: false };
  state.log.push(entry);
  return entry;
}

// The stream has ended: returns true when the run succeeded. A failed run
// shows the report's path as its last log entry.
export function endRun(state) {
  state.running = false;
  if (state.failed) {
    if (state.reportMessage) state.log.push({ text: state.reportMessage, error: false, report: true });
    state.stage = '更新終止';
    state.detail = '更新程序已終止運作，請參閱下方日誌以排查原因。';
    return false;
  }
  state.succeeded = true;
  state.percent = 100;
  return true;
}

// The request was refused or the stream broke off.
export function abortRun(state, errorText) {
  Object.assign(state, {
    running: false,
    failed: true,
    logExpanded: true,
    stage: '更新終止',
    detail: `執行發生錯誤，程序已停止：${errorText}`,
  });
}
