import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { startLauncher, APP_URL, ROOT } from './support/launcher.js';
import { openApp, navigate, storedDocument, nextDialog } from './support/browser.js';

const run = promisify(execFile);
const CACHE = 'korvel-velan-aluminium-v1';
const ASSETS = [
  './', 'index.html', 'styles.css', 'app.js', 'config.js', 'manifest.json',
  'assets/icon.svg', 'assets/profile-silver.svg', 'assets/profile-bronze.svg',
  'assets/profile-black.svg', 'assets/glass-clear.svg', 'assets/glass-frosted.svg',
  'assets/glass-tinted.svg', 'assets/roller.svg', 'assets/handle.svg', 'assets/rubber.svg',
];
const INSTALLER = 'downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe';
const VERSION = 'Tamwick ERP v1.0.0';
const NEXT_VERSION = 'Tamwick ERP v1.0.1';

let server;
let scratch;
let changedLauncher;

// A launcher whose tree differs from the repository's in one text of the
// page, built the way the real one is: the web tree assembled by the build
// script from a copy of the sources, then compiled in. It is started at once
// and awaited only by the update test, since the compile takes a while.
async function buildChangedLauncher() {
  const source = join(scratch, 'source');
  for (const part of ['app', 'web', 'tools']) cpSync(join(ROOT, part), join(source, part), { recursive: true });
  symlinkSync(join(ROOT, 'node_modules'), join(source, 'node_modules'));
  const page = join(source, 'web', 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace(VERSION, NEXT_VERSION));
  await run('node', [join('tools', 'build-web.mjs'), 'tree'], { cwd: source });
  const objects = join(scratch, 'cmake');
  await run('cmake', ['-S', ROOT, '-B', objects, '-DCMAKE_BUILD_TYPE=Release', `-DWEB_TREE=${join(source, 'tree')}`]);
  await run('cmake', ['--build', objects, '--target', 'velan-aluminium', '-j', '2']);
  return join(objects, 'velan-aluminium');
}

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'velan-offline-'));
  changedLauncher = buildChangedLauncher();
  changedLauncher.catch(() => {});
  server = await startLauncher();
});
after(async () => {
  await server.stop();
  rmSync(scratch, { recursive: true, force: true });
});

async function restartLauncher(binary) {
  await server.stop();
  server = await startLauncher(binary);
}

// Waits until the worker is active, then reloads so that it controls the page.
async function installWorker(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('#nav .navbtn');
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the reloaded page is controlled');
}

function cachedEntries(page) {
  return page.evaluate(async (name) => {
    const cache = await caches.open(name);
    const entries = [];
    for (const request of await cache.keys()) {
      const answer = await cache.match(request);
      entries.push({ url: request.url, status: answer.status, redirected: answer.redirected });
    }
    return { names: await caches.keys(), entries };
  }, CACHE);
}

// What the page gets for an address: the status and text, or the error.
function fetchFromPage(page, address) {
  return page.evaluate((a) => fetch(a).then(async (r) => `${r.status} ${await r.text()}`, (e) => e.name), address);
}

// Waits until a new worker has installed and waits behind the one in control.
async function waitForWaitingWorker(page) {
  const until = Date.now() + 60000;
  while (!await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null)) {
    if (Date.now() > until) throw new Error('no new worker installed');
    await new Promise((r) => setTimeout(r, 100));
  }
}

function windowBarText(page) {
  return page.locator('.windowbar > :last-child').innerText();
}

test('the manifest names the app, its start, colours and icon, in order', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    assert.equal(await page.locator('link[rel="manifest"]').getAttribute('href'), 'manifest.json');
    const answer = await page.request.get(`${APP_URL}manifest.json`);
    assert.equal(answer.headers()['content-type'], 'application/json');
    const manifest = {
      name: 'Korvel Velan Aluminium Management',
      short_name: 'VelanAluminium',
      start_url: './',
      display: 'standalone',
      background_color: '#07101b',
      theme_color: '#0891b2',
      icons: [{ src: 'assets/icon.svg', sizes: '512x512', type: 'image/svg+xml' }],
    };
    const text = await answer.text();
    assert.equal(text.trimEnd(), JSON.stringify(manifest, null, 2));
    assert.deepEqual(Object.keys(JSON.parse(text)), Object.keys(manifest));
  } finally {
    await app.close();
  }
});

test('the worker caches the sixteen assets; the first load goes to the server, the next to the cache', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
    const worker = await page.evaluate(async () => (await navigator.serviceWorker.ready).active.scriptURL);
    assert.equal(worker, `${APP_URL}sw.js`);
    assert.match(await fetchFromPage(page, 'sw.js'), /const TREE_DIGEST = '[0-9a-f]{64}';/);

    const { names, entries } = await cachedEntries(page);
    assert.deepEqual(names, [CACHE]);
    assert.deepEqual(entries.map((e) => e.url).sort(), ASSETS.map((a) => new URL(a, APP_URL).href).sort());
    assert.ok(entries.every((e) => e.status === 200 && !e.redirected), 'plain answers, index.html included');

    const answers = [];
    page.on('response', (r) => answers.push([new URL(r.url()).pathname, r.fromServiceWorker()]));
    await fetchFromPage(page, 'config.js');
    assert.deepEqual(answers, [['/config.js', false]], 'the page that registered is not controlled');

    answers.length = 0;
    await installWorker(page);
    const byWorker = new Map(answers);
    for (const path of ['/', '/styles.css', '/config.js', '/app.js']) assert.equal(byWorker.get(path), true, path);
  } finally {
    await app.close();
  }
});

test('with the launcher stopped the page still opens and works, and unlisted addresses still go to the network', async () => {
  const app = await openApp();
  let stopped = false;
  try {
    const { page } = app;
    await installWorker(page);
    for (let i = 0; i < 2; i += 1) {
      assert.equal(await fetchFromPage(page, INSTALLER), '404 404 page not found\n');
    }
    assert.equal((await cachedEntries(page)).entries.length, ASSETS.length, 'nothing is added at fetch time');

    await server.stop();
    stopped = true;
    await page.reload();
    await page.waitForSelector('#nav .navbtn');
    await navigate(page, 'settings');
    await page.fill('#setShop', 'Offline Shop');
    const saved = nextDialog(app);
    await page.click('#saveSettings');
    assert.equal(await saved, 'Saved');
    assert.equal((await storedDocument(page)).settings.shop, 'Offline Shop');
    assert.deepEqual(app.dialogs, ['Saved']);
    assert.equal(await fetchFromPage(page, INSTALLER), 'TypeError', 'an unlisted address is never answered from the cache');
    assert.equal(await fetchFromPage(page, 'config.js'), `200 ${readFileSync(join(ROOT, 'web', 'config.js'), 'utf8')}`);

    for (const address of [APP_URL, `${APP_URL}index.html`]) {
      const other = await app.context.newPage();
      const answer = await other.goto(address);
      assert.equal(answer.status(), 200, address);
      await other.waitForSelector('#nav .navbtn');
      assert.equal(await other.locator('#nav .navbtn').count(), 12, address);
      await other.close();
    }
  } finally {
    await app.close();
    if (stopped) server = await startLauncher();
  }
});

test('a page opened from a file path registers no worker', async () => {
  const app = await openApp({ url: `file://${join(ROOT, 'build', 'web', 'index.html')}` });
  try {
    const { page } = app;
    await page.addInitScript(() => {
      window.registrations = 0;
      const container = navigator.serviceWorker;
      const register = container.register.bind(container);
      container.register = (...args) => {
        window.registrations += 1;
        return register(...args);
      };
    });
    await page.reload();
    await page.waitForSelector('#nav .navbtn');
    assert.equal(await page.evaluate(() => window.registrations), 0);
  } finally {
    await app.close();
  }
});

test('the install button shows only with an offer, and a click uses the offer once', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    const button = page.locator('#pwaInstallBtn');
    assert.equal(await button.evaluate((b) => b.closest('.top-actions') !== null), true);
    await page.waitForSelector('#pwaInstallBtn', { state: 'visible' });

    // A browser that sends no offer: the page never sees one.
    await page.addInitScript(() => {
      window.stoppedOffers = 0;
      window.addEventListener('beforeinstallprompt', (event) => {
        if (window.offersPass) return;
        window.stoppedOffers += 1;
        event.stopImmediatePropagation();
      }, true);
    });
    await page.reload();
    await page.waitForFunction(() => window.stoppedOffers > 0);
    assert.equal(await button.isHidden(), true);
    assert.equal(await button.textContent(), '＋ মোবাইল/PWA ইনস্টল');
    await page.click('.langbtn[data-lang="en"]');
    assert.equal(await button.textContent(), '＋ Install Mobile/PWA');

    const prevented = await page.evaluate(() => {
      window.offersPass = true;
      window.prompts = 0;
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => { window.prompts += 1; return Promise.resolve(); };
      offer.userChoice = new Promise((resolve) => { window.choose = resolve; });
      window.dispatchEvent(offer);
      return offer.defaultPrevented;
    });
    assert.equal(prevented, true, "the browser's own prompt is stopped");
    assert.equal(await button.isVisible(), true);

    await button.click();
    assert.equal(await page.evaluate(() => window.prompts), 1);
    assert.equal(await button.isVisible(), true, 'the button stays while the user decides');
    await page.evaluate(() => window.choose({ outcome: 'dismissed', platform: '' }));
    await page.waitForSelector('#pwaInstallBtn', { state: 'hidden' });

    await button.evaluate((b) => b.click());
    assert.equal(await page.evaluate(() => window.prompts), 1, 'the offer is forgotten');
  } finally {
    await app.close();
  }
});

test('after the tree changes and the launcher is rebuilt, a reloaded window gets the new files', async () => {
  let app = await openApp();
  try {
    await installWorker(app.page);
    assert.equal(await windowBarText(app.page), VERSION);

    await restartLauncher(await changedLauncher);
    await app.page.reload();
    await app.page.waitForSelector('#nav .navbtn');
    assert.equal(await windowBarText(app.page), VERSION, 'this load still came from the cache');
    await waitForWaitingWorker(app.page);
    await app.page.reload();
    await app.page.waitForSelector('#nav .navbtn');
    assert.equal(await windowBarText(app.page), NEXT_VERSION, 'the files the new worker fetched');

    app = await app.reopen();
    assert.equal(await windowBarText(app.page), NEXT_VERSION);
    assert.equal(await app.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting), null,
      'with the old window closed the new worker took over');
  } finally {
    await app.close();
    await restartLauncher();
  }
});
