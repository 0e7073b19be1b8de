// Shared ground of the page benchmarks: the real launcher, headless chromium
// on a fresh profile, the busy-shop document loaded as the shop's own.
import { startLauncher } from '../../tests/e2e/support/launcher.js';
import { openApp } from '../../tests/e2e/support/browser.js';
import { buildBusyShop } from './busy-shop.mjs';

export const DBKEY = 'korvel_velan_aluminium_business_v1';

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Opens the app with the busy-shop document stored, on the dashboard.
// `alert` is replaced by a recorder (window.__alerts) so timings are not held
// up by dialogs.
export async function openBusyApp(doc = buildBusyShop()) {
  const server = await startLauncher();
  const app = await openApp();
  await app.page.addInitScript(() => {
    window.__alerts = [];
    window.alert = (text) => { window.__alerts.push([performance.now(), String(text)]); };
  });
  await app.page.evaluate(([key, text]) => localStorage.setItem(key, text), [DBKEY, JSON.stringify(doc)]);
  await app.page.reload();
  await app.page.waitForSelector('#main .stat');
  return {
    page: app.page,
    doc,
    async close() {
      await app.close();
      await server.stop();
    },
  };
}

// Milliseconds of one synchronous action in the page, layout included.
export function timeInPage(page, action, arg) {
  return page.evaluate(([source, value]) => {
    const run = new Function('arg', `return (${source})(arg);`);
    const t0 = performance.now();
    run(value);
    void document.body.offsetHeight;
    return performance.now() - t0;
  }, [action.toString(), arg]);
}

// The median over runs of an action measured by `timeInPage`.
export async function medianInPage(page, action, arg, runs = 9) {
  const times = [];
  for (let i = 0; i < runs; i += 1) times.push(await timeInPage(page, action, arg));
  return median(times);
}

// A plain JSON round trip of the stored document in the page: the yardstick
// that page timings are divided by, so results compare across machines.
export function jsonRoundTrip(page) {
  return page.evaluate((key) => {
    const text = localStorage.getItem(key);
    const times = [];
    for (let i = 0; i < 5; i += 1) {
      const t0 = performance.now();
      JSON.stringify(JSON.parse(text));
      times.push(performance.now() - t0);
    }
    return times.sort((a, b) => a - b)[2];
  }, DBKEY);
}

export function report(rows) {
  for (const [name, ms, target, yardstick] of rows) {
    const ratio = yardstick ? ` (${(ms / yardstick).toFixed(2)} × JSON round trip)` : '';
    const verdict = target === undefined ? '' : ms <= target ? `  ok ≤ ${target} ms` : `  OVER ${target} ms`;
    console.log(`${name.padEnd(44)} ${ms.toFixed(1).padStart(8)} ms${ratio}${verdict}`);
  }
}
