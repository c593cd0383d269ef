// One game at a time: a second tab of the page is told the game is open in
// another and does not start, while the first plays on; and Escape answered
// Yes ends the game with a page that offers to play again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, waitForState, waitForTable, useBrowser } from './page.mjs';

const shared = useBrowser();

test('a second tab is told the game is open in another tab', async () => {
  const first = await openGame(shared.browser, shared.server.url);
  await waitForTable(first);
  const second = await openGame(shared.browser, shared.server.url, undefined, first.context());
  await second.waitForSelector('#elsewhere', { state: 'visible' });
  assert.match(await second.textContent('#elsewhere'), /open in another tab/);
  assert.equal(await second.evaluate(() => typeof Module.calledRun), 'undefined',
               'the second tab never started the game');
  await first.bringToFront();
  await first.mouse.click(600, 560);
  await waitForState(first, s => s.bet === 1, 'Bet One in the first tab');
  assert.deepEqual([...first.problems, ...second.problems], []);
});

test('Escape and Yes end the game, and Play again starts it anew', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  await page.keyboard.press('y');
  await page.waitForSelector('#ended', { state: 'visible' });
  assert.equal(await page.isVisible('#canvas'), false);
  await page.click('#again');
  await waitForTable(page);
  assert.equal(await page.isVisible('#canvas'), true);
  assert.deepEqual(page.problems, []);
});
