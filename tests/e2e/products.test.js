import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32, deflateSync } from 'node:zlib';
import { startLauncher, APP_URL } from './support/launcher.js';
import { openApp, navigate, startFrom, storedDocument } from './support/browser.js';
import { buildSample } from '../../app/seed.js';

const PICTURE_TARGET = 60 * 1024;
const SILVER_SVG = 'assets/profile-silver.svg';

const files = mkdtempSync(join(tmpdir(), 'velan-pictures-'));
let server;
before(async () => { server = await startLauncher(); });
after(async () => {
  rmSync(files, { recursive: true, force: true });
  await server.stop();
});

// A PNG file of RGBA pixels, written the long way so the test owns its bytes.
function pngFile(name, width, height, pixel) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) raw.set(pixel(x, y), y * (width * 4 + 1) + 1 + x * 4);
  }
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const head = Buffer.alloc(4);
    head.writeUInt32BE(data.length);
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(body));
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const path = join(files, name);
  writeFileSync(path, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
  return path;
}

// A photo-sized JPEG of noise, encoded by the browser, so it is large.
async function noisyJpeg(page, name, width, height) {
  const base64 = await page.evaluate(async ([w, h]) => {
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    const context = canvas.getContext('2d');
    const pixels = context.createImageData(w, h);
    let seed = 7;
    for (let i = 0; i < pixels.data.length; i += 4) {
      seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
      pixels.data[i] = seed >>> 24;
      pixels.data[i + 1] = (seed >>> 16) & 255;
      pixels.data[i + 2] = ((i >> 2) % w) * 255 / w;
      pixels.data[i + 3] = 255;
    }
    context.putImageData(pixels, 0, 0);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.92));
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, [width, height]);
  const path = join(files, name);
  writeFileSync(path, Buffer.from(base64, 'base64'));
  return path;
}

const gradient = (x, y) => [x % 256, y % 256, (x + y) % 256, 255];

async function withApp(run, doc) {
  const app = await openApp();
  try {
    if (doc) await startFrom(app.page, doc);
    await navigate(app.page, 'products');
    await run(app.page, app);
  } finally {
    await app.close();
  }
}

const seedDoc = () => buildSample('2026-01-01');
const tableIds = (page) => page.$$eval('#productTable .editp', (buttons) => buttons.map((b) => b.dataset.id));
const cardNames = (page) => page.$$eval('#main .product-card h4', (heads) => heads.map((h) => h.textContent));
const closed = (page) => page.waitForFunction(() => !document.querySelector('#modalRoot .modal'));

async function openEdit(page, id) {
  await page.click(`#productTable .editp[data-id="${id}"]`);
  await page.waitForSelector('#productForm');
}

async function saveForm(page) {
  await page.click('#productForm button[type="submit"]');
  await closed(page);
}

test('search and category keep the matching rows, the grid stays the first six', async () => {
  const cases = [
    ['silver', '', ['P001', 'P008']],
    ['SiLvEr', '', ['P001', 'P008']],
    ['FT-RB-03', '', ['P009']],
    ['vp-3-br', '', ['P002']],
    ['', 'glass', ['P004', 'P005', 'P006']],
    ['5 mm', 'glass', ['P004', 'P005']],
    ['সিলভার', '', []],
    ['silver ', '', []],
    [' silver', '', ['P001', 'P008']],
    ['2 inch ', '', ['P001']],
    ['', 'fittings', ['P007', 'P008', 'P009']],
    ['', '', ['P001', 'P002', 'P003', 'P004', 'P005', 'P006', 'P007', 'P008', 'P009']],
  ];
  await withApp(async (page) => {
    const grid = await cardNames(page);
    assert.equal(grid.length, 6);
    for (const [query, category, expected] of cases) {
      await page.selectOption('#catFilter', category);
      await page.fill('#productSearch', query);
      assert.deepEqual(await tableIds(page), expected, `${JSON.stringify(query)} in ${JSON.stringify(category)}`);
      assert.deepEqual(await cardNames(page), grid);
    }
  });
});

test('a long table is complete after drawing, and a search typed meanwhile shows only its matches', async () => {
  const doc = seedDoc();
  doc.products = Array.from({ length: 300 }, (_, i) => ({ ...doc.products[i % 9], id: `L${i}`, code: `L-${i}` }));
  const everyRow = (count) => (page) => page.waitForFunction((n) => document.querySelectorAll('#productTable tbody tr').length === n, count);
  await withApp(async (page) => {
    await page.fill('#productSearch', 'l-29');
    await everyRow(11)(page);
    await page.waitForTimeout(200);
    assert.deepEqual(await tableIds(page), ['L29', ...Array.from({ length: 10 }, (_, i) => `L${290 + i}`)]);
    await page.fill('#productSearch', '');
    await everyRow(300)(page);
    assert.deepEqual(await tableIds(page), doc.products.map((p) => p.id));
    await openEdit(page, 'L299');
    assert.equal(await page.inputValue('#pcode'), 'L-299');
  }, doc);
});

test('stock chips turn at 50 and 100, and document texts show literally everywhere', async () => {
  const doc = seedDoc();
  const odd = '<img src=x onerror="document.title=1">& "quoted" \'single\'';
  doc.products = [50, 51, 100, 101, -3].map((qty, i) => ({
    ...doc.products[0], id: `Q${i}`, qty, nameBn: `${odd} ${qty}`, note: odd, code: odd, unit: '<ft>',
  }));
  await withApp(async (page) => {
    const chips = await page.$$eval('#productTable .status', (spans) => spans.map((s) => [s.className, s.textContent]));
    assert.deepEqual(chips, [
      ['status bad', '50 <ft>'], ['status low', '51 <ft>'], ['status low', '100 <ft>'],
      ['status ok', '101 <ft>'], ['status bad', '-3 <ft>'],
    ]);
    assert.equal(await page.locator('#main img[src="x"]').count(), 0);
    assert.equal(await page.textContent('#main .product-card h4'), `${odd} 50`);
    assert.equal(await page.textContent('#productTable tbody tr td:nth-child(5)'), odd);
    await openEdit(page, 'Q0');
    assert.equal(await page.inputValue('#pbn'), `${odd} 50`);
    assert.equal(await page.inputValue('#pnote'), odd);
  }, doc);
});

test('editing keeps identifier and place, adding appends, and both clear the search and filter', async () => {
  await withApp(async (page) => {
    await page.selectOption('#catFilter', 'glass');
    await page.fill('#productSearch', 'frosted');
    await openEdit(page, 'P005');
    assert.equal(await page.textContent('#modalRoot h3'), 'এডিট');
    assert.equal(await page.inputValue('#pcat'), 'glass');
    await page.fill('#pen', 'Frosted Glass 5mm Premium ');
    await page.selectOption('#pcat', 'fittings');
    await page.fill('#psell', '');
    await saveForm(page);
    let doc = await storedDocument(page);
    assert.deepEqual(doc.products.map((p) => p.id), ['P001', 'P002', 'P003', 'P004', 'P005', 'P006', 'P007', 'P008', 'P009']);
    assert.deepEqual(doc.products[4], { ...seedDoc().products[4], nameEn: 'Frosted Glass 5mm Premium ', category: 'fittings', sell: 0 });
    assert.equal(await page.inputValue('#productSearch'), '');
    assert.equal(await page.inputValue('#catFilter'), '');
    assert.equal((await tableIds(page)).length, 9);

    await page.fill('#productSearch', 'roller');
    await page.click('#addProduct');
    assert.equal(await page.textContent('#modalRoot h3'), 'পণ্য যোগ করুন');
    assert.equal(await page.inputValue('#punit'), 'ফুট');
    assert.equal(await page.getAttribute('#imgprev', 'src'), SILVER_SVG);
    await page.fill('#pbn', 'নতুন রোলার');
    await page.fill('#pen', 'New Roller');
    await page.fill('#pqty', '12');
    await saveForm(page);
    doc = await storedDocument(page);
    const added = doc.products[9];
    assert.match(added.id, /^P\d{13}$/);
    assert.deepEqual({ ...added, id: '' }, {
      id: '', category: 'profile', nameBn: 'নতুন রোলার', nameEn: 'New Roller', company: '', code: '', unit: 'ফুট',
      qty: 12, buy: 0, sell: 0, size: '', color: '', image: SILVER_SVG, note: '',
    });
    assert.equal(await page.inputValue('#productSearch'), '');
    assert.equal((await tableIds(page)).at(-1), added.id);
    assert.equal((await cardNames(page)).length, 6);
  });
});

test('the browser refuses a fraction in the stock of a whole-number product, and −3 is saved', async () => {
  await withApp(async (page) => {
    await openEdit(page, 'P001');
    await page.fill('#pqty', '860.5');
    await page.click('#productForm button[type="submit"]');
    assert.equal(await page.$eval('#pqty', (el) => el.validity.stepMismatch), true);
    assert.equal(await page.locator('#modalRoot .modal').count(), 1);
    assert.equal(await storedDocument(page), null);
    await page.fill('#pqty', '-3');
    await saveForm(page);
    assert.equal((await storedDocument(page)).products[0].qty, -3);
    assert.equal(await page.getAttribute('#productTable tbody tr:first-child .status', 'class'), 'status bad');
  });
});

test('a product without a Bengali name opens with the add title in either language', async () => {
  const doc = seedDoc();
  doc.products[1].nameBn = '';
  await withApp(async (page) => {
    for (const [lang, addTitle, editTitle] of [['bn', 'পণ্য যোগ করুন', 'এডিট'], ['en', 'Add Product', 'Edit']]) {
      await page.click(`.langbtn[data-lang="${lang}"]`);
      await openEdit(page, 'P002');
      assert.equal(await page.textContent('#modalRoot h3'), addTitle);
      assert.equal(await page.inputValue('#pen'), 'Velan Aluminium Profile 3 inch');
      await page.click('#modalRoot .close2');
      await openEdit(page, 'P003');
      assert.equal(await page.textContent('#modalRoot h3'), editTitle);
      await page.click('#modalRoot .close');
    }
  }, doc);
});

test('delete asks first, removes only the clicked product and leaves sales and purchases as they were', async () => {
  const doc = seedDoc();
  doc.products.splice(3, 0, { ...doc.products[0], nameEn: 'Restored twin' });
  await withApp(async (page, app) => {
    await page.fill('#productSearch', 'velan');
    app.onDialog = (dialog) => dialog.dismiss();
    await page.click('#productTable .delp[data-id="P002"]');
    assert.deepEqual(app.dialogs, ['Delete product?']);
    assert.deepEqual((await storedDocument(page)).products, doc.products);

    app.onDialog = null;
    await page.click('#productTable .delp[data-id="P001"]');
    await page.waitForFunction(() => document.querySelectorAll('#productTable tbody tr').length === 9);
    const stored = await storedDocument(page);
    assert.deepEqual(stored.products.map((p) => p.nameEn).slice(0, 3),
      ['Velan Aluminium Profile 3 inch', 'Velan Aluminium Profile 4 inch', 'Restored twin']);
    assert.deepEqual(stored.sales, doc.sales);
    assert.deepEqual(stored.purchases, doc.purchases);
    assert.equal(await page.inputValue('#productSearch'), '');
    assert.deepEqual(await tableIds(page), ['P002', 'P003', 'P001', 'P004', 'P005', 'P006', 'P007', 'P008', 'P009']);
  }, doc);
});

test('a chosen PNG shows in the preview, is stored and shows after a reload; cancelling keeps the old picture', async () => {
  const small = pngFile('small.png', 40, 30, () => [200, 120, 40, 255]);
  const wide = pngFile('wide.png', 900, 300, gradient);
  await withApp(async (page, app) => {
    await openEdit(page, 'P003');
    await page.setInputFiles('#pimg', wide);
    await page.waitForFunction(() => document.getElementById('imgprev').src.startsWith('data:'));
    await page.click('#modalRoot .close2');
    await openEdit(page, 'P003');
    await page.setInputFiles('#pimg', small);
    await page.waitForFunction(() => document.getElementById('imgprev').src.startsWith('data:'));
    await page.click('#modalRoot .close');
    assert.equal(await storedDocument(page), null);
    assert.equal(await page.getAttribute('#productTable tbody tr:nth-child(3) .product-thumb', 'src'), 'assets/profile-black.svg');

    await openEdit(page, 'P003');
    await page.setInputFiles('#pimg', small);
    await page.waitForFunction(() => document.getElementById('imgprev').src.startsWith('data:'));
    const preview = await page.$eval('#imgprev', (img) => [img.naturalWidth, img.naturalHeight]);
    assert.deepEqual(preview, [40, 30]);
    await saveForm(page);
    const original = `data:image/png;base64,${readFileSync(small).toString('base64')}`;
    const kept = (await storedDocument(page)).products[2].image;
    assert.ok(kept === original, `kept whole, not ${kept.slice(0, 30)}… of ${kept.length} characters`);

    await openEdit(page, 'P001');
    await page.setInputFiles('#pimg', wide);
    await saveForm(page);
    const scaled = (await storedDocument(page)).products[0].image;
    assert.match(scaled, /^data:image\/webp;base64,/);

    await page.reload();
    await page.waitForSelector('#nav .navbtn');
    await navigate(page, 'products');
    await page.waitForFunction(() => [...document.querySelectorAll('#main img')].every((img) => img.complete));
    const shown = await page.$$eval('#main .product-card img', (imgs) => imgs.slice(0, 3).map((img) => [img.getAttribute('src'), img.naturalWidth, img.naturalHeight]));
    assert.deepEqual(shown, [[scaled, 480, 160], [seedDoc().products[1].image, 320, 320], [original, 40, 30]]);
    assert.deepEqual(app.dialogs, []);
  });
});

test('a 4000 × 3000 photo is stored scaled to 480 pixels within the target, even when saved at once', async () => {
  await withApp(async (page) => {
    const photo = await noisyJpeg(page, 'photo.jpg', 4000, 3000);
    assert.ok(statSync(photo).size > 3_000_000, `photo of ${statSync(photo).size} bytes`);
    await openEdit(page, 'P004');
    await page.setInputFiles('#pimg', photo);
    await saveForm(page);
    const stored = (await storedDocument(page)).products[3].image;
    assert.match(stored, /^data:image\/webp;base64,/);
    assert.ok(stored.length <= PICTURE_TARGET, `${stored.length} characters`);
    const size = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      return [img.naturalWidth, img.naturalHeight];
    }, stored);
    assert.deepEqual(size, [480, 360]);
  });
});

// The stored picture drawn back: its size and the alpha of its top-left and
// middle pixels.
function pictureFacts(page, src) {
  return page.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const alpha = (x, y) => context.getImageData(x, y, 1, 1).data[3];
    return { type: url.slice(5, url.indexOf(';')), size: [img.naturalWidth, img.naturalHeight], corner: alpha(0, 0), middle: alpha(img.naturalWidth >> 1, img.naturalHeight >> 1) };
  }, src);
}

test('transparency survives; without WebP a JPEG, or a PNG when transparent, is stored', async () => {
  const framed = pngFile('framed.png', 800, 600, (x, y) => {
    const inside = x > 100 && x < 700 && y > 100 && y < 500;
    return inside ? gradient(x, y) : [0, 0, 0, 0];
  });
  const opaque = pngFile('opaque.png', 800, 600, gradient);
  const cases = [
    [true, framed, { type: 'image/webp', size: [480, 360], corner: 0, middle: 255 }],
    [false, framed, { type: 'image/png', size: [480, 360], corner: 0, middle: 255 }],
    [false, opaque, { type: 'image/jpeg', size: [480, 360], corner: 255, middle: 255 }],
  ];
  for (const [webp, file, expected] of cases) {
    await withApp(async (page) => {
      if (!webp) {
        await page.addInitScript(() => {
          const toDataURL = HTMLCanvasElement.prototype.toDataURL;
          HTMLCanvasElement.prototype.toDataURL = function withoutWebp(type, quality) {
            return toDataURL.call(this, type === 'image/webp' ? 'image/png' : type, quality);
          };
        });
        await page.reload();
        await page.waitForSelector('#nav .navbtn');
        await navigate(page, 'products');
      }
      await openEdit(page, 'P007');
      await page.setInputFiles('#pimg', file);
      await saveForm(page);
      const stored = (await storedDocument(page)).products[6].image;
      assert.ok(stored.length <= PICTURE_TARGET, `${stored.length} characters`);
      assert.deepEqual(await pictureFacts(page, stored), expected, `webp offered: ${webp}`);
    });
  }
});

test('a small SVG drawing is kept whole; a bulky one is stored as a scaled picture', async () => {
  const drawing = (extra) => `<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="900" viewBox="0 0 1200 900"><rect width="1200" height="900" fill="#2a6"/><circle cx="600" cy="450" r="300" fill="#fc0"/>${extra}</svg>`;
  const small = join(files, 'small.svg');
  writeFileSync(small, drawing(''));
  const bulky = join(files, 'bulky.svg');
  writeFileSync(bulky, drawing(`<!-- ${'padding '.repeat(20000)} -->`));
  await withApp(async (page) => {
    for (const [file, expected] of [[small, `data:image/svg+xml;base64,${readFileSync(small).toString('base64')}`], [bulky, null]]) {
      await openEdit(page, 'P009');
      await page.setInputFiles('#pimg', file);
      await saveForm(page);
      const stored = (await storedDocument(page)).products[8].image;
      if (expected) assert.ok(stored === expected, `kept whole, not ${stored.slice(0, 30)}…`);
      else assert.deepEqual((await pictureFacts(page, stored)).size, [480, 360]);
    }
  });
});

test('a file that is no picture is refused in the current language and the product keeps its picture', async () => {
  const notes = join(files, 'notes.png');
  writeFileSync(notes, 'not a picture at all');
  const cases = [
    ['bn', 'এই ফাইলটি ছবি হিসেবে খোলা যায়নি। পণ্যের আগের ছবিই থাকল।'],
    ['en', 'This file could not be opened as a picture. The product keeps its picture.'],
  ];
  await withApp(async (page, app) => {
    for (const [lang, message] of cases) {
      await page.click(`.langbtn[data-lang="${lang}"]`);
      app.dialogs.length = 0;
      await openEdit(page, 'P008');
      await page.setInputFiles('#pimg', notes);
      await page.waitForFunction(() => document.getElementById('pimg').files.length === 0);
      assert.deepEqual(app.dialogs, [message]);
      assert.equal(await page.getAttribute('#imgprev', 'src'), 'assets/handle.svg');
      await saveForm(page);
      assert.equal((await storedDocument(page)).products[7].image, 'assets/handle.svg');
    }
  });
});

test('every seed product shows a picture of its own, served as image/svg+xml', async () => {
  const images = seedDoc().products.map((p) => p.image);
  assert.equal(new Set(images).size, 9);
  for (const image of images) {
    const response = await fetch(APP_URL + image);
    assert.equal(response.status, 200, image);
    assert.match(response.headers.get('content-type'), /^image\/svg\+xml/, image);
  }
  await withApp(async (page) => {
    await page.waitForFunction(() => [...document.querySelectorAll('#main img')].every((img) => img.complete));
    const thumbs = await page.$$eval('#productTable .product-thumb', (imgs) => imgs.map((img) => [img.getAttribute('src'), img.naturalWidth > 0]));
    assert.deepEqual(thumbs, images.map((image) => [image, true]));
  });
});
