import { test, describe, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../../app/state.js';
import { crudTable } from '../../app/pages/simple-crud.js';
import { partyTable } from '../../app/pages/party-page.js';
import { cuttingTable } from '../../app/pages/cutting.js';
import { FOLD_ROWS, foldedTable } from '../../app/pages/row-fold.js';
import { simpleForm } from '../../app/pages/add-form.js';

const cells = (markup) => [...markup.matchAll(/<td>(.*?)<\/td>/g)].map((m) => m[1]);
const headings = (markup) => [...markup.matchAll(/<th>(.*?)<\/th>/g)].map((m) => m[1]);

beforeEach(() => { state.lang = 'en'; });

describe('list tables', () => {
  test('only total and amount columns are money; quantities and texts show as stored', () => {
    const purchase = { id: 'P1', date: '2026-01-02', supplier: 'Metro', product: 'Roller', qty: 1234.5, total: 44400 };
    assert.deepEqual(cells(crudTable([purchase], ['date', 'supplier', 'product', 'qty', 'total'])),
      ['2026-01-02', 'Metro', 'Roller', '1234.5', '৳ 44,400']);
    const expense = { id: 'E1', date: '2026-01-02', category: 'Shop', note: 'Bill', amount: 1900 };
    const markup = crudTable([expense], ['date', 'category', 'note', 'amount']);
    assert.deepEqual(cells(markup), ['2026-01-02', 'Shop', 'Bill', '৳ 1,900']);
    assert.deepEqual(headings(markup), ['Date', 'Category', 'Note', 'Amount']);
  });

  test('values from the document are escaped in every table', () => {
    const nasty = '<img src=x onerror=alert(1)> & "q"';
    const escaped = '&lt;img src=x onerror=alert(1)&gt; &amp; &quot;q&quot;';
    const tables = [
      crudTable([{ note: nasty }], ['note']),
      partyTable('customers', [{ id: nasty, name: nasty, phone: nasty, area: nasty, due: 0 }]),
      cuttingTable([{ id: nasty, date: nasty, customer: nasty, job: nasty, width: nasty, height: 1, qty: 1, waste: 1, status: nasty }]),
    ];
    for (const markup of tables) {
      assert.ok(!markup.includes('<img'), markup);
      assert.ok(markup.includes(escaped), markup);
    }
  });
});

describe('party tables', () => {
  const cases = [
    { collection: 'customers', party: { id: 'C01', name: 'Kelvor', phone: '01711-000000', area: 'Sylhet', due: 6000 },
      heads: ['ID', 'Customer', 'Phone', 'Address / Area', 'Due'], row: ['C01', '<b>Kelvor</b>', '01711-000000', 'Sylhet', '৳ 6,000'] },
    { collection: 'customers', party: { id: 'C02', name: 'No area', phone: '1', area: '', due: -50 },
      heads: ['ID', 'Customer', 'Phone', 'Address / Area', 'Due'], row: ['C02', '<b>No area</b>', '1', '৳ -50', '৳ -50'] },
    { collection: 'suppliers', party: { id: 'S01', name: 'Metro', phone: '01811-000000', due: 22000 },
      heads: ['ID', 'Supplier', 'Phone', 'Due', 'Due'], row: ['S01', '<b>Metro</b>', '01811-000000', '৳ 22,000', '৳ 22,000'] },
  ];
  for (const { collection, party, heads, row } of cases) {
    test(`${collection}: ${party.name}`, () => {
      const markup = partyTable(collection, [party]);
      assert.deepEqual(headings(markup), heads);
      assert.deepEqual(cells(markup), row);
    });
  }
});

describe('cutting table', () => {
  test('measures in inches, waste in percent, status in its chip; fixed headings in both languages', () => {
    const job = { id: 'CT-01', date: '2026-01-02', customer: 'Kelvor', job: 'Window', width: 48, height: 60, qty: 4, waste: 7, status: 'সম্পন্ন' };
    for (const lang of ['bn', 'en']) {
      state.lang = lang;
      const markup = cuttingTable([job]);
      assert.deepEqual(cells(markup), ['CT-01', '2026-01-02', 'Kelvor', 'Window', '48"', '60"', '4', '7%', '<span class="status ok">সম্পন্ন</span>']);
      assert.deepEqual(headings(markup).filter((h, i) => ![1, 2, 6].includes(i)), ['ID', 'কাজ', 'প্রস্থ', 'উচ্চতা', 'ওয়েস্টেজ %', 'স্ট্যাটাস']);
    }
  });
});

describe('folded lists', () => {
  const records = Array.from({ length: FOLD_ROWS + 5 }, (_, i) => ({ note: `n${i}` }));
  const tableOf = (rows) => crudTable(rows, ['note']);

  test('a long list draws its latest rows in document order, with the older ones one click away', () => {
    const markup = foldedTable(records, FOLD_ROWS, tableOf);
    const shown = cells(markup);
    assert.equal(shown.length, FOLD_ROWS);
    assert.equal(shown[0], 'n5');
    assert.equal(shown.at(-1), `n${FOLD_ROWS + 4}`);
    assert.match(markup, new RegExp(`data-unfold="${FOLD_ROWS + 5}">Show 5 earlier<`));
    assert.match(markup, new RegExp(`data-unfold="${records.length}">Show all<`));
  });

  test('a list that fits shows everything and no bar', () => {
    const markup = foldedTable(records, records.length, tableOf);
    assert.equal(cells(markup).length, records.length);
    assert.ok(!markup.includes('data-unfold'));
  });
});

describe('add form', () => {
  const fieldsOf = (markup) => [...markup.matchAll(/<label>(.*?)<\/label><input id="(.*?)" type="(.*?)"( required)?>/g)]
    .map((m) => [m[1], m[2], m[3], Boolean(m[4])]);
  const cases = [
    { collection: 'sales', fields: [['Customer', 'f_customer', 'text'], ['Product', 'f_product', 'text'], ['Quantity', 'f_qty', 'number'], ['Total', 'f_total', 'number'], ['Paid', 'f_paid', 'number']] },
    { collection: 'customers', fields: [['Customer', 'f_name', 'text'], ['Phone', 'f_phone', 'text'], ['Address / Area', 'f_area', 'text'], ['Due', 'f_due', 'number']] },
    { collection: 'suppliers', fields: [['Supplier', 'f_name', 'text'], ['Phone', 'f_phone', 'text'], ['Due', 'f_due', 'number']] },
    { collection: 'expenses', fields: [['Category', 'f_category', 'text'], ['Note', 'f_note', 'text'], ['Amount', 'f_amount', 'number']] },
  ];
  for (const { collection, fields } of cases) {
    test(`${collection}: every field required, numbers without step, bounds or value`, () => {
      const markup = simpleForm(collection);
      assert.deepEqual(fieldsOf(markup), fields.map((f) => [...f, true]));
      assert.doesNotMatch(markup, /step=|min=|max=|value=/);
    });
  }
});
