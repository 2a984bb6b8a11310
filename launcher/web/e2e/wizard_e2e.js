// The wizard end to end in headless Chromium: the real patchhost started from
// a fixture installation with the real qvx-updater beside it, a real package
// and its checksum file, a stand-in systemctl that records its calls, a
// stand-in xdg-open, and a local HTTP server standing for the platform.
//
// Usage: node e2e/wizard_e2e.js PATCHHOST QVX_UPDATER [SCREENSHOT_DIR]
// (or PATCHHOST_BIN, QVX_UPDATER_BIN, E2E_SCREENSHOT_DIR in the environment).
// Exits with status 0 when every check holds.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchChromium } from './chromium.js';

const PACKAGE = 'QVX-Patch-5.1.2.zip';
const SERVICES = ['QVXAgent5', 'QVXServer5', 'ZPHServer', 'Tarvio', 'nats-server'];

const [patchhostBin = process.env.PATCHHOST_BIN, updaterBin = process.env.QVX_UPDATER_BIN,
  shotDir = process.env.E2E_SCREENSHOT_DIR ?? path.resolve('e2e-screenshots')] = process.argv.slice(2);
if (!patchhostBin || !updaterBin) {
  console.error('usage: node e2e/wizard_e2e.js PATCHHOST QVX_UPDATER [SCREENSHOT_DIR]');
  process.exit(2);
}
mkdirSync(shotDir, { recursive: true });

function put(file, text, mode = 0o644) {
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, text);
  chmodSync(file, mode);
}

// The platform's web server: every request answered 200.
async function startPlatform() {
  const server = http.createServer((req, res) => {
    server.requests += 1;
    res.writeHead(200, { 'Content-Type': 'text/plain' });
    res.end('ok');
  });
  server.requests = 0;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

// A fixture installation in a fresh temporary folder: the server product
// with the library the package replaces, the platform's settings, the
// launcher and the updater, the package and its checksum file (a wrong
// one when asked), and the stand-ins on PATH.
function makeFixture(platformUrl, { wrongChecksum = false } = {}) {
  const root = mkdtempSync(path.join(tmpdir(), 'qvx_wizard_e2e-'));
  const install = path.join(root, 'install');
  const bin = path.join(root, 'bin');
  const calls = path.join(root, 'systemctl.calls');
  const opened = path.join(root, 'opened.log');
  put(path.join(install, 'QVXServer/lib/core.jar'), 'old jar');
  put(path.join(install, 'ZPHServer/cfg/vexmont.properties'), `vexmont.server.url=${platformUrl}\n`);
  put(path.join(bin, 'systemctl'), `#!/bin/sh\necho "$*" >> '${calls}'\nexit 0\n`, 0o755);
  put(path.join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$*" >> '${opened}'\n`, 0o755);
  copyFileSync(patchhostBin, path.join(install, 'patchhost'));
  chmodSync(path.join(install, 'patchhost'), 0o755);
  copyFileSync(updaterBin, path.join(install, 'qvx-updater'));
  chmodSync(path.join(install, 'qvx-updater'), 0o755);

  const src = path.join(root, 'package-source');
  put(path.join(src, 'QVXServer/lib/core.jar'), 'new jar');
  put(path.join(src, 'release.md'), '# 5.1.2\n\n- core library replaced\n');
  put(path.join(src, 'version.txt'), 'version=5.1.2\n');
  const pkg = path.join(install, PACKAGE);
  execFileSync('zip', ['-q', '-r', '-X', pkg, 'QVXServer', 'release.md', 'version.txt'], { cwd: src });
  const sum = createHash('sha256').update(readFileSync(pkg)).digest('hex');
  put(`${pkg}.checksum`, `${wrongChecksum ? '0'.repeat(64) : sum}\n`);
  return { root, install, bin, calls, opened, pkg, sum };
}

// The launcher started from the installation; resolves once its banner has
// shown the page's address.
function startPatchhost(fx) {
  const child = spawn(path.join(fx.install, 'patchhost'), [], {
    cwd: fx.install,
    env: { ...process.env, PATH: `${fx.bin}:${process.env.PATH ?? '/usr/bin:/bin'}`, PATCHHOST_OUTBOUND_PROBE: '127.0.0.1' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const ph = { child, stdout: '', stderr: '', status: null };
  ph.exited = new Promise((resolve) => child.on('exit', (code, signal) => {
    ph.status = code ?? 128 + (signal === 'SIGKILL' ? 9 : 15);
    resolve(ph.status);
  }));
  child.stderr.on('data', (d) => { ph.stderr += d; });
  ph.banner = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no banner:\n${ph.stdout}\n${ph.stderr}`)), 15000);
    child.stdout.on('data', (d) => {
      ph.stdout += d;
      const m = /http:\/\/localhost:(\d+)\/\?token=([0-9a-f]{32})/.exec(ph.stdout);
      if (m) {
        clearTimeout(timer);
        resolve({ url: m[0], port: Number(m[1]), token: m[2] });
      }
    });
    ph.exited.then(() => reject(new Error(`patchhost ended early:\n${ph.stdout}\n${ph.stderr}`)));
  });
  return ph;
}

function callsOf(fx) {
  return existsSync(fx.calls) ? readFileSync(fx.calls, 'utf8').trim().split('\n') : [];
}
const expectedCalls = [...SERVICES.map((s) => `stop ${s}`), ...[...SERVICES].reverse().map((s) => `start ${s}`)];

async function shot(page, name) {
  await page.screenshot({ path: path.join(shotDir, `${name}.png`), fullPage: true });
}

// Steps 1 and 2: scroll the terms to their end, agree, review the package
// and confirm the run in the dialog.
async function walkToRun(page, url, prefix) {
  await page.goto(url, { waitUntil: 'networkidle' });
  await page.getByText('軟體使用許可協議', { exact: true }).first().waitFor();
  const next = page.getByRole('button', { name: '下一步' });
  assert.equal(await next.isDisabled(), true, 'next is locked before the terms are read');
  await page.locator('.terms').evaluate((box) => {
    box.scrollTop = box.scrollHeight;
    box.dispatchEvent(new Event('scroll'));
  });
  await page.getByLabel('我已閱讀並同意上述許可協議').check();
  await shot(page, `${prefix}1-terms`);
  await next.click();

  await page.getByRole('heading', { name: '安裝 Patch' }).waitFor();
  await page.locator('.package-row strong', { hasText: PACKAGE }).waitFor();
  await page.locator('.markdown', { hasText: 'core library replaced' }).waitFor();
  await shot(page, `${prefix}2-package`);
  await page.getByRole('button', { name: '開始執行' }).click();
  await page.getByRole('dialog').getByText(`目標版本：5.1.2`).waitFor();
  await page.getByRole('button', { name: '確定執行' }).click();
  await page.getByRole('heading', { name: '系統更新執行中' }).waitFor();
}

async function withRun(options, body) {
  const platform = await startPlatform();
  const fx = makeFixture(`http://127.0.0.1:${platform.address().port}/vexmont`, options);
  const ph = startPatchhost(fx);
  const browser = await launchChromium();
  try {
    const banner = await ph.banner;
    const page = browser.context.pages()[0] ?? await browser.context.newPage();
    page.on('pageerror', (err) => console.error(`page error: ${err.message}`));
    await body({ fx, ph, page, banner, platform });
  } catch (err) {
    console.error(`patchhost stdout:\n${ph.stdout}\npatchhost stderr:\n${ph.stderr}`);
    throw err;
  } finally {
    await browser.close();
    if (ph.status === null) {
      ph.child.kill('SIGKILL');
      await ph.exited;
    }
    platform.close();
    rmSync(fx.root, { recursive: true, force: true });
  }
}

// A successful run: patched, archived, services stopped and started again,
// the report's path on the finish page, and the finish button ends the
// launcher with status 0.
await withRun({}, async ({ fx, ph, page, banner, platform }) => {
  // The launcher opened its page through xdg-open, with the banner's address.
  const deadline = Date.now() + 5000;
  while (!existsSync(fx.opened) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
  assert.equal(readFileSync(fx.opened, 'utf8').trim(), banner.url);

  await walkToRun(page, banner.url, '');
  await page.locator('.badge', { hasText: '更新完成' }).waitFor({ timeout: 120000 });
  await page.getByRole('button', { name: /展開詳細執行日誌/ }).click();
  assert.equal(await page.locator('.log-error').count(), 0, 'no red log line');
  await page.locator('.log-entry', { hasText: '系統更新成功完成！' }).waitFor();
  await shot(page, '3-run');

  await page.getByRole('heading', { name: '系統更新成功' }).waitFor({ timeout: 10000 });
  const reportPath = (await page.locator('.finish-card .path').textContent()).trim();
  assert.ok(reportPath !== '', 'the finish page shows the report path');
  assert.ok(existsSync(path.isAbsolute(reportPath) ? reportPath : path.join(fx.install, reportPath)),
    `the report exists: ${reportPath}`);
  await shot(page, '4-finish');

  assert.deepEqual(callsOf(fx), expectedCalls, 'stopped in order, started in reverse');
  assert.equal(readFileSync(path.join(fx.install, 'QVXServer/lib/core.jar'), 'utf8'), 'new jar');
  assert.equal(existsSync(fx.pkg), false);
  assert.equal(existsSync(`${fx.pkg}.checksum`), false);
  assert.ok(existsSync(path.join(fx.install, 'patch', PACKAGE)));
  assert.equal(readFileSync(path.join(fx.install, 'patch', `${PACKAGE}.checksum`), 'utf8'), `${fx.sum}\n`);
  assert.ok(platform.requests >= 1, 'the health wait asked the platform');

  await page.getByRole('button', { name: '結束安裝' }).click();
  await page.getByText('更新程式已成功關閉').waitFor();
  await shot(page, '5-closed');
  const status = await Promise.race([ph.exited, new Promise((r) => setTimeout(() => r('still running'), 10000))]);
  assert.equal(status, 0, 'the launcher ends with status 0 after the finish button');
});

// A wrong checksum: the updater refuses the package, the page shows the
// stopped run with its red line and the way back, the services are started
// again and nothing is patched or archived.
await withRun({ wrongChecksum: true }, async ({ fx, page, banner }) => {
  await walkToRun(page, banner.url, 'fail-');
  await page.locator('.badge', { hasText: '更新失敗 (已停止)' }).waitFor({ timeout: 120000 });
  await page.getByRole('button', { name: '回上一步重新設定' }).waitFor({ timeout: 30000 });
  const red = page.locator('.log-error', { hasText: '[失敗] 更新程序異常終止' });
  await red.waitFor();
  const color = await red.evaluate((el) => getComputedStyle(el).color);
  const [r, g, b] = color.match(/\d+/g).map(Number);
  assert.ok(r > 150 && r > g + 50 && r > b + 50, `the failure line is red (${color})`);
  await red.scrollIntoViewIfNeeded();
  await shot(page, 'fail-3-run');

  assert.deepEqual(callsOf(fx), expectedCalls, 'stopped in order, started in reverse after the failure');
  assert.equal(readFileSync(path.join(fx.install, 'QVXServer/lib/core.jar'), 'utf8'), 'old jar');
  assert.ok(existsSync(fx.pkg), 'a failed run archives nothing');
  assert.equal(existsSync(path.join(fx.install, 'patch', PACKAGE)), false);
});

console.log(`wizard end to end: ok (screenshots in ${shotDir})`);
