import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startLauncher } from './support/launcher.js';
import { DBKEY, openApp, navigate, startFrom, storedTexts, refuseSaves, nextDialog } from './support/browser.js';

const RESTORED = 'Backup restored';
const INVALID = 'Invalid backup file';
const PICTURE = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

let server;
let folder;
before(async () => {
  server = await startLauncher();
  folder = mkdtempSync(join(tmpdir(), 'velan-backup-'));
});
after(async () => {
  await server.stop();
  rmSync(folder, { recursive: true, force: true });
});

function cuttingJob(n) {
  return { id: `CT-${n}`, date: '2024-03-05', customer: `গ্রাহক ${n}`, job: 'গ্লাস ডোর', width: 30, height: 80, qty: 1, waste: 5, status: 'চলমান' };
}

// A small document of its own, with a chosen number of cutting jobs.
function shopDocument(cuttings, shop = 'Backup Test Shop') {
  return {
    products: [{ id: 'P1', category: 'glass', nameBn: 'গ্লাস <&>', nameEn: 'Glass "A"', company: 'C', code: 'G1', unit: 'পিস', qty: 3, buy: 10, sell: 12.5, size: '5 mm', color: 'Clear', image: PICTURE, note: '' }],
    purchases: [{ id: 'P2', date: '2024-03-05', supplier: 'S', product: 'গ্লাস <&>', qty: 1, total: 10 }],
    sales: [{ id: 'S3', date: '2024-03-05', customer: 'C', product: 'গ্লাস <&>', qty: 1, total: 12.5, paid: 2 }],
    customers: [{ id: 'C4', name: 'C', phone: '01711-000000', area: 'A', due: 10.5 }],
    suppliers: [{ id: 'S5', name: 'S', phone: '01811-000000', due: 0 }],
    expenses: [{ id: 'E6', date: '2024-03-05', category: 'দোকান', note: 'n', amount: 7 }],
    cuttings: Array.from({ length: cuttings }, (_, i) => cuttingJob(i + 1)),
    settings: { shop, phone: '01XXXXXXXXX', address: 'বাংলাদেশ' },
  };
}

// Chooses a file for the restore and returns the alert it brings.
async function restore(app, file) {
  const dialog = nextDialog(app);
  await app.page.setInputFiles('#restoreFile', file);
  return dialog;
}

function badge(page) {
  return page.locator('.navbtn[data-page="cutting"] .badge').innerText();
}

async function takeBackup(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#backupBtn')]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
}

test('a backup carries the local date and restores at once to an equal document, pictures included', async () => {
  const zone = process.env.TZ;
  process.env.TZ = 'Pacific/Kiritimati';
  const original = shopDocument(2);
  let app = await openApp();
  let other;
  try {
    await app.context.clock.setFixedTime(new Date('2024-03-05T20:00:00Z'));
    await startFrom(app.page, original);
    await navigate(app.page, 'backup');
    const { name, text } = await takeBackup(app.page);
    assert.equal(name, 'Korvel-Velan-Aluminium-Backup-2024-03-06.json', 'the local date, fourteen hours ahead of UTC');
    assert.equal(text, JSON.stringify(original, null, 2));
    const file = join(folder, name);
    writeFileSync(file, text);

    other = await openApp();
    await navigate(other.page, 'backup');
    assert.equal(await restore(other, file), RESTORED);
    const { durable, mirror } = await storedTexts(other.page);
    assert.deepEqual(JSON.parse(durable), original);
    assert.equal(mirror, durable);
    assert.equal(await badge(other.page), '2');
  } finally {
    process.env.TZ = zone;
    if (zone === undefined) delete process.env.TZ;
    await app.close();
    if (other) await other.close();
  }
});

test('a restore redraws the badge at once, and the same file can be chosen again', async () => {
  const app = await openApp();
  try {
    const file = join(folder, 'five-jobs.json');
    writeFileSync(file, JSON.stringify(shopDocument(5), null, 2));
    await navigate(app.page, 'backup');
    assert.equal(await badge(app.page), '3');
    assert.equal(await restore(app, file), RESTORED);
    assert.equal(await badge(app.page), '5');
    assert.equal(await app.page.locator('#nav .navbtn.active').getAttribute('data-page'), 'backup');
    assert.equal(await app.page.locator('#restoreFile').evaluate((input) => input.files.length), 0, 'a fresh chooser');

    // Once the first restore's mirror is written, take it away: the second restore writes it again.
    await storedTexts(app.page);
    await app.page.evaluate((key) => localStorage.removeItem(key), DBKEY);
    assert.equal(await restore(app, file), RESTORED);
    assert.equal((await storedTexts(app.page)).mirror, JSON.stringify(shopDocument(5)));
  } finally {
    await app.close();
  }
});

test('a refused file changes neither the document, nor storage, nor the page', async () => {
  const binary = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0xff, 0xfe, 0x7b, 0x22]);
  const withoutSales = shopDocument(1);
  delete withoutSales.sales;
  const textQty = shopDocument(1);
  textQty.products[0].qty = '3';
  const json = (value) => Buffer.from(JSON.stringify(value));
  const cases = [
    ['not JSON', Buffer.from('products: none')],
    ['an empty object', json({})],
    ['an array', json([shopDocument(1)])],
    ['a document missing sales', json(withoutSales)],
    ['products not an array', json({ ...shopDocument(1), products: { P1: {} } })],
    ['a record with a text qty', json(textQty)],
    ['a binary file', binary],
    ['an empty file', Buffer.alloc(0)],
  ];
  const app = await openApp();
  try {
    const earlier = join(folder, 'four-jobs.json');
    writeFileSync(earlier, JSON.stringify(shopDocument(4)));
    await navigate(app.page, 'backup');
    assert.equal(await restore(app, earlier), RESTORED);
    const stored = await storedTexts(app.page);
    const screen = () => app.page.evaluate(() => [document.getElementById('nav').innerHTML, document.getElementById('main').innerHTML]);
    const shown = await screen();

    for (const [what, buffer] of cases) {
      const dialog = await restore(app, { name: `${what}.json`, mimeType: 'application/json', buffer });
      assert.equal(dialog, INVALID, what);
      assert.deepEqual(await storedTexts(app.page), stored, `${what}: storage`);
      assert.deepEqual(await screen(), shown, `${what}: page`);
    }
    await navigate(app.page, 'settings');
    assert.equal(await app.page.inputValue('#setShop'), 'Backup Test Shop', 'the document in memory is the earlier one');
    assert.equal(await badge(app.page), '4');
  } finally {
    await app.close();
  }
});

test('a restore the browser refuses to save is not announced and leaves the earlier document', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    await refuseSaves(page);
    const file = join(folder, 'unsaved.json');
    writeFileSync(file, JSON.stringify(shopDocument(9)));
    await navigate(page, 'backup');
    const dialog = await restore(app, file);
    assert.notEqual(dialog, RESTORED);
    assert.match(dialog, /সংরক্ষণ হয়নি/);
    await page.waitForTimeout(200);
    assert.equal(app.dialogs.length, 1);
    assert.equal(await badge(page), '3');
    await navigate(page, 'settings');
    assert.equal(await page.inputValue('#setShop'), 'কোরভেল ভেলান অ্যালুমিনিয়াম');
  } finally {
    await app.close();
  }
});

test('a chosen file that can no longer be read is refused', async () => {
  const app = await openApp();
  try {
    const file = join(folder, 'changed-after-choosing.json');
    writeFileSync(file, JSON.stringify(shopDocument(6)));
    await navigate(app.page, 'backup');
    // A second chooser holds the file without starting a restore; once the
    // file changes on disk the browser refuses to read the chosen snapshot.
    await app.page.evaluate(() => {
      const spare = document.createElement('input');
      spare.type = 'file';
      spare.id = 'spareChooser';
      document.body.append(spare);
    });
    await app.page.setInputFiles('#spareChooser', file);
    writeFileSync(file, JSON.stringify(shopDocument(7)));
    utimesSync(file, new Date(), new Date(Date.now() + 60000));
    const dialog = nextDialog(app);
    await app.page.evaluate(() => {
      const chooser = document.getElementById('restoreFile');
      const moved = new DataTransfer();
      moved.items.add(document.getElementById('spareChooser').files[0]);
      chooser.files = moved.files;
      chooser.dispatchEvent(new Event('change'));
    });
    assert.equal(await dialog, INVALID);
    assert.equal(await badge(app.page), '3');
    assert.deepEqual(await storedTexts(app.page), { durable: null, mirror: null });
  } finally {
    await app.close();
  }
});

test('a backup of 20 MB restores and is there at the next start', async () => {
  const big = shopDocument(8, 'Big Shop');
  const filler = 'x'.repeat(1000);
  big.expenses = Array.from({ length: 20000 }, (_, i) => ({ id: `E${i}`, date: '2024-03-05', category: 'দোকান', note: filler, amount: i }));
  const file = join(folder, 'big.json');
  writeFileSync(file, JSON.stringify(big, null, 2));
  assert.ok(readFileSync(file).length > 20e6);
  const app = await openApp();
  try {
    await navigate(app.page, 'backup');
    assert.equal(await restore(app, file), RESTORED);
    assert.equal(await badge(app.page), '8');
    await app.page.reload();
    await app.page.waitForSelector('#nav .navbtn');
    assert.equal(await badge(app.page), '8');
    await navigate(app.page, 'settings');
    assert.equal(await app.page.inputValue('#setShop'), 'Big Shop');
  } finally {
    await app.close();
  }
});
