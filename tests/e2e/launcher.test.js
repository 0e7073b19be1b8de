// The real Linux launcher with fake browsers on PATH: how long it serves, what
// it starts with which arguments, and what a second copy does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { APP_URL, LAUNCHER, waitForPort } from './support/launcher.js';

const FAKE_BROWSER = fileURLToPath(new URL('./fixtures/fake-browser.mjs', import.meta.url));
const PORT = 19739;
const WINDOW_ARGS = (profile) => [
  `--app=${APP_URL}`, '--window-size=1180,760', '--window-position=120,70',
  `--user-data-dir=${profile}`, '--no-first-run', '--disable-features=Translate',
];

let root;
before(async () => {
  root = mkdtempSync(join(tmpdir(), 'velan-launcher-'));
  await waitForPort(PORT, false, 5000);
});
after(() => rmSync(root, { recursive: true, force: true }));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A fresh folder with a bin folder for PATH, a data home and a log.
function sandbox(name) {
  const dir = join(root, name);
  const bin = join(dir, 'bin');
  mkdirSync(bin, { recursive: true });
  return { dir, bin, data: join(dir, 'data home'), log: join(dir, 'fake.log') };
}

function addFake(box, name, { stay = true } = {}) {
  const path = join(box.bin, name);
  writeFileSync(path, `#!/bin/sh\nFAKE_NAME=${name} FAKE_STAY=${stay ? 1 : 0} exec "${process.execPath}" "${FAKE_BROWSER}" "$@"\n`);
  chmodSync(path, 0o755);
}

function records(box) {
  return existsSync(box.log) ? readFileSync(box.log, 'utf8').trim().split('\n').map((l) => JSON.parse(l)) : [];
}

async function waitForRecords(box, count, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const found = records(box);
    if (found.length >= count) return found;
    await sleep(25);
  }
  throw new Error(`expected ${count} fake browser starts, saw ${records(box).length}`);
}

function startLauncher(box, args = []) {
  const child = spawn(LAUNCHER, args, {
    env: { PATH: box.bin, HOME: box.dir, XDG_DATA_HOME: box.data, FAKE_LOG: box.log },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  child.output = '';
  child.stdout.on('data', (d) => { child.output += d; });
  child.exited = new Promise((resolve) => child.once('exit', (code) => resolve({ code, at: Date.now() })));
  child.startedAt = Date.now();
  return child;
}

async function get(path) {
  const answer = await fetch(new URL(path, APP_URL));
  return { status: answer.status, type: answer.headers.get('content-type'), body: await answer.text() };
}

const running = (child) => child.exitCode === null && child.signalCode === null;

test('serves while the started browser lives; a second copy opens a window and ends at once', async () => {
  const box = sandbox('lifecycle');
  addFake(box, 'microsoft-edge');
  addFake(box, 'chromium');
  const profile = join(box.data, 'Tamwick/VelanAluminiumManager/BrowserProfile');

  const first = startLauncher(box);
  const [window1] = await waitForRecords(box, 1);
  assert.equal(window1.name, 'microsoft-edge');
  assert.deepEqual(window1.args, WINDOW_ARGS(profile));
  assert.equal(window1.status, 200);
  assert.ok(window1.started - first.startedAt >= 250, 'the window opens after the listener is up');
  assert.ok(statSync(profile).isDirectory());

  const second = startLauncher(box);
  const ended = await Promise.race([second.exited, sleep(3000).then(() => null)]);
  assert.ok(ended, 'the second copy ends without waiting for its window');
  assert.equal(ended.code, 0);
  const [, window2] = await waitForRecords(box, 2);
  assert.deepEqual(window2.args, WINDOW_ARGS(profile));
  assert.equal(window2.status, 200, 'the second window is served by the first copy');

  await sleep(300);
  assert.ok(running(first));
  assert.equal((await get('/')).status, 200);
  process.kill(window2.pid, 'SIGTERM');
  await sleep(300);
  assert.ok(running(first), 'only the browser that the first copy started ends it');

  const closedAt = Date.now();
  process.kill(window1.pid, 'SIGTERM');
  const { code, at } = await first.exited;
  assert.equal(code, 0);
  assert.ok(at - closedAt < 1000, 'the launcher ends right after its browser');
  await waitForPort(PORT, false, 2000);
});

test('a candidate that is no program or fails to start gives way to the next', async () => {
  const box = sandbox('mend');
  mkdirSync(join(box.bin, 'microsoft-edge'));
  writeFileSync(join(box.bin, 'microsoft-edge-stable'), 'not executable');
  writeFileSync(join(box.bin, 'google-chrome'), '#!/nonexistent/interpreter\n');
  chmodSync(join(box.bin, 'google-chrome'), 0o755);
  addFake(box, 'chromium-browser');

  const launcher = startLauncher(box);
  const [window] = await waitForRecords(box, 1);
  assert.equal(window.name, 'chromium-browser');
  assert.equal(window.status, 200);
  process.kill(window.pid, 'SIGTERM');
  assert.equal((await launcher.exited).code, 0);
});

test('without a browser it ends at once', async () => {
  const box = sandbox('nothing');
  const launcher = startLauncher(box);
  const { code, at } = await launcher.exited;
  assert.equal(code, 0);
  assert.ok(at - launcher.startedAt < 2000);
  await waitForPort(PORT, false, 2000);
});

test('the default-browser fallback serves until 15 s pass without requests', async () => {
  const box = sandbox('fallback');
  addFake(box, 'xdg-open', { stay: false });
  const launcher = startLauncher(box);
  const [opener] = await waitForRecords(box, 1);
  assert.equal(opener.name, 'xdg-open');
  assert.deepEqual(opener.args, [APP_URL]);
  assert.equal(opener.status, 200);

  // A later request (the page's own assets, its worker) restarts the wait.
  await sleep(5000);
  assert.ok(running(launcher));
  const lastRequest = Date.now();
  assert.equal((await get('/app.js')).status, 200);
  const { code, at } = await launcher.exited;
  assert.equal(code, 0);
  const quiet = at - lastRequest;
  assert.ok(quiet >= 14500 && quiet < 17500, `ended ${quiet} ms after the last request`);
});

test('--no-browser serves until SIGTERM and says where; a second one finds the port busy', async () => {
  const box = sandbox('no-browser');
  addFake(box, 'microsoft-edge');
  const launcher = startLauncher(box, ['--no-browser']);
  await waitForPort(PORT);
  assert.equal((await get('/')).type, 'text/html; charset=utf-8');
  assert.equal((await get('/assets/icon.svg')).type, 'image/svg+xml');
  assert.deepEqual(await get('/downloads/setup.exe'), {
    status: 404, type: 'text/plain; charset=utf-8', body: '404 page not found\n',
  });
  assert.match(launcher.output, /http:\/\/127\.0\.0\.1:19739\//);

  const second = startLauncher(box, ['--no-browser']);
  assert.equal((await second.exited).code, 1);
  launcher.kill('SIGTERM');
  assert.equal((await launcher.exited).code, 0);
  assert.deepEqual(records(box), [], 'no window is opened');
  await waitForPort(PORT, false, 2000);
});
