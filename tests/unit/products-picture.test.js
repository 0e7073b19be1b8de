import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MAX_SIDE, dataUrlLength, encodingPlan, fittedSize, keepsOriginal } from '../../app/pages/picture.js';

test('a picture is drawn with its longer side at most the limit, never enlarged', () => {
  const cases = [
    [[4000, 3000], { width: 480, height: 360 }],
    [[3000, 4000], { width: 360, height: 480 }],
    [[481, 100], { width: 480, height: 100 }],
    [[480, 480], { width: 480, height: 480 }],
    [[64, 32], { width: 64, height: 32 }],
    [[10000, 1], { width: 480, height: 1 }],
  ];
  for (const [[w, h], expected] of cases) assert.deepEqual(fittedSize(w, h), expected, `${w}×${h}`);
  assert.deepEqual(fittedSize(480, 360, 360), { width: 360, height: 270 });
  assert.equal(MAX_SIDE, 480);
});

test('a file is kept whole only when it is no longer than its re-encoding and not too large', () => {
  const cases = [
    [{ vector: false, width: 64, height: 64, originalChars: 900, encodedChars: 1200 }, true],
    [{ vector: false, width: 64, height: 64, originalChars: 1300, encodedChars: 1200 }, false],
    [{ vector: false, width: 800, height: 600, originalChars: 900, encodedChars: 1200 }, false],
    [{ vector: true, width: 2000, height: 2000, originalChars: 900, encodedChars: 1200 }, true],
    [{ vector: true, width: 300, height: 150, originalChars: 5e6, encodedChars: 30000 }, false],
  ];
  for (const [picture, kept] of cases) assert.equal(keepsOriginal(picture), kept, JSON.stringify(picture));
});

test('WebP is used where offered; elsewhere JPEG, or PNG to keep transparency', () => {
  assert.equal(encodingPlan(true, true).type, 'image/webp');
  assert.equal(encodingPlan(true, false).type, 'image/webp');
  assert.equal(encodingPlan(false, false).type, 'image/jpeg');
  assert.deepEqual(encodingPlan(false, true), { type: 'image/png', qualities: [undefined] });
  const { qualities } = encodingPlan(true, false);
  assert.ok(qualities.every((q, i) => i === 0 || q < qualities[i - 1]), 'qualities go down');
});

test('the data URL length of a file is known from its type and size', () => {
  for (const bytes of [0, 1, 2, 3, 4, 1000, 4_000_000]) {
    const text = `data:image/png;base64,${Buffer.alloc(bytes).toString('base64')}`;
    assert.equal(dataUrlLength('image/png', bytes), text.length, `${bytes} bytes`);
  }
});
