import { test } from 'node:test';
import assert from 'node:assert/strict';
import { filterProducts, searchText } from '../../app/pages/product-filter.js';
import { categoryKey, newProduct, productFromFields, putProduct, removeProduct, stockKind } from '../../app/pages/product-records.js';

const PRODUCTS = [
  { id: 'P001', category: 'profile', nameBn: 'প্রোফাইল ২ ইঞ্চি', nameEn: 'Profile 2 inch', company: 'Velan Premium', code: 'VP-2-SL', size: '2 inch', color: 'Silver' },
  { id: 'P004', category: 'glass', nameBn: 'ক্লিয়ার গ্লাস', nameEn: 'Clear Glass 5mm', company: 'Brevan Glass', code: 'GL-CLR-5', size: '5 mm', color: 'Clear' },
  { id: 'P005', category: 'glass', nameBn: 'ফ্রস্টেড গ্লাস', nameEn: 'Frosted Glass 5mm', company: 'PHP Glass', code: 'GL-FR-5', size: '5 mm', color: 'Frosted' },
  { id: 'P008', category: 'fittings', nameBn: 'হ্যান্ডেল লক', nameEn: 'Handle Lock', company: 'Star Lock', code: 'FT-HL-07', size: 'Standard', color: 'Silver' },
];
const ids = (list) => list.map((p) => p.id);

test('the search matches names, maker, code, size and finish in any case, within a category', () => {
  const cases = [
    ['silver', '', ['P001', 'P008']],
    ['SILVER', '', ['P001', 'P008']],
    ['gl-clr-5', '', ['P004']],
    ['গ্লাস', '', ['P004', 'P005']],
    ['php', '', ['P005']],
    ['', 'glass', ['P004', 'P005']],
    ['silver', 'fittings', ['P008']],
    ['5 mm', '', ['P004', 'P005']],
    ['mm clear', '', ['P004']],
    ['5mm frosted', '', []],
    ['', '', ['P001', 'P004', 'P005', 'P008']],
  ];
  for (const [query, category, expected] of cases) {
    assert.deepEqual(ids(filterProducts(PRODUCTS, query, category)), expected, `${JSON.stringify(query)} in ${JSON.stringify(category)}`);
  }
});

test('the search takes the query as typed, spaces included, and joins the fields with one space', () => {
  assert.deepEqual(ids(filterProducts(PRODUCTS, ' silver', '')), ['P001', 'P008']);
  assert.deepEqual(ids(filterProducts(PRODUCTS, 'silver ', '')), []);
  assert.deepEqual(ids(filterProducts(PRODUCTS, 'standard silver', '')), ['P008']);
  assert.equal(searchText({ nameEn: 'A', code: 'X' }), ' a  x  ');
});

test('the stock chip turns at 50 and 100', () => {
  const cases = [[-3, 'bad'], [0, 'bad'], [50, 'bad'], [50.5, 'low'], [51, 'low'], [100, 'low'], [101, 'ok'], [1200, 'ok']];
  for (const [qty, kind] of cases) assert.equal(stockKind(qty), kind, `qty ${qty}`);
});

test('only the three categories have labels of their own', () => {
  assert.deepEqual(['profile', 'glass', 'fittings', 'constructor', 'doors', ''].map(categoryKey),
    ['profile', 'glass', 'fittings', null, null, null]);
});

test('the dialog saves texts as typed and numbers from their fields, keeping the rest of the record', () => {
  const base = { ...newProduct('P17'), extra: 'kept' };
  const fields = {
    nameBn: ' নতুন ', nameEn: 'New ', category: 'glass', company: 'C', code: 'K-1', unit: 'পিস',
    qty: '-3', buy: '', sell: '12.5', size: '6 mm', color: 'Blue', note: '<b>',
  };
  assert.deepEqual(productFromFields(base, fields, 'data:image/webp;base64,AA'), {
    id: 'P17', category: 'glass', nameBn: ' নতুন ', nameEn: 'New ', company: 'C', code: 'K-1', unit: 'পিস',
    qty: -3, buy: 0, sell: 12.5, size: '6 mm', color: 'Blue', image: 'data:image/webp;base64,AA', note: '<b>', extra: 'kept',
  });
  assert.deepEqual(Object.keys(newProduct('P1')),
    ['id', 'category', 'nameBn', 'nameEn', 'company', 'code', 'unit', 'qty', 'buy', 'sell', 'size', 'color', 'image', 'note']);
});

test('a saved product takes the place of the first with its identifier, or is appended', () => {
  const db = { products: [{ id: 'A', n: 1 }, { id: 'B', n: 2 }, { id: 'A', n: 3 }] };
  putProduct(db, { id: 'A', n: 9 });
  assert.deepEqual(db.products, [{ id: 'A', n: 9 }, { id: 'B', n: 2 }, { id: 'A', n: 3 }]);
  putProduct(db, { id: 'C', n: 4 });
  assert.deepEqual(db.products.map((p) => p.n), [9, 2, 3, 4]);
});

test('delete removes only the first product with the identifier', () => {
  const db = { products: [{ id: 'B', n: 1 }, { id: 'A', n: 2 }, { id: 'A', n: 3 }] };
  removeProduct(db, 'A');
  assert.deepEqual(db.products, [{ id: 'B', n: 1 }, { id: 'A', n: 3 }]);
  removeProduct(db, 'Z');
  assert.deepEqual(db.products, [{ id: 'B', n: 1 }, { id: 'A', n: 3 }]);
});
