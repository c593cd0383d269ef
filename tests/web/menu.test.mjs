// The popup menu by a right click (the page's own context menu suppressed)
// and by F1 (kept from the browser), and Escape closing it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { differences, openGame, settledPixels, waitForTable, useBrowser } from './page.mjs';

const shared = useBrowser();

// Where a menu opened at (400, 300) is drawn: its items below and beside it.
const MenuRect = [330, 300, 470, 420];

async function expectMenu(page, table) {
  const open = await settledPixels(page);
  const d = differences(open, table, MenuRect);
  assert.ok(d.inside > 2000, `the menu is drawn (${d.inside} pixels changed)`);
  assert.equal(d.all, d.inside, 'nothing but the menu changed');
  await page.keyboard.press('Escape');
  assert.equal(differences(await settledPixels(page), table).all, 0, 'Escape closes it');
}

test('a right click and F1 open the popup menu, and the browser keeps neither', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  await page.evaluate(() => {
    window.kept = [];
    for (const type of ['contextmenu', 'keydown']) {
      window.addEventListener(type, e => window.kept.push(`${type} ${e.key || ''} ${e.defaultPrevented}`));
    }
  });
  await page.mouse.move(400, 300);
  const table = await settledPixels(page);

  await page.mouse.click(400, 300, { button: 'right' });
  await expectMenu(page, table);
  await page.keyboard.press('F1');
  await expectMenu(page, table);

  const kept = await page.evaluate(() => window.kept);
  assert.deepEqual(kept, ['contextmenu  true', 'keydown Escape true', 'keydown F1 true',
                          'keydown Escape true']);
  assert.equal(page.context().pages().length, 1, 'F1 opened no browser help');
  assert.deepEqual(page.problems, []);
});
