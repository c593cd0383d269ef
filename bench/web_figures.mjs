// The page's figures in Debian's Chromium, headless (bench/web_figures.sh).
import { launch, openGame, serve, settledPixels, state, waitForState, waitForTable,
         Phase } from '../tests/web/page.mjs';

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serve();
const browser = await launch();

// Milliseconds from the navigation's start to the splash's first pixels.
async function toSplash() {
  const page = await openGame(browser, server.url);
  const ms = await page.evaluate(() => new Promise(resolve => {
    const c = document.getElementById('canvas');
    (function look() {
      if (c.width > 0) {
        const p = c.getContext('2d').getImageData(c.width >> 1, c.height >> 1, 1, 1).data;
        if (p[0] || p[1] || p[2]) return resolve(performance.now());
      }
      setTimeout(look, 2);
    })();
  }));
  await page.context().close();
  return ms;
}

// Seconds of the renderer's main thread over 10 s idle, and its live JS
// heap. The garbage of the pixels read before (a copy of the canvas per
// look) is collected first, so that neither its collection falls in the
// idle window nor it counts as the page's heap; and the window opens 5 s
// later, once the browser has stored the program's optimised code in its
// cache (one task of about 3 ms, a few seconds after the load, which is
// the browser's and not the game's).
async function idle(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const read = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map(m => [m.name, m.value]));
  await cdp.send('HeapProfiler.collectGarbage');
  await page.waitForTimeout(5000);
  const before = await read();
  await page.waitForTimeout(10000);
  const after = await read();
  await cdp.send('HeapProfiler.collectGarbage');
  return { cpu: after.TaskDuration - before.TaskDuration, heap: (await read()).JSHeapUsedSize };
}

const splash = [];
for (let i = 0; i < 5; ++i) splash.push(await toSplash());
console.log(`navigation to splash: median ${median(splash).toFixed(0)} ms of ${splash.map(v => v.toFixed(0)).join(', ')}`);

const empty = await (await browser.newContext()).newPage();
await empty.goto('data:text/html,<title>empty</title>');
const game = await openGame(browser, server.url);
await waitForTable(game);
await settledPixels(game);
const [e, g] = await Promise.all([idle(empty), idle(game)]);
console.log(`idle 10 s, renderer main thread: table ${(g.cpu * 1000).toFixed(1)} ms, empty page ${(e.cpu * 1000).toFixed(1)} ms`);
const wasm = await game.evaluate(() => Module.HEAPU8.length);
console.log(`JS heap ${(g.heap / 1048576).toFixed(1)} MB (empty page ${(e.heap / 1048576).toFixed(1)} MB), wasm memory ${(wasm / 1048576).toFixed(1)} MB`);

// Times, in the page, each present that changes the fifth card's middle
// pixel and the press that starts the deal: the deal's time is from the
// press to the second change (the place shows the back, then the face), as
// bench/desktop_figures.sh takes it from the screen.
async function watchFifthCard(page) {
  await page.evaluate(() => {
    const wrapped = !!window.dealWatch;
    const watch = window.dealWatch = { press: 0, changes: [], last: '' };
    const context = document.getElementById('canvas').getContext('2d');
    if (!wrapped) {
      const put = context.putImageData;
      context.putImageData = function (...args) {
        put.apply(this, args);
        const w = window.dealWatch;
        const pixel = this.getImageData(698, 420, 1, 1).data.join();
        if (pixel !== w.last) {
          if (w.last) w.changes.push(performance.now());
          w.last = pixel;
        }
      };
      document.addEventListener('mousedown', () => { window.dealWatch.press = performance.now(); },
                                true);
    }
    watch.last = context.getImageData(698, 420, 1, 1).data.join();
  });
}

const deals = [];
for (let i = 0; i < 5; ++i) {
  await watchFifthCard(game);
  await game.mouse.click(680, 560);
  await waitForState(game, s => s.phase === Phase.Drawing && !s.cards.includes(52), 'the deal', 15000);
  deals.push(await game.evaluate(() => Math.round(dealWatch.changes[1] - dealWatch.press)));
  await game.mouse.click(760, 560);
  await waitForState(game, s => s.phase === Phase.Betting, 'the draw');
  await settledPixels(game);
}
console.log(`Bet Max to the fifth card: median ${median(deals)} ms of ${deals.join(', ')}`);
await browser.close();
server.close();
