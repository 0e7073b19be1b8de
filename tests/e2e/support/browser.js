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
