import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, navigate, startFrom, storedDocument } from './support/browser.js';

const P001_BN = 'ভেলান অ্যালুমিনিয়াম প্রোফাইল ২ ইঞ্চি';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

async function withApp(run) {
  const app = await openApp();
  try {
    await run(app.page, app);
  } finally {
    await app.close();
  }
}

const localToday = (page) => page.evaluate(() => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
});

const rowTexts = (page) => page.$$eval('#main tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

// Opens the add form of the page shown, types the values and saves; resolves
// once the dialog has closed.
async function addThroughForm(page, values) {
  await page.click('#main [data-addsimple]');
  for (const [key, value] of Object.entries(values)) await page.fill(`#f_${key}`, value);
  await page.click('#simpleForm button[type="submit"]');
  await page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));
}

test('each page adds a record with its collection\'s identifier letter, today\'s local date and typed values shown literally', async () => {
  const cases = [
    { page: 'sales', collection: 'sales', prefix: 'S', values: { customer: 'নিউ গ্লাস কর্নার', product: P001_BN, qty: '10', total: '1750', paid: '0' } },
    { page: 'purchase', collection: 'purchases', prefix: 'P', values: { supplier: 'স্টার হার্ডওয়্যার', product: 'Roller', qty: '-4', total: '800' } },
    { page: 'customers', collection: 'customers', prefix: 'C', values: { name: '<i>Rahim</i> & "Sons"', phone: '01711-123456', area: 'Sylhet', due: '0' } },
    { page: 'suppliers', collection: 'suppliers', prefix: 'S', values: { name: 'Metro <Supply>', phone: '01811-654321', due: '2500' } },
    { page: 'expenses', collection: 'expenses', prefix: 'E', values: { category: 'পরিবহন', note: 'ভ্যান ভাড়া', amount: '450' } },
  ];
  await withApp(async (page) => {
    const date = await localToday(page);
    for (const { page: id, collection, prefix, values } of cases) {
      await navigate(page, id);
      const before = (await rowTexts(page)).length;
      await addThroughForm(page, values);
      const rows = await rowTexts(page);
      assert.equal(rows.length, before + 1, id);
      const added = (await storedDocument(page))[collection].at(-1);
      assert.match(added.id, new RegExp(`^${prefix}\\d{13}$`), id);
      assert.equal(added.date, date, id);
      for (const [key, value] of Object.entries(values)) {
        assert.equal(added[key], typeof added[key] === 'number' ? Number(value) : value, `${id} ${key}`);
      }
      const textOfLast = rows.at(-1).join('|');
      for (const text of Object.values(values).filter((v) => Number.isNaN(Number(v)))) {
        assert.ok(textOfLast.includes(text), `${id}: ${text} in ${textOfLast}`);
      }
    }
  });
});

test('a sale records only itself: paid above total is a negative "ok" due, stock and dues stay', async () => {
  await withApp(async (page) => {
    await navigate(page, 'sales');
    await addThroughForm(page, { customer: 'মেসার্স কেলভর অ্যালুমিনিয়াম', product: P001_BN, qty: '10', total: '1000', paid: '1500' });
    const chip = page.locator('#main tbody tr').last().locator('td').last().locator('.status');
    assert.equal(await chip.getAttribute('class'), 'status ok');
    assert.equal(await chip.textContent(), '৳ -৫০০');
    const doc = await storedDocument(page);
    assert.equal(doc.products.find((p) => p.id === 'P001').qty, 860);
    assert.equal(doc.customers.find((c) => c.name === 'মেসার্স কেলভর অ্যালুমিনিয়াম').due, 6000);
    assert.equal(doc.sales.length, 4);
  });
});

test('the add form refuses an empty field and a fraction, and lets negatives through', async () => {
  const cases = [
    { values: { customer: 'A', product: 'B', qty: '1', total: '5' }, saved: false, why: 'paid left empty' },
    { values: { customer: '', product: 'B', qty: '1', total: '5', paid: '0' }, saved: false, why: 'customer left empty' },
    { values: { customer: 'A', product: 'B', qty: '1.5', total: '5', paid: '0' }, saved: false, why: 'fractional quantity' },
    { values: { customer: 'A', product: 'B', qty: '-2', total: '-5', paid: '0' }, saved: true, why: 'negative numbers' },
  ];
  await withApp(async (page) => {
    await navigate(page, 'sales');
    for (const { values, saved, why } of cases) {
      const before = (await storedDocument(page))?.sales.length ?? 3;
      await page.click('#main [data-addsimple="sales"]');
      for (const [key, value] of Object.entries(values)) await page.fill(`#f_${key}`, value);
      await page.click('#simpleForm button[type="submit"]');
      if (saved) {
        await page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));
      } else {
        await page.waitForTimeout(300);
        assert.equal(await page.$eval('#simpleForm', (f) => f.checkValidity()), false, why);
        await page.click('#modalRoot .close');
      }
      assert.equal((await storedDocument(page))?.sales.length ?? 3, before + (saved ? 1 : 0), why);
    }
  });
});

test('party pages: customers show area then due, suppliers the due twice', async () => {
  await withApp(async (page) => {
    await navigate(page, 'customers');
    assert.deepEqual((await rowTexts(page))[0].slice(3), ['মৌলভীবাজার', '৳ ৬,০০০']);
    assert.equal(await page.textContent('#main tbody tr td:nth-child(2) b'), 'মেসার্স কেলভর অ্যালুমিনিয়াম');
    await navigate(page, 'suppliers');
    assert.deepEqual((await rowTexts(page)).map((r) => r.slice(3)),
      [['৳ ২২,০০০', '৳ ২২,০০০'], ['৳ ১২,৫০০', '৳ ১২,৫০০'], ['৳ ৭,৬০০', '৳ ৭,৬০০']]);
  });
});

test('expense amounts are money, purchase quantities as stored, in both languages', async () => {
  await withApp(async (page) => {
    for (const [lang, amount, total] of [['bn', '৳ ৩,২০০', '৳ ৪৪,৪০০'], ['en', '৳ 3,200', '৳ 44,400']]) {
      await page.click(`.langbtn[data-lang="${lang}"]`);
      await navigate(page, 'expenses');
      assert.equal((await rowTexts(page))[0].at(-1), amount);
      await navigate(page, 'purchase');
      assert.deepEqual((await rowTexts(page))[0].slice(3), ['300', total]);
    }
    assert.deepEqual(await page.$$eval('#main th', (ths) => ths.map((th) => th.textContent)), ['Date', 'Supplier', 'Product', 'Quantity', 'Total']);
  });
});

// A small shop whose sales run SO-1 … SO-<count>, oldest first.
function shopWithSales(count) {
  return {
    products: [], purchases: [], customers: [], suppliers: [], expenses: [], cuttings: [],
    sales: Array.from({ length: count }, (_, i) => ({ id: `SO-${i + 1}`, date: '2026-01-02', customer: 'C', product: 'P', qty: 1, total: 10, paid: 10 })),
    settings: { shop: 'Shop', phone: '', address: '' },
  };
}

test('a long list draws its latest rows first, in document order, and every older one on request', async () => {
  await withApp(async (page) => {
    await startFrom(page, shopWithSales(250));
    await page.click('.langbtn[data-lang="en"]');
    await navigate(page, 'sales');
    const ids = async () => (await rowTexts(page)).map((r) => r[0]);
    const steps = [
      [null, 100, 'SO-151'],
      ['#main [data-unfold]:text("Show 100 earlier")', 200, 'SO-51'],
      ['#main [data-unfold]:text("Show all")', 250, 'SO-1'],
    ];
    for (const [button, count, first] of steps) {
      if (button) await page.click(button);
      const shown = await ids();
      assert.equal(shown.length, count);
      assert.equal(shown[0], first);
      assert.equal(shown.at(-1), 'SO-250');
    }
    assert.equal(await page.$('#main [data-unfold]'), null);

    await navigate(page, 'sales');
    assert.match(await page.textContent('#main .panel .toolbar'), /Showing the latest 100 of 250/);
    await addThroughForm(page, { customer: 'New', product: 'P', qty: '1', total: '10', paid: '10' });
    const shown = await ids();
    assert.equal(shown.length, 100);
    assert.match(shown.at(-1), /^S\d{13}$/);
    assert.match(await page.textContent('#main .panel .toolbar'), /Showing the latest 100 of 251/);
  });
});
