import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { APP_URL } from './launcher.js';

export const CHROMIUM = '/usr/bin/chromium';
export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function newProfileDir() {
  return mkdtempSync(join(tmpdir(), 'velan-profile-'));
}

// Opens the app in a browser on its own profile folder (a fresh one unless
// given) and waits until the page has drawn its navigation. Dialogs of the
// page (alerts, confirmations) are recorded in `dialogs` and accepted unless
// `onDialog` decides otherwise.
export async function openApp({ profileDir = newProfileDir(), viewport = { width: 1280, height: 800 }, url = APP_URL, waitForNav = true } = {}) {
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS, viewport, acceptDownloads: true,
  });
  const page = context.pages()[0] ?? await context.newPage();
  const app = { context, page, profileDir, dialogs: [], onDialog: null };
  page.on('dialog', async (dialog) => {
    app.dialogs.push(dialog.message());
    if (app.onDialog) await app.onDialog(dialog);
    else await dialog.accept();
  });
  await page.goto(url);
  if (waitForNav) await page.waitForSelector('#nav .navbtn');
  app.close = async ({ keepProfile = false } = {}) => {
    await context.close();
    if (!keepProfile) rmSync(profileDir, { recursive: true, force: true });
  };
  app.reopen = async () => {
    await context.close();
    return openApp({ profileDir, viewport, url });
  };
  return app;
}

// A browser as its own process, driven over the debugging protocol, so a
// test can kill it the way a power cut would.
export async function openKillableApp(profileDir) {
  const child = spawn(CHROMIUM, [...CHROMIUM_ARGS, '--headless', '--window-size=1280,800', `--user-data-dir=${profileDir}`,
    '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) resolve(found[1]);
    });
    child.once('exit', () => reject(new Error(`browser exited early: ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  const page = browser.contexts()[0].pages()[0] ?? await browser.contexts()[0].newPage();
  page.on('dialog', (d) => d.accept());
  await page.goto(APP_URL);
  await page.waitForSelector('#nav .navbtn');
  return {
    page,
    kill() {
      const exited = new Promise((r) => child.once('exit', r));
      child.kill('SIGKILL');
      return exited;
    },
  };
}

export function navigate(page, id) {
  return page.click(`#nav .navbtn[data-page="${id}"]`);
}

export const DBKEY = 'korvel_velan_aluminium_business_v1';

// Starts the page again from a chosen document (an object, or a text taken
// as it is) stored the way an earlier version left it: in local storage only.
// A durable copy in IndexedDB would win, so this is for a profile that has not
// saved yet.
export async function startFrom(page, doc) {
  const text = typeof doc === 'string' ? doc : JSON.stringify(doc);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [DBKEY, text]);
  await page.reload();
  await page.waitForSelector('#nav .navbtn');
}

// Makes the browser refuse every IndexedDB save from the next load on, the
// way a full disk would, and starts the page again.
export async function refuseSaves(page) {
  await page.addInitScript(() => {
    IDBObjectStore.prototype.put = function refuse() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await page.reload();
  await page.waitForSelector('#nav .navbtn');
}

// The message of the next dialog the page opens (one opened after this call).
export async function nextDialog(app) {
  const seen = app.dialogs.length;
  const until = Date.now() + 15000;
  while (app.dialogs.length === seen) {
    if (Date.now() > until) throw new Error('no dialog appeared');
    await new Promise((r) => setTimeout(r, 20));
  }
  return app.dialogs[seen];
}

// The stored copies of the document as JSON text: the durable one in IndexedDB and the
// mirror in local storage (null where absent). The mirror is written when the
// page is idle after a save, so this waits a little for the two to agree.
export function storedTexts(page) {
  return page.evaluate(async (key) => {
    const durableText = () => new Promise((resolve, reject) => {
      const open = indexedDB.open('korvel_velan_aluminium');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const database = open.result;
        if (![...database.objectStoreNames].includes('documents')) {
          database.close();
          resolve(null);
          return;
        }
        const get = database.transaction('documents').objectStore('documents').get('business');
        get.onsuccess = () => {
          database.close();
          const value = get.result ?? null;
          resolve(value === null || typeof value === 'string' ? value : JSON.stringify(value));
        };
        get.onerror = () => { database.close(); reject(get.error); };
      };
    });
    const until = Date.now() + 3000;
    for (;;) {
      const durable = await durableText();
      const mirror = localStorage.getItem(key);
      if (durable === null || durable === mirror || Date.now() > until) return { durable, mirror };
      await new Promise((r) => setTimeout(r, 20));
    }
  }, DBKEY);
}

// The stored document, parsed (null when nothing is stored).
export async function storedDocument(page) {
  const { durable, mirror } = await storedTexts(page);
  const text = durable ?? mirror;
  return text === null ? null : JSON.parse(text);
}
