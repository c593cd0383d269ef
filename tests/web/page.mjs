// What the page's tests share: a static server of the built page, Debian's
// Chromium through playwright-core, the game's state read back through the
// page's Export, the canvas's pixels, and the PNG pictures of the headless
// driver to compare them with.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { inflateSync } from 'node:zlib';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';

const require = createRequire(process.env.POKER_NODE_MODULES
  ? join(process.env.POKER_NODE_MODULES, 'x.js') : import.meta.url);
const { chromium } = require('playwright-core');

export const webDir = process.env.POKER_WEB_DIR || new URL('../../build/web', import.meta.url).pathname;
export const driver = process.env.POKER_DRIVER || new URL('../../build/test/bin/poker_driver', import.meta.url).pathname;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.ttf': 'font/ttf', '.otf': 'font/otf' };

// Serves webDir on a free port of 127.0.0.1; resolves to its address.
export function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(webDir, path.endsWith('/') ? path + 'index.html' : path);
    try {
      if (!file.startsWith(webDir) || !statSync(file).isFile()) throw new Error('none');
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
  }));
}

// Registers the file's before and after: one server and one browser for all
// its tests, in the object returned (its server and browser).
export function useBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
    shared.server.close();
  });
  return shared;
}

export function launch() {
  return chromium.launch({
    executablePath: process.env.POKER_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--mute-audio'],
  });
}

// A fresh context (its own IndexedDB) with a page of the game; every console
// error and page error is kept in page.problems.
export async function openGame(browser, url, viewport = { width: 800, height: 600 }, context) {
  const ctx = context || await browser.newContext({ viewport, acceptDownloads: true });
  const page = await ctx.newPage();
  page.problems = [];
  page.on('console', m => { if (m.type() === 'error') page.problems.push(m.text()); });
  page.on('pageerror', e => page.problems.push(e.message));
  await page.goto(url);
  return page;
}

export const Phase = { NoTable: 0, Betting: 1, Drawing: 2 };

// The 304 bytes of the page's Export, and the fields they hold.
export async function exportBytes(page) {
  return Buffer.from(await page.evaluate(() => Array.from(Module.pokerPage.exportGame())));
}

export function fields(bytes) {
  const at = i => bytes.readInt32LE(i * 4);
  const list = (first, count) => Array.from({ length: count }, (_, i) => at(first + i));
  return { buttonStates: list(0, 3), cards: list(3, 5), phase: at(8), lastWin: at(9), bet: at(10),
           betPanelValue: at(11), lastRank: at(12), credits: at(13), dealt: list(14, 52),
           held: list(66, 5), scoringMarks: list(71, 5) };
}

export async function state(page) { return fields(await exportBytes(page)); }

// Waits until test(state) holds.
export async function waitForState(page, test, what, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const ready = await page.evaluate(() => !!(window.Module && Module.calledRun && Module.pokerPage));
    if (ready) {
      const s = await state(page);
      if (test(s)) return s;
    }
    assert.ok(Date.now() < end, `timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

// Chooses the item at y of the popup menu's File submenu, which opens after
// the pointer has rested on File a moment.
export async function chooseInMenu(page, y) {
  await page.mouse.click(400, 300, { button: 'right' });
  await page.mouse.move(400, 311);
  await page.waitForTimeout(600);
  await page.mouse.move(500, 311);
  await page.mouse.click(500, y);
  await page.waitForTimeout(300);
}

export function waitForTable(page) {
  return waitForState(page, s => s.phase === Phase.Betting, 'the table');
}

// The canvas's pixels, RGB, top-down.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < rgba.length; i += 4) s += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return { width: c.width, height: c.height, rgb: btoa(s) };
  });
  return { width: data.width, height: data.height, rgb: Buffer.from(data.rgb, 'base64') };
}

// Waits until the canvas stops changing (two reads 100 ms apart agree).
export async function settledPixels(page) {
  let last = await canvasPixels(page);
  for (let i = 0; i < 50; ++i) {
    await page.waitForTimeout(100);
    const now = await canvasPixels(page);
    if (now.rgb.equals(last.rgb)) return now;
    last = now;
  }
  return last;
}

// An 8-bit RGB PNG, as the driver writes them, read back.
export function readPng(file) {
  const bytes = readFileSync(file);
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'bit depth');
      assert.equal(body[9], 2, 'colour type RGB');
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * 3, rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictors = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c];
      rgb[y * stride + x] = (line[x] + predictors[filter]) & 255;
    }
  }
  return { width, height, rgb };
}

// Runs the headless driver on script (lines) in a fresh folder; returns the
// folder, where its shots are, and its log. The caller removes the folder.
export function runDriver(lines) {
  const dir = mkdtempSync(join(tmpdir(), 'poker-web-'));
  writeFileSync(join(dir, 'run.script'), lines.join('\n') + '\n');
  let log = '';
  try {
    log = execFileSync(driver, ['--out', dir, '--start-dir', join(dir, 'start'), join(dir, 'run.script')],
                       { encoding: 'utf8' });
  } catch (e) {
    log = e.stdout;  // exit code 3: the script ended with the game running
  }
  return { dir, log, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// How many pixels of a and b differ, in all and inside rect [l, t, r, b).
export function differences(a, b, rect) {
  assert.equal(a.width, b.width);
  assert.equal(a.height, b.height);
  let all = 0, inside = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 3;
      if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) {
        ++all;
        if (rect && x >= rect[0] && x < rect[2] && y >= rect[1] && y < rect[3]) ++inside;
      }
    }
  }
  return { all, inside };
}

// The rank of five card codes (0..51, ace low in each suit of 13) under
// Jacks or Better, as engine/game_state.h numbers them.
export function handRank(cards) {
  const ranks = cards.map(c => c % 13).sort((a, b) => a - b);
  const suits = new Set(cards.map(c => Math.floor(c / 13)));
  const counts = Object.values(ranks.reduce((m, r) => ((m[r] = (m[r] || 0) + 1), m), {}))
    .sort((a, b) => b - a);
  const flush = suits.size === 1;
  const distinct = new Set(ranks).size === 5;
  const royal = distinct && ranks.join() === '0,9,10,11,12';
  const straight = distinct && (ranks[4] - ranks[0] === 4 || royal);
  if (royal && flush) return 9;
  if (straight && flush) return 8;
  if (counts[0] === 4) return 7;
  if (counts[0] === 3 && counts[1] === 2) return 6;
  if (flush) return 5;
  if (straight) return 4;
  if (counts[0] === 3) return 3;
  if (counts[0] === 2 && counts[1] === 2) return 2;
  if (counts[0] === 2) {
    const pair = ranks.find((r, i) => ranks[i + 1] === r);
    return pair === 0 || pair >= 10 ? 1 : 0;
  }
  return 0;
}

// Pays per coin by rank (engine/game_state.h's PayPerCoin).
export const PayPerCoin = [0, 1, 2, 3, 4, 6, 9, 25, 50, 800];
