// Draws the wizard's background picture: a 1920 x 1081 PNG of a dark blue
// gradient with two soft glows and a few light wave lines, no text. The same
// bytes come out on every run (no randomness, no time stamp), so the built
// page is reproducible.
//
// Usage: node tools/make_background.js OUT.png
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { deflateSync } from 'node:zlib';

const WIDTH = 1920;
const HEIGHT = 1081;

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

const mix = (a, b, t) => a + (b - a) * t;
const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

const TOP_LEFT = hex('#0b1730');
const BOTTOM_RIGHT = hex('#0e3a5c');
const GLOWS = [
  { x: 0.16, y: 0.18, r: 0.55, color: hex('#2563eb'), strength: 0.38 },
  { x: 0.88, y: 0.9, r: 0.5, color: hex('#38bdf8'), strength: 0.24 },
];
const WAVE_COLOR = hex('#7dd3fc');
const WAVES = Array.from({ length: 6 }, (_, k) => ({
  base: 0.58 + k * 0.045,
  amplitude: 0.05 + k * 0.008,
  length: 1.35 - k * 0.07,
  phase: k * 0.55,
  width: 0.0035 + k * 0.0006,
  strength: 0.16 - k * 0.018,
}));
// 4 x 4 ordered dither, so the long gradients show no bands.
const BAYER = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5].map((v) => (v + 0.5) / 16 - 0.5);

function blend(rgb, color, a) {
  rgb[0] += (color[0] - rgb[0]) * a;
  rgb[1] += (color[1] - rgb[1]) * a;
  rgb[2] += (color[2] - rgb[2]) * a;
}

// The colour of one pixel, written into out at the offset.
function pixel(px, py, out, at) {
  const u = px / (WIDTH - 1);
  const v = py / (HEIGHT - 1);
  const t = Math.min(1, Math.max(0, u * 0.45 + v * 0.55));
  const rgb = [mix(TOP_LEFT[0], BOTTOM_RIGHT[0], t), mix(TOP_LEFT[1], BOTTOM_RIGHT[1], t),
    mix(TOP_LEFT[2], BOTTOM_RIGHT[2], t)];
  const aspect = WIDTH / HEIGHT;
  for (const g of GLOWS) {
    const d = Math.hypot((u - g.x) * aspect, v - g.y) / (g.r * aspect);
    blend(rgb, g.color, g.strength * Math.exp(-d * d * 2.2));
  }
  for (const w of WAVES) {
    const y = w.base + w.amplitude * Math.sin((2 * Math.PI * u) / w.length + w.phase)
      + 0.015 * Math.sin(6 * Math.PI * u + w.phase * 2);
    const d = (v - y) / w.width;
    if (d > -6 && d < 6) blend(rgb, WAVE_COLOR, w.strength * Math.exp(-d * d) * (0.35 + 0.65 * Math.sin(Math.PI * u)));
  }
  const dither = BAYER[(py % 4) * 4 + (px % 4)];
  for (let i = 0; i < 3; i++) out[at + i] = Math.min(255, Math.max(0, Math.round(rgb[i] + dither)));
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function predict(type, row, prev, i) {
  const a = i >= 3 ? row[i - 3] : 0;
  const b = prev[i];
  switch (type) {
    case 0: return 0;
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) >> 1;
    default: return paeth(a, b, i >= 3 ? prev[i - 3] : 0);
  }
}

// Each row with the PNG filter that gives the smallest sum of bytes taken as
// signed values (the usual choice heuristic).
function filterRows(raw) {
  const stride = WIDTH * 3;
  const out = Buffer.alloc((stride + 1) * HEIGHT);
  const zero = Buffer.alloc(stride);
  for (let y = 0; y < HEIGHT; y++) {
    const row = raw.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? raw.subarray((y - 1) * stride, y * stride) : zero;
    let bestType = 0;
    let bestCost = Infinity;
    for (let type = 0; type <= 4; type++) {
      let cost = 0;
      for (let i = 0; i < stride && cost < bestCost; i++) {
        const value = (row[i] - predict(type, row, prev, i)) & 0xff;
        cost += value < 128 ? value : 256 - value;
      }
      if (cost < bestCost) {
        bestCost = cost;
        bestType = type;
      }
    }
    const at = y * (stride + 1);
    out[at] = bestType;
    for (let i = 0; i < stride; i++) out[at + 1 + i] = (row[i] - predict(bestType, row, prev, i)) & 0xff;
  }
  return out;
}

function render() {
  const raw = Buffer.alloc(WIDTH * HEIGHT * 3);
  for (let y = 0; y < HEIGHT; y++) {
    for (let x = 0; x < WIDTH; x++) pixel(x, y, raw, (y * WIDTH + x) * 3);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(WIDTH, 0);
  header.writeUInt32BE(HEIGHT, 4);
  header[8] = 8; // bits per sample
  header[9] = 2; // truecolour
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(filterRows(raw), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node tools/make_background.js OUT.png');
  process.exit(2);
}
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, render());
