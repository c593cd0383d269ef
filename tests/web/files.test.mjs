// The player's files in the page: Save As in the game's own chooser, kept
// across a reload and opened again; Import of a file the Linux build saved,
// given back byte for byte by Export; and Import of a hostile file, which
// gets the game's notice while the table still plays.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chooseInMenu, differences, exportBytes, openGame, Phase, readPng, runDriver, settledPixels,
         state, useBrowser, waitForState, waitForTable } from './page.mjs';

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
