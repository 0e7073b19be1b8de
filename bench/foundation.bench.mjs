// Start-up, save and reload with a busy shop's year of records, each also as
// a multiple of a plain JSON round trip of the same document in the same run.
import { openBusyApp, jsonRoundTrip, median, report } from './support/page-bench.mjs';

const RUNS = 5;
const app = await openBusyApp();
const { page } = app;

await page.addInitScript(() => {
  new MutationObserver((_, observer) => {
    if (document.querySelector('#main .pagehead')) {
      window.__firstDraw = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
});

// The first reload stores the document in IndexedDB through a save, so later
// starts read the durable copy as the shop's machine does.
await page.click('#nav .navbtn[data-page="settings"]');
await page.click('#saveSettings');
await page.waitForFunction(() => window.__alerts.length > 0);

// Saves a moment apart, as a user makes them: each save's local-storage
// mirror is written while the page is idle afterwards.
const saves = [];
for (let i = 0; i < RUNS; i += 1) {
  await page.waitForTimeout(1000);
  saves.push(await page.evaluate(async () => {
    const before = window.__alerts.length;
    const t0 = performance.now();
    document.getElementById('saveSettings').click();
    while (window.__alerts.length === before) await new Promise((r) => setTimeout(r, 1));
    return window.__alerts[before][0] - t0;
  }));
}

const firstDraws = [];
const reloads = [];
for (let i = 0; i < RUNS; i += 1) {
  const t0 = Date.now();
  await page.reload();
  await page.waitForFunction(() => window.__firstDraw !== undefined);
  reloads.push(Date.now() - t0);
  firstDraws.push(await page.evaluate(() => window.__firstDraw));
}

const yardstick = await jsonRoundTrip(page);
console.log(`JSON.parse + JSON.stringify of the document: ${yardstick.toFixed(1)} ms`);
report([
  ['start-up to first dashboard draw', median(firstDraws), 300, yardstick],
  ['one save (click to completed save)', median(saves), 150, yardstick],
  ['one reload (to first draw, seen from outside)', median(reloads), undefined, yardstick],
]);
await app.close();
