import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildSample } from '../../app/seed.js';
import { estimatedProfit, owing, reportValues, stockByCategory } from '../../app/pages/report-values.js';

const seed = () => buildSample('2026-12-17');

test('the seed document gives its totals, stock value and cost, and a loss of 750', () => {
  const v = reportValues(seed());
  assert.equal(v.salesTotal, 33200);
  assert.equal(v.paidTotal, 26200);
  assert.equal(v.stockValue, 486315);
  assert.equal(v.stockCost, 403935);
  assert.equal(v.profit, -750);
  assert.deepEqual(v.categories, [
    { category: 'profile', qty: 1455, value: 309050 },
    { category: 'glass', qty: 903, value: 122465 },
    { category: 'fittings', qty: 1322, value: 54800 },
  ]);
});

test('a sale is priced by the product whose Bengali or English name it carries exactly', () => {
  // P007 earns 60 a piece, P008 95; the seed's own margin is 5800 against 6550 of expenses.
  const cases = [
    ['Heavy Sliding Roller', 10, 600],
    ['হেভি স্লাইডিং রোলার', 10, 600],
    ['Aluminium Handle Lock', 2, 190],
    ['heavy sliding roller', 10, 0],
    ['Heavy Sliding Roller ', 10, 0],
    ['Heavy Roller', 10, 0],
    ['', 10, 0],
    [undefined, 10, 0],
  ];
  for (const [name, qty, margin] of cases) {
    const db = seed();
    db.sales.push({ id: 'S1', date: '2026-12-17', customer: 'c', product: name, qty, total: 9999, paid: 500 });
    const v = reportValues(db);
    assert.equal(v.profit, -750 + margin, `product ${JSON.stringify(name)}`);
    assert.equal(v.salesTotal, 33200 + 9999, 'an unmatched sale still counts in the totals');
    assert.equal(v.paidTotal, 26200 + 500);
  }
});

test('a name shared by two products prices the sale by the first of them', () => {
  const db = {
    products: [
      { nameBn: 'এক', nameEn: 'Same', buy: 10, sell: 15, qty: 1 },
      { nameBn: 'Same', nameEn: 'Two', buy: 10, sell: 100, qty: 1 },
    ],
    sales: [{ product: 'Same', qty: 2 }],
    expenses: [],
  };
  assert.equal(estimatedProfit(db), 10);
});

test('a product without a name matches no sale that lacks one', () => {
  const db = {
    products: [{ nameBn: 'নাম', buy: 1, sell: 1000, qty: 1 }],
    sales: [{ qty: 3, total: 10 }],
    expenses: [{ amount: 4 }],
  };
  assert.equal(estimatedProfit(db), -4);
});

test('quantities per category add the units as stored, feet, square feet and pieces alike', () => {
  const products = [
    { category: 'glass', unit: 'বর্গফুট', qty: 12.5, sell: 100 },
    { category: 'glass', unit: 'পিস', qty: 3, sell: 50 },
    { category: 'fittings', unit: 'ফুট', qty: '40', sell: '2' },
    { category: 'other', unit: 'পিস', qty: 999, sell: 999 },
  ];
  assert.deepEqual(stockByCategory(products), [
    { category: 'profile', qty: 0, value: 0 },
    { category: 'glass', qty: 15.5, value: 1400 },
    { category: 'fittings', qty: 40, value: 80 },
  ]);
});

test('a sale without a paid amount counts as nothing paid, not as a broken sum', () => {
  const db = seed();
  db.sales.push({ id: 'S2', product: 'x', qty: 1, total: 100 });
  assert.equal(reportValues(db).paidTotal, 26200);
});

test('only those who owe something above zero are listed, in document order', () => {
  const records = [
    { name: 'a', due: 0 }, { name: 'b', due: 300 }, { name: 'c', due: -50 },
    { name: 'd', due: '75' }, { name: 'e' }, { name: 'f', due: 0.5 },
  ];
  assert.deepEqual(owing(records).map((r) => r.name), ['b', 'd', 'f']);
  assert.deepEqual(owing(seed().customers).map((r) => r.id), ['C01', 'C03']);
  assert.deepEqual(owing(seed().suppliers).map((r) => r.id), ['S01', 'S02', 'S03']);
});
