import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { ADD_FIELDS, addedRecord, addedCutting, cuttingChipKind, latestRows } from '../../app/pages/ledger-records.js';

// 2026-03-04 00:30 local time: a UTC date would still be the 3rd east of UTC.
const NOW = new Date(2026, 2, 4, 0, 30);
const typedFrom = (values) => (key) => values[key];

describe('add form records', () => {
  const cases = [
    { collection: 'sales', prefix: 'S', typed: { customer: 'Rahim', product: 'Glass', qty: '10', total: '500', paid: '700' },
      expected: { customer: 'Rahim', product: 'Glass', qty: 10, total: 500, paid: 700 } },
    { collection: 'purchases', prefix: 'P', typed: { supplier: 'Metro', product: 'Roller', qty: '-3', total: '0' },
      expected: { supplier: 'Metro', product: 'Roller', qty: -3, total: 0 } },
    { collection: 'customers', prefix: 'C', typed: { name: ' A & <B> ', phone: '01711-000000', area: 'Sylhet', due: '0' },
      expected: { name: ' A & <B> ', phone: '01711-000000', area: 'Sylhet', due: 0 } },
    { collection: 'suppliers', prefix: 'S', typed: { name: 'Glass House', phone: '018', due: '12500' },
      expected: { name: 'Glass House', phone: '018', due: 12500 } },
    { collection: 'expenses', prefix: 'E', typed: { category: 'Transport', note: '"quoted"', amount: '3200' },
      expected: { category: 'Transport', note: '"quoted"', amount: 3200 } },
  ];
  for (const { collection, prefix, typed, expected } of cases) {
    test(`${collection}: "${prefix}" identifier, local date, then the form's fields in order`, () => {
      const record = addedRecord(collection, [], typedFrom(typed), NOW);
      assert.deepEqual(record, { id: prefix + NOW.getTime(), date: '2026-03-04', ...expected });
      assert.deepEqual(Object.keys(record), ['id', 'date', ...ADD_FIELDS[collection].map(([key]) => key)]);
    });
  }

  test('a record added in a millisecond already taken gets the next free one', () => {
    const typed = typedFrom({ category: 'x', note: 'y', amount: '1' });
    const taken = [{ id: `E${NOW.getTime()}` }, { id: `E${NOW.getTime() + 1}` }];
    assert.equal(addedRecord('expenses', taken, typed, NOW).id, `E${NOW.getTime() + 2}`);
  });
});

describe('cutting jobs', () => {
  const typed = { customer: 'Modern Door', job: 'Partition', width: '48', height: '-60', qty: '3', waste: '5' };

  test('a new job is waiting, with numbers for its measures', () => {
    assert.deepEqual(addedCutting([], typed, NOW), {
      id: `CT-${NOW.getTime()}`, date: '2026-03-04', customer: 'Modern Door', job: 'Partition',
      width: 48, height: -60, qty: 3, waste: 5, status: 'অপেক্ষমান',
    });
  });

  test('an emptied wastage is stored as 0', () => {
    assert.equal(addedCutting([], { ...typed, waste: '' }, NOW).waste, 0);
  });

  test('two jobs in one millisecond keep distinct identifiers', () => {
    const first = addedCutting([], typed, NOW);
    assert.notEqual(addedCutting([first], typed, NOW).id, first.id);
  });

  test('only a done job has an "ok" chip', () => {
    for (const [status, kind] of [['সম্পন্ন', 'ok'], ['চলমান', 'low'], ['অপেক্ষমান', 'low'], ['', 'low']]) {
      assert.equal(cuttingChipKind(status), kind, status);
    }
  });
});

describe('latest rows of a long list', () => {
  const records = Array.from({ length: 7 }, (_, i) => ({ id: i }));
  const cases = [
    { shown: 3, ids: [4, 5, 6], hidden: 4 },
    { shown: 7, ids: [0, 1, 2, 3, 4, 5, 6], hidden: 0 },
    { shown: 50, ids: [0, 1, 2, 3, 4, 5, 6], hidden: 0 },
  ];
  for (const { shown, ids, hidden } of cases) {
    test(`${shown} shown of 7: the newest in document order, ${hidden} folded`, () => {
      const result = latestRows(records, shown);
      assert.deepEqual(result.rows.map((r) => r.id), ids);
      assert.equal(result.hidden, hidden);
    });
  }
});
