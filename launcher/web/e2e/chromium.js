// Headless Chromium for the wizard's browser checks, driven by playwright-core
// (which brings no browser of its own): the chromium found on PATH, a fresh
// profile that is removed on close, and no background traffic.
import { accessSync, constants } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

// Without these Chromium keeps trying to reach its update, sync and field
// trial servers, which a closed test network refuses.
const FLAGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The full path of the first executable "chromium" on PATH.
export function findChromium(searchPath = process.env.PATH ?? '') {
  for (const dir of searchPath.split(path.delimiter)) {
    if (!dir) continue;
    const candidate = path.join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  throw new Error('chromium not found on PATH');
}

// Starts the browser (headless: playwright passes --headless) and returns its
// context and a close() that also removes the profile. Chromium's sandbox
// cannot start as root, so only then is it switched off.
export async function launchChromium({ viewport = { width: 1280, height: 800 } } = {}) {
  const userDataDir = await mkdtemp(path.join(tmpdir(), 'patchhost-chromium-'));
  try {
    const context = await chromium.launchPersistentContext(userDataDir, {
      executablePath: findChromium(),
      headless: true,
      chromiumSandbox: process.getuid?.() !== 0,
      args: FLAGS,
      viewport,
    });
    return {
      context,
      async close() {
        await context.close();
        await rm(userDataDir, { recursive: true, force: true });
      },
    };
  } catch (err) {
    await rm(userDataDir, { recursive: true, force: true });
    throw err;
  }
}
