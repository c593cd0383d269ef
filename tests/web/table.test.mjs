// The splash and then the table, pixel for pixel as the headless driver
// draws them but for the text, which the canvas draws: at most 2 % of the
// screen may differ, and the cards, which are pictures alone, not at all.
// The desktop follows the page: a whole-number scale on a large page, the
// table scaled down on a small one, and a click lands on the same button.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { join } from 'node:path';
import { canvasPixels, differences, openGame, Phase, readPng, runDriver, settledPixels, state,
         useBrowser, waitForState, waitForTable } from './page.mjs';

// The five cards of the table at 800 x 600.
const CardsRect = [50, 330, 755, 470];
const Tolerance = 0.02 * 800 * 600;

const shared = useBrowser();
let shots;
before(() => {
  shots = runDriver(['shot splash', 'wait 6500', 'shot table']);
});
after(() => shots.remove());

test('the splash, then by its timer the table, as the driver draws them', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForState(page, s => s.phase === Phase.NoTable, 'the program');
  const splash = readPng(join(shots.dir, 'splash.png'));
  let seen = await canvasPixels(page);
  for (let i = 0; i < 40 && differences(seen, splash).all > Tolerance; ++i) {
    await page.waitForTimeout(50);
    seen = await canvasPixels(page);
  }
  assert.ok(differences(seen, splash).all <= Tolerance, 'the splash screen is shown');
  assert.equal((await state(page)).phase, Phase.NoTable, 'the splash comes before the table');

  await waitForTable(page);
  const table = readPng(join(shots.dir, 'table.png'));
  const d = differences(await settledPixels(page), table, CardsRect);
  assert.equal(d.inside, 0, 'the cards are the same pictures');
  assert.ok(d.all <= Tolerance, `${d.all} pixels differ from the driver's table`);
  assert.deepEqual(page.problems, []);
});

// A page's size, the canvas's pixels and CSS size, and where Bet One is on
// the page.
const Pages = [
  { what: 'a large page shows the desktop at twice the size',
    page: { width: 1700, height: 1300 }, canvas: [850, 650, 1700, 1300], betOne: [1250, 1170] },
  { what: 'a small page shows the table scaled down to fit',
    page: { width: 640, height: 480 }, canvas: [800, 600, 640, 480], betOne: [480, 448] },
];

for (const c of Pages) {
  test(`${c.what}, and a click lands on Bet One`, async () => {
    const page = await openGame(shared.browser, shared.server.url, c.page);
    await waitForTable(page);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight];
    });
    assert.deepEqual(size, c.canvas);
    await page.mouse.click(...c.betOne);
    await waitForState(page, s => s.bet === 1, 'Bet One');
    assert.deepEqual(page.problems, []);
  });
}

test('a resized page is a display change: the table is laid out on the new desktop', async () => {
  const page = await openGame(shared.browser, shared.server.url, { width: 800, height: 600 });
  await waitForTable(page);
  await page.setViewportSize({ width: 1000, height: 700 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1000);
  // Bet One of the table centred on 1000 x 700.
  await page.waitForTimeout(300);
  await page.mouse.click(700, 610);
  await waitForState(page, s => s.bet === 1, 'Bet One');
  assert.deepEqual(page.problems, []);
});
