// A hand by the mouse, read back through the page's Export: Bet Max bets
// five coins and deals, a click holds a card, Deal/Draw draws, and the
// payout is the pay table's for the hand drawn. The first click starts the
// page's sound, and the deal is heard through WebAudio.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { handRank, openGame, PayPerCoin, Phase, useBrowser, waitForState,
         waitForTable } from './page.mjs';

const BetMax = [680, 560], DealDraw = [760, 560];
const CardX = [105, 254, 402, 550, 698], CardY = 400;
const Back = 52;

const shared = useBrowser();

// Listens on the page's one voice; window.loudest keeps the largest sample.
function listen(page) {
  return page.evaluate(() => {
    const audio = Module.pokerAudio;
    const analyser = audio.context.createAnalyser();
    audio.out.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    window.loudest = 0;
    setInterval(() => {
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples) window.loudest = Math.max(window.loudest, Math.abs(v));
    }, 5);
  });
}

test('Bet Max, a hold, the draw and the payout, with the deal heard', async () => {
  const page = await openGame(shared.browser, shared.server.url);
  await waitForTable(page);
  // A click on the felt: nothing to play, but the page may sound from now on.
  await page.mouse.click(400, 250);
  await page.waitForFunction(() => Module.pokerAudio && Module.pokerAudio.context.state === 'running');
  await listen(page);

  await page.mouse.click(...BetMax);
  const dealt = await waitForState(page, s => s.phase === Phase.Drawing && !s.cards.includes(Back),
                                   'the deal');
  assert.equal(dealt.bet, 5);
  assert.equal(dealt.credits, 995);
  for (const c of dealt.cards) assert.equal(dealt.dealt[c], 1, `card ${c} is marked dealt`);
  await page.waitForFunction(() => window.loudest > 0.01, null, { timeout: 5000 });

  const held = dealt.held[0];
  await page.mouse.click(CardX[0], CardY);
  const toggled = await waitForState(page, s => s.held[0] !== held, 'the hold');

  await page.mouse.click(...DealDraw);
  const drawn = await waitForState(page, s => s.phase === Phase.Betting, 'the draw');
  for (let i = 0; i < 5; ++i) {
    if (toggled.held[i]) assert.equal(drawn.cards[i], dealt.cards[i], `held card ${i} stays`);
    else assert.ok(!dealt.cards.includes(drawn.cards[i]), `card ${i} is drawn anew`);
  }
  assert.equal(new Set(drawn.cards).size, 5);
  assert.equal(drawn.lastRank, handRank(drawn.cards));
  assert.equal(drawn.lastWin, 5 * PayPerCoin[drawn.lastRank]);
  assert.equal(drawn.credits, 995 + drawn.lastWin);
  assert.deepEqual(page.problems, []);
});
