import { test } from 'node:test';
import assert from 'node:assert/strict';
import { backupFileName, backupText, readBackup } from '../../app/pages/backup-check.js';
import { buildSample } from '../../app/seed.js';

const sample = () => buildSample('2024-03-05');
const withMember = (name, value) => ({ ...sample(), [name]: value });
const withRecord = (name, change) => {
  const doc = sample();
  doc[name][0] = { ...doc[name][0], ...change };
  return doc;
};
const without = (name) => {
  const doc = sample();
  delete doc[name];
  return doc;
};

test('the backup file is named by the given date and holds the document indented by two spaces', () => {
  assert.equal(backupFileName('2024-03-05'), 'Korvel-Velan-Aluminium-Backup-2024-03-05.json');
  const text = backupText({ products: [{ id: 'P1' }], settings: {} });
  assert.equal(text, '{\n  "products": [\n    {\n      "id": "P1"\n    }\n  ],\n  "settings": {}\n}');
});

test('a backup read back gives the document it was made from', () => {
  const doc = sample();
  doc.products[0].image = 'data:image/png;base64,iVBORw0KGgo=';
  doc.products.push({ id: 'P9', nameBn: '<"&>', qty: -2.5, buy: 0, sell: 1e6 });
  assert.deepEqual(readBackup(backupText(doc)), { doc });
});

test('records may lack number fields, and members beyond the eight are kept', () => {
  const doc = { ...sample(), extra: { note: 'kept' } };
  delete doc.sales[0].paid;
  const empty = { products: [], purchases: [], sales: [], customers: [], suppliers: [], expenses: [], cuttings: [], settings: {} };
  for (const value of [doc, empty]) assert.deepEqual(readBackup(JSON.stringify(value)), { doc: value });
});

test('a file that is not a whole business document is refused with the reason', () => {
  const cases = [
    ['not JSON', 'products: []', 'not JSON'],
    ['an empty text', '', 'not JSON'],
    ['a byte-order mark before nothing', '\uFEFF', 'not JSON'],
    ['JSON null', 'null', 'not an object'],
    ['a number', '42', 'not an object'],
    ['an array', JSON.stringify([sample()]), 'not an object'],
    ['an empty object', '{}', 'products is missing'],
    ['a document without sales', JSON.stringify(without('sales')), 'sales is missing'],
    ['a document without settings', JSON.stringify(without('settings')), 'settings is missing'],
    ['products not an array', JSON.stringify(withMember('products', { P001: {} })), 'products is not a list'],
    ['a collection holding a text', JSON.stringify(withMember('expenses', ['rent'])), 'expenses[0] is not a record'],
    ['a collection holding null', JSON.stringify(withMember('customers', [null])), 'customers[0] is not a record'],
    ['a collection holding an array', JSON.stringify(withMember('cuttings', [[1, 2]])), 'cuttings[0] is not a record'],
    ['settings an array', JSON.stringify(withMember('settings', [])), 'settings is not an object'],
    ['settings null', JSON.stringify(withMember('settings', null)), 'settings is not an object'],
    ['a product with a text qty', JSON.stringify(withRecord('products', { qty: '860' })), 'products[0].qty is not a number'],
    ['a sale with a null paid', JSON.stringify(withRecord('sales', { paid: null })), 'sales[0].paid is not a number'],
    ['a customer with a text due', JSON.stringify(withRecord('customers', { due: '6000' })), 'customers[0].due is not a number'],
    ['a supplier with a boolean due', JSON.stringify(withRecord('suppliers', { due: true })), 'suppliers[0].due is not a number'],
    ['a purchase with a text total', JSON.stringify(withRecord('purchases', { total: '1' })), 'purchases[0].total is not a number'],
    ['an expense with an object amount', JSON.stringify(withRecord('expenses', { amount: {} })), 'expenses[0].amount is not a number'],
    ['a cutting job with a text waste', JSON.stringify(withRecord('cuttings', { waste: '5%' })), 'cuttings[0].waste is not a number'],
  ];
  for (const [what, text, problem] of cases) {
    assert.deepEqual(readBackup(text), { problem }, what);
  }
});
