// Names in any script in the page: a Cyrillic name typed in Save As with a
// Russian layout's keys, edited by whole letters, listed with its letters in
// the chooser after a reload and opened again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseInMenu, exportBytes, openGame, Phase, settledPixels, useBrowser, waitForState,
         waitForTable } from './page.mjs';

const BetMax = [680, 560];

const shared = useBrowser();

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
