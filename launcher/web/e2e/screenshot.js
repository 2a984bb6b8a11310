// Opens a page in headless Chromium and saves a screenshot of it.
//
// Usage: node e2e/screenshot.js URL OUT.png
import { launchChromium } from './chromium.js';

const [url, out] = process.argv.slice(2);
if (!url || !out) {
  console.error('usage: node e2e/screenshot.js URL OUT.png');
  process.exit(2);
}

const browser = await launchChromium();
try {
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  page.on('console', (msg) => console.error(`console.${msg.type()}: ${msg.text()}`));
  page.on('pageerror', (err) => console.error(`page error: ${err.message}`));
  const response = await page.goto(url, { waitUntil: 'networkidle' });
  if (!response?.ok()) throw new Error(`${url}: HTTP ${response?.status() ?? 'no answer'}`);
  await page.screenshot({ path: out });
  console.log(out);
} finally {
  await browser.close();
}
