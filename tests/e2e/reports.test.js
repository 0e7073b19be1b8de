import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, navigate, startFrom } from './support/browser.js';
import { buildSample } from '../../app/seed.js';
import { today } from '../../app/dates.js';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

function readReports(page) {
  return page.evaluate(() => {
    const texts = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
    return {
      head: texts('#main .pagehead h2, #main .pagehead p'),
      cards: [...document.querySelectorAll('#main .cards .stat')].map((s) =>
        [s.querySelector('.label').textContent, s.querySelector('.value').textContent, s.querySelector('.sub').textContent]),
      heading: document.querySelector('#main > .panel > h3').textContent,
      rows: [...document.querySelectorAll('#main > .panel > .alert')].map((r) => [...r.children].map((c) => c.textContent)),
    };
  });
}

function readDues(page) {
  return page.evaluate(() => [...document.querySelectorAll('#main .grid2 > .panel')].map((p) => ({
    heading: p.querySelector('h3').textContent,
    rows: [...p.querySelectorAll(':scope > .alert')].map((r) => [r.querySelector('b').textContent, r.lastElementChild.textContent]),
    other: p.children.length - 1 - p.querySelectorAll(':scope > .alert').length,
  })));
}

test('the reports of the seed document, in both languages', async () => {
  const app = await openApp();
  try {
    await navigate(app.page, 'reports');
    const bn = await readReports(app.page);
    assert.deepEqual(bn.head, ['রিপোর্ট', 'বিক্রি, স্টক ও লাভের সারাংশ']);
    assert.deepEqual(bn.cards, [
      ['বিক্রির সারাংশ', '৳ ৩৩,২০০', ''],
      ['পরিশোধ', '৳ ২৬,২০০', ''],
      ['স্টক মূল্য', '৳ ৪,৮৬,৩১৫', ''],
      ['স্টক ক্রয়মূল্য', '৳ ৪,০৩,৯৩৫', ''],
      ['আনুমানিক লাভ', '৳ -৭৫০', ''],
    ]);
    assert.equal(bn.heading, 'ক্যাটাগরি অনুযায়ী স্টক');
    assert.deepEqual(bn.rows, [
      ['অ্যালুমিনিয়াম প্রোফাইল', '1455 ইউনিট • ৳ ৩,০৯,০৫০'],
      ['গ্লাস', '903 ইউনিট • ৳ ১,২২,৪৬৫'],
      ['ফিটিংস/এক্সেসরিজ', '1322 ইউনিট • ৳ ৫৪,৮০০'],
    ]);

    await app.page.click('.langbtn[data-lang="en"]');
    const en = await readReports(app.page);
    assert.deepEqual(en.head, ['Reports', 'Sales, stock and profit summary']);
    assert.deepEqual(en.cards.map((c) => c[0]), ['Sales Summary', 'Paid', 'Inventory Value', 'স্টক ক্রয়মূল্য', 'Estimated Profit']);
    assert.deepEqual(en.cards.map((c) => c[1]), ['৳ 33,200', '৳ 26,200', '৳ 486,315', '৳ 403,935', '৳ -750']);
    assert.equal(en.heading, 'ক্যাটাগরি অনুযায়ী স্টক');
    assert.deepEqual(en.rows.map((r) => r[0]), ['Aluminium Profile', 'Glass', 'Fittings / Accessories']);
    assert.equal(en.rows[0][1], '1455 ইউনিট • ৳ 309,050');
  } finally {
    await app.close();
  }
});

test('sales are priced by the exact product name; unknown names count only in the totals', async () => {
  const app = await openApp();
  try {
    const doc = buildSample(today());
    const sale = (id, product, qty, total, paid) => ({ id, date: '2025-01-05', customer: 'c', product, qty, total, paid });
    doc.sales.push(
      sale('S1', 'Heavy Sliding Roller', 10, 2500, 2500),
      sale('S2', 'heavy sliding roller', 10, 2500, 1000),
      sale('S3', 'হেভি স্লাইডিং রোলর', 10, 2500, 0),
    );
    doc.products.push({ ...doc.products[0], id: 'P010', category: 'glass', unit: 'পিস', qty: 2.5, sell: 10 });
    await startFrom(app.page, doc);
    await navigate(app.page, 'reports');
    await app.page.click('.langbtn[data-lang="en"]');
    const shown = await readReports(app.page);
    // Only S1 matches (60 a piece); the added product's stock is worth 25.
    assert.deepEqual(shown.cards.map((c) => c[1]), ['৳ 40,700', '৳ 29,700', '৳ 486,340', '৳ 404,305', '৳ -150']);
    assert.deepEqual(shown.rows.map((r) => r[1]), ['1455 ইউনিট • ৳ 309,050', '905.5 ইউনিট • ৳ 122,490', '1322 ইউনিট • ৳ 54,800']);
  } finally {
    await app.close();
  }
});

test('the dues page lists only those owing above zero, in document order', async () => {
  const app = await openApp();
  try {
    await navigate(app.page, 'dues');
    const seed = await readDues(app.page);
    assert.deepEqual(await app.page.$$eval('#main .pagehead h2, #main .pagehead p', (e) => e.map((x) => x.textContent)),
      ['বাকি হিসাব', 'গ্রাহক বাকি ও সরবরাহকারী পাওনা']);
    assert.deepEqual(seed, [
      { heading: 'গ্রাহক', rows: [['মেসার্স কেলভর অ্যালুমিনিয়াম', '৳ ৬,০০০'], ['মডার্ন ডোর এন্ড উইন্ডো', '৳ ১,০০০']], other: 0 },
      { heading: 'সরবরাহকারী', rows: [['মেট্রো অ্যালুমিনিয়াম সাপ্লাই', '৳ ২২,০০০'], ['গ্লাস হাউস ডিস্ট্রিবিউশন', '৳ ১২,৫০০'], ['স্টার হার্ডওয়্যার', '৳ ৭,৬০০']], other: 0 },
    ]);

    const doc = buildSample(today());
    doc.customers = [
      { id: 'C1', name: 'Zero', due: 0 }, { id: 'C2', name: '<i>Late</i> & "Co"', due: 250.5 },
      { id: 'C3', name: 'Credit', due: -400 }, { id: 'C4', name: 'Early', due: 1200 },
    ];
    doc.suppliers = [{ id: 'S1', name: 'Paid off', due: 0 }, { id: 'S2', name: 'Owed us', due: -10 }];
    await startFrom(app.page, doc);
    await navigate(app.page, 'dues');
    await app.page.click('.langbtn[data-lang="en"]');
    assert.deepEqual(await readDues(app.page), [
      { heading: 'Customers', rows: [['<i>Late</i> & "Co"', '৳ 250.5'], ['Early', '৳ 1,200']], other: 0 },
      { heading: 'Suppliers', rows: [], other: 0 },
    ]);
    const figureAtRightEnd = await app.page.$eval('#main .grid2 > .panel > .alert', (row) =>
      Math.abs(row.lastElementChild.getBoundingClientRect().right - (row.getBoundingClientRect().right - 10)) <= 1);
    assert.ok(figureAtRightEnd, 'the due stands at the right end of its row');
  } finally {
    await app.close();
  }
});
