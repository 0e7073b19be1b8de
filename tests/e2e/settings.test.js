import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startLauncher } from './support/launcher.js';
import { openApp, navigate, storedDocument, nextDialog } from './support/browser.js';

let server;
before(async () => { server = await startLauncher(); });
after(() => server.stop());

test('the settings page shows the stored details, the installer link and the data policy in either language', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    await navigate(page, 'settings');
    assert.equal(await page.locator('.pagehead h2').innerText(), 'সেটিংস');
    assert.deepEqual(await Promise.all(['#setShop', '#setPhone', '#setAddress'].map((id) => page.inputValue(id))),
      ['কোরভেল ভেলান অ্যালুমিনিয়াম', '01XXXXXXXXX', 'বাংলাদেশ']);
    assert.deepEqual(await page.locator('.field label').allInnerTexts(), ['দোকানের নাম', 'মোবাইল', 'ঠিকানা']);
    const link = page.locator('a.primary');
    assert.equal(await link.getAttribute('href'), 'downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe');
    assert.equal(await link.innerText(), '⬇ Windows App ডাউনলোড');
    assert.deepEqual(await page.locator('.notice').allInnerTexts(), [
      'ইনস্টলার চালালে Desktop/Start Menu shortcut তৈরি হবে এবং অ্যাপ আলাদা উইন্ডোতে খুলবে।',
      "🔒 All business data stays in localStorage on the user's device.",
    ]);

    await page.click('.langbtn[data-lang="en"]');
    assert.equal(await page.locator('.pagehead p').innerText(), 'Shop information, desktop app and data policy');
    assert.deepEqual(await page.locator('.field label').allInnerTexts(), ['Shop Name', 'Phone', 'Address']);
    assert.equal(await page.locator('#saveSettings').innerText(), 'Save');
    assert.equal(await page.locator('.panel h3').innerText(), 'Windows Desktop');
    assert.equal(await link.innerText(), '⬇ Download Windows App');
  } finally {
    await app.close();
  }
});

test('saving keeps the details as typed, an empty shop name included, without redrawing the page', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    await navigate(page, 'settings');
    await page.evaluate(() => { document.getElementById('setShop').dataset.drawn = 'before'; });
    await page.fill('#setShop', '');
    await page.fill('#setPhone', ' 01711-<b>&"\' ');
    await page.fill('#setAddress', 'সিলেট');
    const saved = nextDialog(app);
    await page.click('#saveSettings');
    assert.equal(await saved, 'Saved');
    assert.deepEqual(app.dialogs, ['Saved']);
    const typed = { shop: '', phone: ' 01711-<b>&"\' ', address: 'সিলেট' };
    assert.deepEqual((await storedDocument(page)).settings, typed);
    assert.equal(await page.evaluate(() => document.getElementById('setShop').dataset.drawn), 'before', 'the same inputs still stand');

    await page.reload();
    await page.waitForSelector('#nav .navbtn');
    await navigate(page, 'settings');
    assert.deepEqual(await Promise.all(['#setShop', '#setPhone', '#setAddress'].map((id) => page.inputValue(id))),
      [typed.shop, typed.phone, typed.address]);
  } finally {
    await app.close();
  }
});

test('the installer link followed in the window reaches the server\'s not-found answer', async () => {
  const app = await openApp();
  try {
    const { page } = app;
    await navigate(page, 'settings');
    const [answer] = await Promise.all([page.waitForNavigation(), page.click('a.primary')]);
    assert.equal(page.url(), 'http://127.0.0.1:19739/downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe');
    assert.equal(answer.status(), 404);
    assert.equal(await answer.text(), '404 page not found\n');
    assert.equal((await page.locator('body').innerText()).trim(), '404 page not found');
  } finally {
    await app.close();
  }
});
