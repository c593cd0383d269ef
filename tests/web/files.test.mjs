// The player's files in the page: Save As in the game's own chooser, kept
// across a reload and opened again; Import of a file the Linux build saved,
// given back byte for byte by Export; and Import of a hostile file, which
// gets the game's notice while the table still plays; and a Cyrillic name
// typed in Save As, listed with its letters and opened again.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { differences, exportBytes, openGame, Phase, readPng, runDriver, settledPixels, state,
         useBrowser, waitForState, waitForTable } from './page.mjs';

const BetOne = [600, 560], BetMax = [680, 560];
const CardsRect = [50, 330, 755, 470];

const shared = useBrowser();
let linux;
before(() => {
  // The Linux build's game: the first deal of the driver's fixed cards, saved.
  linux = runDriver(['wait 6500', 'click 680 560', 'rclick 400 300', 'move 400 311',
                     'click 500 377', 'type Linux', 'key Enter', 'shot saved']);
});
after(() => linux.remove());

// File's submenu opens after the pointer has rested on File a moment.
async function chooseInMenu(page, y) {
  await page.mouse.click(400, 300, { button: 'right' });
  await page.mouse.move(400, 311);
  await page.waitForTimeout(600);
  await page.mouse.move(500, 311);
  await page.mouse.click(500, y);
  await page.waitForTimeout(300);
}

function importFile(page, name, buffer) {
  return page.setInputFiles('#import-file', { name, mimeType: 'application/octet-stream', buffer });
}

test('Save As, a reload, and Open brings the same table back', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  await page.mouse.click(...BetMax);
  const dealt = await waitForState(page, s => s.phase === Phase.Drawing, 'the deal');
  await settledPixels(page);  // the deal's animation is over
  await chooseInMenu(page, 377);  // Save As...
  await page.keyboard.type('Kept');
  await page.keyboard.press('Enter');
  // The folder is written back to IndexedDB after the save.
  await page.waitForTimeout(500);
  const saved = await exportBytes(page);
  const table = await settledPixels(page);

  await page.reload();
  await waitForTable(page);
  assert.equal((await state(page)).credits, 1000, 'a reload starts a new game');
  await chooseInMenu(page, 331);  // Open
  await page.keyboard.type('Kept.dmr');
  await page.keyboard.press('Enter');
  await waitForState(page, s => s.phase === Phase.Drawing, 'the saved hand');
  assert.deepEqual(await exportBytes(page), saved);
  assert.deepEqual((await state(page)).cards, dealt.cards);
  assert.equal(differences(await settledPixels(page), table).all, 0, 'the same table');
  assert.deepEqual(page.problems, []);
});

test('Import of a file the Linux build saved, and Export gives the same 304 bytes', async () => {
  const file = readFileSync(join(linux.dir, 'start', 'Linux.dmr'));
  assert.equal(file.length, 304);
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  await importFile(page, 'Linux.dmr', file);
  await waitForState(page, s => s.phase === Phase.Drawing, 'the imported hand');
  assert.deepEqual(await exportBytes(page), file);

  const d = differences(await settledPixels(page), readPng(join(linux.dir, 'saved.png')), CardsRect);
  assert.equal(d.inside, 0, "the Linux build's cards");
  assert.ok(d.all <= 0.02 * 800 * 600, `${d.all} pixels differ from the Linux table`);

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  assert.deepEqual(readFileSync(await download.path()), file);
  assert.deepEqual(page.problems, []);
});

test('Import of a hostile file shows the notice, and the table still plays', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  const table = await settledPixels(page);
  // A hand in the drawing phase with a card that no deck has.
  const hostile = Buffer.alloc(304);
  hostile.writeInt32LE(2, 32);
  hostile.writeInt32LE(9999, 12);
  hostile.writeInt32LE(-7, 52);
  await importFile(page, '../../evil\u0007.dmr', hostile);
  await page.waitForTimeout(300);
  const notice = differences(await settledPixels(page), table);
  assert.ok(notice.all > 5000, 'the notice is shown');
  await page.keyboard.press('Enter');
  const fresh = await waitForState(page, s => s.phase === Phase.Betting, 'a new game');
  assert.equal(fresh.credits, 1000);
  await page.mouse.click(...BetOne);
  await waitForState(page, s => s.bet === 1, 'Bet One');
  assert.deepEqual(page.problems, []);
});

// The lit pixels of a picture cropped to their bounding box, one line of
// '#' and '.' a row; lit(x, y) says whether a pixel is.
function inkPicture(width, height, lit) {
  let left = width, top = height, right = -1, bottom = -1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (!lit(x, y)) continue;
      left = Math.min(left, x), right = Math.max(right, x);
      top = Math.min(top, y), bottom = Math.max(bottom, y);
    }
  }
  const lines = [];
  for (let y = top; y <= bottom; ++y) {
    let line = '';
    for (let x = left; x <= right; ++x) line += lit(x, y) ? '#' : '.';
    lines.push(line);
  }
  return lines.join('\n');
}

// How many cells two ink pictures differ in, laid over each other at their
// top left corners.
function inkDistance(a, b) {
  const linesA = a.split('\n'), linesB = b.split('\n');
  let count = 0;
  for (let y = 0; y < Math.max(linesA.length, linesB.length); ++y) {
    const la = linesA[y] || '', lb = linesB[y] || '';
    for (let x = 0; x < Math.max(la.length, lb.length); ++x) count += (la[x] === '#') !== (lb[x] === '#');
  }
  return count;
}

// Each name as the page's canvas draws it by itself in the chooser's face,
// lit where the game lights a pixel (alpha past half).
function namesDrawn(page, names) {
  return page.evaluate(names => names.map(name => {
    const ctx = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    ctx.canvas.width = 300, ctx.canvas.height = 30;
    ctx.font = '400 12px "Liberation Sans"';
    ctx.fillText(name, 4, 20);
    const alpha = ctx.getImageData(0, 0, 300, 30).data;
    return Array.from({ length: 300 * 30 }, (_, i) => alpha[i * 4 + 3] >= 128 ? 1 : 0);
  }), names);
}

// Keys as a Russian layout gives them, each naming its letter (Playwright's
// own typing inserts what its US layout lacks as text, with no key events).
async function typeKeys(page, text) {
  const session = await page.context().newCDPSession(page);
  for (const key of text) {
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
  }
  await session.detach();
}

test('A Cyrillic name typed in Save As is the saved game, listed with its letters and opened', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  await page.mouse.click(...BetMax);
  await waitForState(page, s => s.phase === Phase.Drawing, 'the deal');
  await settledPixels(page);
  await chooseInMenu(page, 377);  // Save As...
  await typeKeys(page, 'Покерр');
  await page.keyboard.press('Backspace');  // the last letter, both its bytes
  await page.keyboard.press('Enter');
  await page.waitForTimeout(500);
  const saved = await exportBytes(page);

  await page.reload();
  await waitForTable(page);
  await chooseInMenu(page, 331);  // Open
  // The game's row, under "..", is its name as the canvas draws it (but for
  // the odd pixel of the canvas's own hinting there), not its question marks
  // nor its bytes.
  const listed = await settledPixels(page);
  const Row = [212, 206, 590, 222];
  const row = inkPicture(Row[2] - Row[0], Row[3] - Row[1], (x, y) => {
    const i = ((Row[1] + y) * listed.width + Row[0] + x) * 3;
    return listed.rgb[i] === 0 && listed.rgb[i + 1] === 0 && listed.rgb[i + 2] === 0;
  });
  const [name, marks, bytes] = (await namesDrawn(page, ['Покер.dmr', '?????.dmr', 'ÐŸÐ¾ÐºÐµÑ€.dmr']))
    .map(mask => inkPicture(300, 30, (x, y) => mask[y * 300 + x] === 1));
  const near = inkDistance(row, name);
  const far = Math.min(inkDistance(row, marks), inkDistance(row, bytes));
  assert.ok(near * 3 < far, `the row differs from its name drawn alone in ${near} pixels, ` +
                            `from question marks or bytes in ${far}`);
  await typeKeys(page, 'Покер.dmr');
  await page.keyboard.press('Enter');
  await waitForState(page, s => s.phase === Phase.Drawing, 'the saved hand');
  assert.deepEqual(await exportBytes(page), saved);
  assert.deepEqual(page.problems, []);
});
