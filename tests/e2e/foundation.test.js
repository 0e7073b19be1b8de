import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, openKillableApp, navigate, newProfileDir, startFrom, storedTexts, refuseSaves } from './support/browser.js';

const UNREADABLE_KEY = 'korvel_velan_aluminium_business_v1_unreadable';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

function badge(page) {
  return page.locator('.navbtn[data-page="cutting"] .badge').innerText();
}

async function addCuttingJob(page, customer) {
  await navigate(page, 'cutting');
  await page.click('#addCutting');
  await page.fill('#cc', customer);
  await page.fill('#cj', 'গ্লাস ডোর');
  await page.fill('#cw', '30');
  await page.fill('#ch', '80');
  await page.fill('#cq', '1');
  await page.click('#cutForm [type="submit"]');
}

test('a fresh profile shows Bengali and the seed, and stores only the language', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    assert.equal(await page.locator('.langbtn.active').getAttribute('data-lang'), 'bn');
    assert.equal(await page.locator('#navTitle').innerText(), 'মেইন মেনু');
    assert.equal(await page.locator('#nav .navbtn').count(), 12);
    assert.equal(await page.locator('#nav .navbtn.active').getAttribute('data-page'), 'dashboard');
    assert.equal(await badge(page), '3');
    assert.deepEqual(await storedTexts(page), { durable: null, mirror: null });
    assert.equal(await page.evaluate(() => localStorage.getItem('korvel_velan_aluminium_lang')), 'bn');
    assert.deepEqual(await page.evaluate(() => window.KORVEL_CONFIG), {
      desktopDownload: 'downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe',
      dataPolicy: 'All business data stays in localStorage on the user\'s device.',
    });
  } finally {
    await app.close();
  }
});

test('language and theme survive a restart, and the first draw already has the theme', async () => {
  let app = await openApp();
  try {
    await app.page.click('.langbtn[data-lang="en"]');
    await app.page.click('#themeBtn');
    assert.equal(await app.page.locator('#windowTitle').innerText(), 'Velan Aluminium — Dashboard');
    await navigate(app.page, 'sales');
    app = await app.reopen();
    await app.page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (document.querySelector('#nav .navbtn')) {
          window.lightAtFirstDraw = document.body.classList.contains('light');
          observer.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await app.page.reload();
    await app.page.waitForSelector('#nav .navbtn');
    const page = app.page;
    assert.equal(await page.evaluate(() => window.lightAtFirstDraw), true);
    assert.equal(await page.locator('.langbtn.active').getAttribute('data-lang'), 'en');
    assert.equal(await page.locator('#navTitle').innerText(), 'Main Menu');
    assert.equal(await page.locator('#nav .navbtn.active').getAttribute('data-page'), 'dashboard', 'every start shows the dashboard');
    assert.equal(await page.locator('html').getAttribute('lang'), 'bn');
    await page.click('#themeBtn');
    assert.equal(await page.evaluate(() => localStorage.getItem('korvel_velan_aluminium_theme')), 'dark');
  } finally {
    await app.close();
  }
});

test('the current page\'s button builds the page afresh', async () => {
  const app = await openApp();
  try {
    await navigate(app.page, 'products');
    await app.page.evaluate(() => document.querySelector('#main > *').setAttribute('data-old', '1'));
    await navigate(app.page, 'products');
    assert.equal(await app.page.locator('#main [data-old]').count(), 0);
  } finally {
    await app.close();
  }
});

test('Escape leaves a dialog open; its close button closes it', async () => {
  const app = await openApp();
  try {
    await navigate(app.page, 'cutting');
    await app.page.click('#addCutting');
    await app.page.keyboard.press('Escape');
    await app.page.click('.modalback', { position: { x: 5, y: 5 } });
    assert.equal(await app.page.locator('#modalRoot .modal').count(), 1);
    await app.page.click('#modalRoot .close');
    assert.equal(await app.page.locator('#modalRoot').innerHTML(), '');
  } finally {
    await app.close();
  }
});

test('names with markup characters show literally in tables, cards and inputs', async () => {
  const app = await openApp();
  try {
    const name = `<b>Tom's</b> & "Jerry" <img src=x onerror=alert(1)>`;
    await startFrom(app.page, {
      products: [{ id: 'P1', category: 'glass', nameBn: name, nameEn: name, company: name, code: '"c"', unit: 'পিস', qty: 5, buy: 1, sell: 2, size: '<5>', color: '&amp;', image: 'assets/glass-clear.svg', note: name }],
      purchases: [], sales: [{ id: '"><i>', date: '2026-01-01', customer: name, product: name, qty: 1, total: 5, paid: 1 }],
      customers: [{ id: 'C1', name, phone: '<01>', area: name, due: 5 }], suppliers: [], expenses: [], cuttings: [],
      settings: { shop: name, phone: '', address: '' },
    });
    const { page } = app;
    await navigate(page, 'products');
    assert.equal(await page.locator('.product-card h4').innerText(), name);
    assert.ok((await page.locator('#productTable tbody tr').innerText()).includes(name));
    assert.ok((await page.locator('#productTable tbody tr').innerText()).includes('&amp;'));
    await page.click('.editp');
    assert.equal(await page.inputValue('#pbn'), name);
    await page.click('#modalRoot .close');
    await navigate(page, 'sales');
    assert.ok((await page.locator('#main tbody tr').innerText()).startsWith('"><i>'));
    await navigate(page, 'customers');
    assert.ok((await page.locator('#main tbody tr').innerText()).includes(name));
    await navigate(page, 'settings');
    assert.equal(await page.inputValue('#setShop'), name);
    assert.equal(await page.locator('img[src="x"], #main td > i').count(), 0, 'no markup got through');
    assert.deepEqual(app.dialogs, []);
  } finally {
    await app.close();
  }
});

test('on narrow windows the sidebar is a drawer that a page choice closes', async () => {
  for (const width of [1000, 600]) {
    const app = await openApp({ viewport: { width, height: 700 } });
    try {
      const { page } = app;
      const sidebarLeft = () => page.locator('#sidebar').evaluate((el) => el.getBoundingClientRect().right);
      assert.ok(await page.locator('#menuBtn').isVisible(), `menu button at ${width}`);
      assert.ok(await sidebarLeft() <= 0, `hidden at ${width}`);
      await page.click('#menuBtn');
      await page.waitForFunction(() => document.getElementById('sidebar').getBoundingClientRect().left >= 0);
      await navigate(page, 'reports');
      await page.waitForFunction(() => document.getElementById('sidebar').getBoundingClientRect().right <= 0);
    } finally {
      await app.close();
    }
  }
  const wide = await openApp({ viewport: { width: 1001, height: 700 } });
  try {
    assert.equal(await wide.page.locator('#menuBtn').isVisible(), false);
    assert.ok(await wide.page.locator('#sidebar').isVisible());
  } finally {
    await wide.close();
  }
});

test('a change survives the browser being killed right after it was saved', async () => {
  const profileDir = newProfileDir();
  const first = await openKillableApp(profileDir);
  try {
    await addCuttingJob(first.page, 'বিদ্যুৎ বিভ্রাট');
    await first.page.waitForFunction(() => document.getElementById('modalRoot').innerHTML === '');
  } finally {
    await first.kill();
  }
  const app = await openApp({ profileDir });
  try {
    assert.equal(await badge(app.page), '4');
    await navigate(app.page, 'cutting');
    assert.ok((await app.page.locator('#main tbody tr').last().innerText()).includes('বিদ্যুৎ বিভ্রাট'));
  } finally {
    await app.close();
  }
});

test('a save the browser refuses changes nothing, keeps the dialog and tells the user', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    await refuseSaves(page);
    await addCuttingJob(page, 'জায়গা নেই');
    await page.waitForFunction(() => document.querySelector('#modalRoot .modal') && true);
    await page.waitForTimeout(200);
    assert.equal(app.dialogs.length, 1);
    assert.match(app.dialogs[0], /সংরক্ষণ হয়নি.*জায়গা পূর্ণ/);
    assert.equal(await page.inputValue('#cc'), 'জায়গা নেই', 'the dialog keeps what was typed');
    assert.equal(await badge(page), '3');
    await page.click('#modalRoot .close');
    await navigate(page, 'cutting');
    assert.equal(await page.locator('#main tbody tr').count(), 3, 'the document went back to the saved one');
    assert.deepEqual(await storedTexts(page), { durable: null, mirror: null });
  } finally {
    await app.close();
  }
});

test('an unreadable stored document is kept aside and the seed is used', async () => {
  const cases = ['{"products": [', '"just text"', '{"sales": {}}', '[1, 2]'];
  const app = await openApp();
  try {
    for (const text of cases) {
      await app.page.evaluate((key) => localStorage.removeItem(key), UNREADABLE_KEY);
      await startFrom(app.page, text);
      assert.equal(await badge(app.page), '3', text);
      assert.equal(await app.page.evaluate((key) => localStorage.getItem(key), UNREADABLE_KEY), text);
    }
    await addCuttingJob(app.page, 'নতুন');
    await app.page.waitForFunction(() => document.getElementById('modalRoot').innerHTML === '');
    assert.equal(await app.page.evaluate((key) => localStorage.getItem(key), UNREADABLE_KEY), cases.at(-1),
      'a later save does not touch the kept copy');
  } finally {
    await app.close();
  }
});

test('a stored document lacking members loads completed and is not written back', async () => {
  const app = await openApp();
  try {
    const text = '{"products":[],"cuttings":[{"id":"CT-9","date":"2026-01-01","customer":"x","job":"y","width":1,"height":2,"qty":1,"waste":0,"status":"সম্পন্ন"}]}';
    await startFrom(app.page, text);
    assert.equal(await badge(app.page), '1');
    await navigate(app.page, 'products');
    assert.equal(await app.page.locator('#productTable tbody tr').count(), 0);
    assert.deepEqual(await storedTexts(app.page), { durable: null, mirror: text });
  } finally {
    await app.close();
  }
});
