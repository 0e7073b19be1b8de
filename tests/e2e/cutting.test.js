import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, navigate, startFrom, storedDocument } from './support/browser.js';

const WAITING = 'অপেক্ষমান';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

async function withCuttingPage(run) {
  const app = await openApp();
  try {
    await navigate(app.page, 'cutting');
    await run(app.page);
  } finally {
    await app.close();
  }
}

const badge = (page) => page.textContent('#nav .navbtn[data-page="cutting"] .badge');
const rowTexts = (page) => page.$$eval('#main tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

// Opens the dialog and types the given fields (by input id); the wastage
// keeps its initial value unless given.
async function typeJob(page, fields) {
  await page.click('#addCutting');
  for (const [id, value] of Object.entries(fields)) await page.fill(`#${id}`, value);
  await page.click('#cutForm button[type="submit"]');
}

const JOB = { cc: 'রহমান <গ্লাস> & "সন্স"', cj: 'থাই জানালা', cw: '48', ch: '60', cq: '2' };

test('the seed jobs show their statuses in the right chips', async () => {
  await withCuttingPage(async (page) => {
    const chips = await page.$$eval('#main tbody tr', (rows) => rows.map((r) => {
      const chip = r.querySelector('.status');
      return [r.cells[0].textContent, chip.textContent, chip.className];
    }));
    assert.deepEqual(chips, [
      ['CT-01', 'চলমান', 'status low'],
      ['CT-02', 'সম্পন্ন', 'status ok'],
      ['CT-03', WAITING, 'status low'],
    ]);
  });
});

test('the page in English keeps the fixed Bengali texts of its table and dialog', async () => {
  await withCuttingPage(async (page) => {
    await page.click('.langbtn[data-lang="en"]');
    await navigate(page, 'cutting');
    assert.deepEqual(await page.$$eval('#main th', (ths) => ths.map((th) => th.textContent)),
      ['ID', 'Date', 'Customer', 'কাজ', 'প্রস্থ', 'উচ্চতা', 'Quantity', 'ওয়েস্টেজ %', 'স্ট্যাটাস']);
    await page.click('#addCutting');
    assert.equal(await page.textContent('#modalRoot .modalhead h3'), 'নতুন কাটিং কাজ');
    assert.deepEqual(await page.$$eval('#cutForm .field', (fields) => fields.map((f) => {
      const input = f.querySelector('input');
      return [f.querySelector('label').textContent, input.id, input.type, input.required, input.value];
    })), [
      ['গ্রাহক', 'cc', 'text', true, ''],
      ['কাজ', 'cj', 'text', true, ''],
      ['প্রস্থ (ইঞ্চি)', 'cw', 'number', true, ''],
      ['উচ্চতা (ইঞ্চি)', 'ch', 'number', true, ''],
      ['পরিমাণ', 'cq', 'number', true, ''],
      ['ওয়েস্টেজ %', 'cws', 'number', false, '5'],
    ]);
    assert.equal(await page.getAttribute('#cj', 'placeholder'), 'স্লাইডিং জানালা');
    assert.equal(await page.textContent('#cutForm button[type="submit"]'), 'সেইভ');
  });
});

test('a new job is listed last as waiting, the badge follows at once, the wastage left alone is 5', async () => {
  await withCuttingPage(async (page) => {
    assert.equal(await badge(page), '3');
    await typeJob(page, JOB);
    await page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));
    assert.equal(await badge(page), '4');
    const rows = await rowTexts(page);
    assert.equal(rows.length, 4);
    assert.deepEqual(rows.at(-1).slice(2), [JOB.cc, 'থাই জানালা', '48"', '60"', '2', '5%', WAITING]);
    assert.equal(await page.getAttribute('#main tbody tr:last-child .status', 'class'), 'status low');
    const job = (await storedDocument(page)).cuttings.at(-1);
    assert.match(job.id, /^CT-\d{13}$/);
    assert.deepEqual({ ...job, id: undefined, date: undefined },
      { id: undefined, date: undefined, customer: JOB.cc, job: 'থাই জানালা', width: 48, height: 60, qty: 2, waste: 5, status: WAITING });
  });
});

test('the dialog refuses fractions and empty required fields, and stores an emptied wastage as 0', async () => {
  const cases = [
    { why: 'width 48.5', fields: { ...JOB, cw: '48.5' }, saved: false },
    { why: 'wastage 2.5', fields: { ...JOB, cws: '2.5' }, saved: false },
    { why: 'customer empty', fields: { ...JOB, cc: '' }, saved: false },
    { why: 'quantity empty', fields: { ...JOB, cq: '' }, saved: false },
    { why: 'wastage emptied, negative height', fields: { ...JOB, ch: '-60', cws: '' }, saved: { height: -60, waste: 0 } },
  ];
  await withCuttingPage(async (page) => {
    for (const { why, fields, saved } of cases) {
      const before = (await storedDocument(page))?.cuttings.length ?? 3;
      await typeJob(page, fields);
      if (saved) {
        await page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));
        const job = (await storedDocument(page)).cuttings.at(-1);
        assert.deepEqual({ height: job.height, waste: job.waste }, saved, why);
      } else {
        await page.waitForTimeout(300);
        assert.equal(await page.$eval('#cutForm', (f) => f.checkValidity()), false, why);
        await page.click('#modalRoot .close');
      }
      assert.equal((await storedDocument(page))?.cuttings.length ?? 3, before + (saved ? 1 : 0), why);
      assert.equal(await badge(page), String(before + (saved ? 1 : 0)), why);
    }
  });
});

test('a long register shows its latest jobs first; all of them on request, and still adds after unfolding', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    const jobs = Array.from({ length: 150 }, (_, i) => ({ id: `CT-${i + 1}`, date: '2026-01-02', customer: 'C', job: 'J', width: 1, height: 1, qty: 1, waste: 0, status: 'চলমান' }));
    const doc = { products: [], purchases: [], sales: [], customers: [], suppliers: [], expenses: [], cuttings: jobs, settings: { shop: 'S', phone: '', address: '' } };
    await startFrom(page, doc);
    await navigate(page, 'cutting');
    assert.equal(await badge(page), '150');
    let ids = (await rowTexts(page)).map((r) => r[0]);
    assert.deepEqual([ids.length, ids[0], ids.at(-1)], [100, 'CT-51', 'CT-150']);
    await page.click('#main [data-unfold]:last-child');
    ids = (await rowTexts(page)).map((r) => r[0]);
    assert.deepEqual([ids.length, ids[0], ids.at(-1)], [150, 'CT-1', 'CT-150']);
    await typeJob(page, JOB);
    await page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));
    assert.equal(await badge(page), '151');
    assert.equal((await rowTexts(page)).at(-1)[8], WAITING);
  } finally {
    await app.close();
  }
});
