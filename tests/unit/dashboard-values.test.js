import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildSample } from '../../app/seed.js';
import { countCaption, dashboardValues, dayName, latestSales, lowProducts, salesWeek } from '../../app/pages/dashboard-values.js';

const TODAY = '2026-12-17';
const YESTERDAY = '2026-12-16';

const sale = (id, date, total) => ({ id, date, customer: 'c', product: 'p', qty: 1, total, paid: 0 });
const product = (id, qty) => ({ id, nameBn: id, nameEn: id, qty });

test('the seed document on its first day gives the seed sums, three low products and three jobs', () => {
  const v = dashboardValues(buildSample(TODAY), TODAY);
  assert.equal(v.salesTotal, 33200);
  assert.equal(v.salesCount, 3);
  assert.equal(v.purchasesTotal, 70400);
  assert.equal(v.purchasesCount, 3);
  assert.equal(v.customerDue, 7000);
  assert.deepEqual(v.low.map((p) => [p.id, p.qty]), [['P008', 44], ['P007', 78], ['P006', 98]]);
  assert.equal(v.cuttingCount, 3);
});

test('the seed document seen a day later has nothing for today but the same dues and stock', () => {
  const v = dashboardValues(buildSample(YESTERDAY), TODAY);
  assert.deepEqual([v.salesTotal, v.salesCount, v.purchasesTotal, v.purchasesCount], [0, 0, 0, 0]);
  assert.equal(v.customerDue, 7000);
  assert.equal(v.low.length, 3);
});

test('a sale of yesterday stays out of today but is among the latest sales', () => {
  const db = buildSample(TODAY);
  db.sales.push(sale('S-old', YESTERDAY, 5000));
  const v = dashboardValues(db, TODAY);
  assert.equal(v.salesTotal, 33200);
  assert.equal(v.salesCount, 3);
  assert.deepEqual(latestSales(db.sales).map((s) => s.id), ['S-old', 'SO-503', 'SO-502', 'SO-501']);
});

test('the latest sales are the last five added, newest first', () => {
  const sales = ['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((id) => sale(id, TODAY, 1));
  assert.deepEqual(latestSales(sales).map((s) => s.id), ['g', 'f', 'e', 'd', 'c']);
  assert.deepEqual(latestSales([]), []);
});

test('sums read numeric text and count missing or odd amounts as zero', () => {
  const db = { ...buildSample(TODAY), sales: [sale('a', TODAY, '1200'), sale('b', TODAY, undefined), sale('c', TODAY, 'x')] };
  db.customers = [{ due: 500 }, { due: '250' }, {}];
  const v = dashboardValues(db, TODAY);
  assert.equal(v.salesTotal, 1200);
  assert.equal(v.salesCount, 3);
  assert.equal(v.customerDue, 750);
});

test('low stock is at most 100, fewest first, equal stocks in document order', () => {
  const cases = [
    { qty: [100, 101], low: ['p0'] },
    { qty: [0, -5, 100.5], low: ['p1', 'p0'] },
    { qty: [60, 20, 60, 20], low: ['p1', 'p3', 'p0', 'p2'] },
    { qty: [500, 101], low: [] },
    { qty: [90, 80, 70, 60, 50, 40], low: ['p5', 'p4', 'p3', 'p2', 'p1', 'p0'] },
  ];
  for (const { qty, low } of cases) {
    const products = qty.map((q, i) => product(`p${i}`, q));
    assert.deepEqual(lowProducts(products).map((p) => p.id), low, `stocks ${qty}`);
  }
});

test('low stock leaves the document order of products untouched', () => {
  const products = [product('a', 90), product('b', 10)];
  lowProducts(products);
  assert.deepEqual(products.map((p) => p.id), ['a', 'b']);
});

test('the count captions say how many, with Bengali digits in Bengali', () => {
  const INVOICES = ['চালান', 'invoice', 'invoices'];
  const PURCHASES = ['ক্রয়', 'purchase', 'purchases'];
  const cases = [
    [3, 'bn', INVOICES, '৩টি চালান'],
    [12, 'bn', PURCHASES, '১২টি ক্রয়'],
    [1234, 'bn', INVOICES, '১২৩৪টি চালান'],
    [0, 'en', INVOICES, '0 invoices'],
    [1, 'en', INVOICES, '1 invoice'],
    [3, 'en', PURCHASES, '3 purchases'],
  ];
  for (const [count, lang, words, expected] of cases) {
    assert.equal(countCaption(count, lang, ...words), expected);
  }
});

test('day names follow the weekday, Saturday to Friday', () => {
  const week = ['2026-12-19', '2026-12-20', '2026-12-21', '2026-12-22', '2026-12-23', '2026-12-24', '2026-12-25'];
  assert.deepEqual(week.map(dayName), ['শনি', 'রবি', 'সোম', 'মঙ্গল', 'বুধ', 'বৃহ', 'শুক্র']);
  assert.equal(dayName('2024-02-29'), 'বৃহ');
});

test('the chart holds the last seven local days, today last, scaled to the largest day', () => {
  const now = new Date(2026, 11, 17, 23, 30);
  const sales = [
    sale('a', '2026-12-17', 1000), sale('b', '2026-12-17', 1000),
    sale('c', '2026-12-14', 500), sale('d', '2026-12-11', 4000),
    sale('e', '2026-12-10', 9999), sale('f', '2026-12-18', 9999),
    sale('g', '2026-12-12', '666'),
  ];
  const week = salesWeek(sales, now);
  assert.deepEqual(week.map((d) => d.date),
    ['2026-12-11', '2026-12-12', '2026-12-13', '2026-12-14', '2026-12-15', '2026-12-16', '2026-12-17']);
  assert.deepEqual(week.map((d) => d.day), ['শুক্র', 'শনি', 'রবি', 'সোম', 'মঙ্গল', 'বুধ', 'বৃহ']);
  assert.deepEqual(week.map((d) => d.total), [4000, 666, 0, 500, 0, 0, 2000]);
  assert.deepEqual(week.map((d) => d.height), [100, 17, 0, 13, 0, 0, 50]);
});

test('a week without sales, or with only returns, draws empty bars', () => {
  const now = new Date(2026, 11, 17, 12);
  for (const sales of [[], [sale('r', '2026-12-17', -300)]]) {
    const week = salesWeek(sales, now);
    assert.equal(week.length, 7);
    assert.ok(week.every((d) => d.height === 0));
  }
});

test('the chart crosses a month and a year end', () => {
  const week = salesWeek([sale('a', '2026-12-31', 10), sale('b', '2027-01-02', 20)], new Date(2027, 0, 2, 8));
  assert.deepEqual(week.map((d) => d.date),
    ['2026-12-27', '2026-12-28', '2026-12-29', '2026-12-30', '2026-12-31', '2027-01-01', '2027-01-02']);
  assert.deepEqual(week.map((d) => d.height), [0, 0, 0, 0, 50, 0, 100]);
});
