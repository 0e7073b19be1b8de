import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readStoredText, COLLECTIONS } from '../../app/document.js';
import { buildSample } from '../../app/seed.js';
import { newId } from '../../app/ids.js';
import { today } from '../../app/dates.js';

const SAMPLE = buildSample('2026-12-17');

test('stored texts that mean "nothing stored" start from the seed', () => {
  for (const text of [null, 'null', 'false', '0', '""']) {
    assert.deepEqual(readStoredText(text, SAMPLE), {}, String(text));
  }
});

test('stored texts that cannot be the document are refused with a reason', () => {
  const cases = ['{not json', '[]', '42', '"text"', 'true', '{"sales":{}}', '{"products":[1,2]}',
    '{"cuttings":[null]}', '{"settings":[]}', '{"settings":"shop"}'];
  for (const text of cases) {
    const { doc, problem } = readStoredText(text, SAMPLE);
    assert.equal(doc, undefined, text);
    assert.ok(problem, text);
  }
});

test('a document that only lacks members is completed, not refused', () => {
  const { doc } = readStoredText('{"products":[],"sales":[{"id":"S1"}],"settings":{"shop":"X"},"extra":1}', SAMPLE);
  assert.deepEqual(Object.keys(doc), [...COLLECTIONS, 'settings', 'extra']);
  assert.deepEqual(doc.products, [], 'an empty product list does not bring the seed back');
  assert.deepEqual(doc.sales, [{ id: 'S1' }]);
  assert.deepEqual(doc.cuttings, []);
  assert.deepEqual(doc.settings, { shop: 'X', phone: SAMPLE.settings.phone, address: SAMPLE.settings.address });
  assert.equal(doc.extra, 1);
});

test('the seed document has its fixed records and sums', () => {
  const sum = (list, field) => list.reduce((s, r) => s + r[field], 0);
  assert.equal(SAMPLE.products.length, 9);
  assert.equal(sum(SAMPLE.sales, 'total'), 33200);
  assert.equal(sum(SAMPLE.purchases, 'total'), 70400);
  assert.equal(sum(SAMPLE.customers, 'due'), 7000);
  assert.ok(SAMPLE.sales.every((s) => s.date === '2026-12-17'));
  assert.ok([...SAMPLE.customers, ...SAMPLE.suppliers].every((p) => /^\d{5}-\d{6}$/.test(p.phone)));
  assert.equal(SAMPLE.products[7].image, 'assets/handle.svg');
});

test('identifiers are unique within their collection', () => {
  const records = [{ id: 'S1000' }, { id: 'S1001' }, { id: 'P1002' }];
  assert.equal(newId('S', records, 1000), 'S1002');
  assert.equal(newId('P', records, 1000), 'P1000');
  assert.equal(newId('CT-', [], 5), 'CT-5');
});

test('today is the local calendar date, also just after local midnight', () => {
  const zone = process.env.TZ;
  try {
    process.env.TZ = 'Asia/Dhaka';
    assert.equal(today(new Date('2026-03-09T19:30:00Z')), '2026-03-10', '01:30 in Dhaka is the next day');
    assert.equal(today(new Date('2026-03-09T17:59:59Z')), '2026-03-09', '23:59:59 in Dhaka');
    process.env.TZ = 'America/New_York';
    assert.equal(today(new Date('2026-03-10T02:00:00Z')), '2026-03-09', 'evening behind UTC');
  } finally {
    if (zone === undefined) delete process.env.TZ; else process.env.TZ = zone;
  }
});
