import { test } from 'node:test';
import assert from 'node:assert/strict';
import { formatMoney } from '../../app/format.js';
import { label, T } from '../../app/labels.js';

test('money in both languages', () => {
  const cases = [
    [undefined, 'en', '৳ 0'], [0, 'en', '৳ 0'], ['', 'en', '৳ 0'], [NaN, 'en', '৳ 0'],
    [undefined - 1, 'bn', '৳ ০'], ['2500', 'en', '৳ 2,500'], [-750, 'en', '৳ -750'],
    [1234567, 'en', '৳ 1,234,567'], [1234567, 'bn', '৳ ১২,৩৪,৫৬৭'], [-750, 'bn', '৳ -৭৫০'],
    [12.3456, 'en', '৳ 12.346'], [0.5, 'bn', '৳ ০.৫'],
  ];
  for (const [value, lang, shown] of cases) {
    assert.equal(formatMoney(value, lang), shown, `${String(value)} in ${lang}`);
  }
});

test('labels fall back to the key, and both languages have the same keys', () => {
  assert.equal(label('bn', 'nosuchkey'), 'nosuchkey');
  assert.equal(label('en', 'amount'), 'Amount');
  assert.equal(label('bn', 'amount'), 'টাকা');
  assert.deepEqual(Object.keys(T.bn), Object.keys(T.en));
  assert.ok(Object.values(T.en).every((text) => text !== ''));
});
