import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, startFrom } from './support/browser.js';
import { buildSample } from '../../app/seed.js';
import { daysBefore, today } from '../../app/dates.js';
import { dayName } from '../../app/pages/dashboard-values.js';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

async function setLanguage(page, lang) {
  await page.click(`.langbtn[data-lang="${lang}"]`);
}

// What the dashboard shows, read from its markup.
function readDashboard(page) {
  return page.evaluate(() => {
    const texts = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
    const panels = document.querySelectorAll('#main .grid2 > .panel');
    return {
      title: document.querySelector('#main .pagehead h2').textContent,
      labels: texts('#main .cards .stat .label'),
      values: texts('#main .cards .stat .value'),
      captions: texts('#main .cards .stat .sub'),
      headings: texts('#main .panel > h3'),
      recent: [...panels[0].querySelectorAll('tbody tr')].map((r) => r.cells[0].textContent),
      alerts: [...panels[1].querySelectorAll('.alerts > .alert')].map((a) => ({
        name: a.querySelector('b').textContent,
        line: a.querySelector('small').textContent,
        src: a.querySelector('img').getAttribute('src'),
      })),
      notice: panels[1].querySelector('.notice')?.textContent ?? null,
      bars: [...document.querySelectorAll('#main .mini-chart > .bar')].map((b) => ({
        height: b.style.height, title: b.title, day: b.querySelector('span').textContent,
      })),
    };
  });
}

function product(id, qty, extra = {}) {
  return { id, category: 'fittings', nameBn: `পণ্য ${id}`, nameEn: `Product ${id}`, company: 'C', code: id, unit: 'পিস', qty, buy: 1, sell: 2, size: 'S', color: 'Black', image: 'assets/roller.svg', note: '', ...extra };
}

function sale(id, date, total) {
  return { id, date, customer: 'গ্রাহক', product: 'পণ্য', qty: 1, total, paid: total };
}

test('a fresh installation shows the seed day in both languages', async () => {
  const app = await openApp();
  try {
    const bn = await readDashboard(app.page);
    assert.equal(bn.title, 'ড্যাশবোর্ড');
    assert.deepEqual(bn.labels, ['আজকের বিক্রি', 'আজকের ক্রয়', 'গ্রাহক বাকি', 'কম স্টক', 'কাটিং হিসাব']);
    assert.deepEqual(bn.values, ['৳ ৩৩,২০০', '৳ ৭০,৪০০', '৳ ৭,০০০', '3', '3']);
    assert.deepEqual(bn.captions, ['৩টি চালান', '৩টি ক্রয়', 'গ্রাহক বকেয়া', 'স্টক সতর্কতা', 'চলতি কাজ']);
    assert.deepEqual(bn.headings, ['সাম্প্রতিক বিক্রি', 'কম স্টক সতর্কতা', 'বিক্রির সারাংশ']);
    assert.deepEqual(bn.recent, ['SO-503', 'SO-502', 'SO-501']);
    assert.deepEqual(bn.alerts, [
      { name: 'অ্যালুমিনিয়াম হ্যান্ডেল লক', line: 'স্টক: 44 পিস • Standard • Silver', src: 'assets/handle.svg' },
      { name: 'হেভি স্লাইডিং রোলার', line: 'স্টক: 78 পিস • Heavy • Gold', src: 'assets/roller.svg' },
      { name: 'টিন্টেড গ্লাস ৬ মিমি', line: 'স্টক: 98 বর্গফুট • 6 mm • Smoke', src: 'assets/glass-tinted.svg' },
    ]);
    assert.equal(bn.notice, null);
    const pictures = await app.page.$$eval('#main .alerts img', (imgs) => imgs.map((i) => i.complete && i.naturalWidth > 0));
    assert.deepEqual(pictures, [true, true, true]);

    await setLanguage(app.page, 'en');
    const en = await readDashboard(app.page);
    assert.deepEqual(en.labels, ["Today's Sales", "Today's Purchase", 'Customer Due', 'Low Stock', 'Cutting Jobs']);
    assert.deepEqual(en.values, ['৳ 33,200', '৳ 70,400', '৳ 7,000', '3', '3']);
    assert.deepEqual(en.captions, ['3 invoices', '3 purchases', 'গ্রাহক বকেয়া', 'স্টক সতর্কতা', 'চলতি কাজ']);
    assert.deepEqual(en.alerts.map((a) => a.name), ['Aluminium Handle Lock', 'Heavy Sliding Roller', 'Tinted Glass 6mm']);
    assert.equal(en.alerts[0].line, 'Stock: 44 পিস • Standard • Silver');
  } finally {
    await app.close();
  }
});

test('today counts only today, while the latest five sales cross days', async () => {
  const app = await openApp();
  try {
    const doc = buildSample(today());
    doc.sales.unshift(sale('S-first', today(), 100));
    doc.sales.push(sale('S-yesterday', daysBefore(1), 5000), sale('S-today', today(), 800));
    doc.purchases.push({ id: 'P-old', date: daysBefore(2), supplier: 's', product: 'p', qty: 1, total: 900 });
    await startFrom(app.page, doc);
    await setLanguage(app.page, 'en');
    const shown = await readDashboard(app.page);
    assert.deepEqual(shown.values.slice(0, 2), ['৳ 34,100', '৳ 70,400']);
    assert.deepEqual(shown.captions.slice(0, 2), ['5 invoices', '3 purchases']);
    assert.deepEqual(shown.recent, ['S-today', 'S-yesterday', 'SO-503', 'SO-502', 'SO-501']);
  } finally {
    await app.close();
  }
});

test('low stock: 100 counts and 101 does not, five smallest listed, none gives a notice', async () => {
  const app = await openApp();
  try {
    const cases = [
      { qty: [101, 100, 500], card: '1', listed: ['B'] },
      { qty: [90, 30, 100, 70, 101, 50, 10], card: '6', listed: ['G', 'B', 'F', 'D', 'A'] },
      { qty: [101, 1000], card: '0', listed: [] },
    ];
    for (const { qty, card, listed } of cases) {
      const doc = buildSample(today());
      doc.products = qty.map((q, i) => product(String.fromCharCode(65 + i), q));
      await startFrom(app.page, doc);
      const shown = await readDashboard(app.page);
      assert.equal(shown.values[3], card, `stocks ${qty}`);
      assert.deepEqual(shown.alerts.map((a) => a.name), listed.map((id) => `পণ্য ${id}`), `stocks ${qty}`);
      assert.equal(shown.notice, listed.length ? null : 'No alerts');
    }
    await setLanguage(app.page, 'en');
    assert.equal((await readDashboard(app.page)).notice, 'No alerts');
  } finally {
    await app.close();
  }
});

test('names and picture sources from the document show literally', async () => {
  const app = await openApp();
  try {
    const doc = buildSample(today());
    const name = '<img src=x onerror="window.__hit=1">&amp; "Q" \'s';
    doc.products = [product('X', 5, { nameBn: name, unit: '<u>ft</u>', image: 'x" onerror="window.__hit=1' })];
    doc.sales.push({ ...sale('<b>S</b>', today(), 1), customer: '"><script>window.__hit=1</script>' });
    await startFrom(app.page, doc);
    const shown = await readDashboard(app.page);
    assert.equal(shown.alerts[0].name, name);
    assert.equal(shown.alerts[0].line, 'স্টক: 5 <u>ft</u> • S • Black');
    assert.equal(shown.alerts[0].src, 'x" onerror="window.__hit=1');
    assert.equal(shown.recent[0], '<b>S</b>');
    assert.equal(await app.page.evaluate(() => window.__hit), undefined);
  } finally {
    await app.close();
  }
});

test('the chart follows a week of sales, today last', async () => {
  const app = await openApp();
  try {
    const days = [6, 5, 4, 3, 2, 1, 0].map((back) => daysBefore(back));
    const fresh = await readDashboard(app.page);
    assert.deepEqual(fresh.bars.map((b) => b.height), ['0%', '0%', '0%', '0%', '0%', '0%', '100%']);

    const doc = buildSample(today());
    doc.sales = [
      sale('a', days[0], 2000), sale('b', days[2], 500), sale('c', days[2], 500),
      sale('d', days[3], 4000), sale('e', days[6], 3000), sale('f', daysBefore(7), 99999),
    ];
    await startFrom(app.page, doc);
    await setLanguage(app.page, 'en');
    const week = (await readDashboard(app.page)).bars;
    assert.deepEqual(week, [
      { height: '50%', title: '৳ 2,000', day: dayName(days[0]) },
      { height: '0%', title: '৳ 0', day: dayName(days[1]) },
      { height: '25%', title: '৳ 1,000', day: dayName(days[2]) },
      { height: '100%', title: '৳ 4,000', day: dayName(days[3]) },
      { height: '0%', title: '৳ 0', day: dayName(days[4]) },
      { height: '0%', title: '৳ 0', day: dayName(days[5]) },
      { height: '75%', title: '৳ 3,000', day: dayName(days[6]) },
    ]);
    const heights = await app.page.$$eval('#main .mini-chart > .bar', (bars) => bars.map((b) => b.getBoundingClientRect().height));
    assert.ok(heights[3] > heights[6] && heights[6] > heights[0] && heights[0] > heights[2] && heights[1] === 0,
      `drawn heights ${heights}`);

    doc.sales = [];
    await startFrom(app.page, doc);
    const empty = (await readDashboard(app.page)).bars;
    assert.equal(empty.length, 7);
    assert.ok(empty.every((b) => b.height === '0%' && b.title === '৳ 0'));
  } finally {
    await app.close();
  }
});
