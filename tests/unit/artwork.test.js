import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

const ASSETS = new URL('../../web/assets/', import.meta.url);

const PICTURES = [
  ['profile-silver.svg', 'VELAN PROFILE', '2 inch • Silver'],
  ['profile-bronze.svg', 'VELAN PROFILE', '3 inch • Bronze'],
  ['profile-black.svg', 'VELAN PROFILE', '4 inch • Black'],
  ['glass-clear.svg', 'CLEAR GLASS', '5 mm'],
  ['glass-frosted.svg', 'FROSTED GLASS', '5 mm'],
  ['glass-tinted.svg', 'TINTED GLASS', '6 mm'],
  ['roller.svg', 'SLIDING ROLLER', 'Heavy Duty'],
  ['handle.svg', 'HANDLE LOCK', 'Premium'],
  ['rubber.svg', 'RUBBER BEADING', 'Black EPDM'],
];

const TAG = /<(\/?)([A-Za-z][\w:.-]*)((?:\s+[\w:.-]+\s*=\s*"[^"]*")*)\s*(\/?)>/y;
const ATTRIBUTE = /([\w:.-]+)\s*=\s*"([^"]*)"/g;

// Walks the markup tag by tag, failing on anything that is not well nested,
// and returns the elements in document order with their attributes and text.
function parseSvg(source) {
  const body = source.replace(/^<\?xml[^>]*\?>\s*/, '');
  const elements = [];
  const open = [];
  let at = 0;
  while (at < body.length) {
    const lt = body.indexOf('<', at);
    if (lt < 0) {
      assert.match(body.slice(at), /^\s*$/, 'text after the root element');
      break;
    }
    const text = body.slice(at, lt);
    assert.ok(!/[<>]/.test(text), `stray bracket near offset ${at}`);
    if (open.length) open.at(-1).text += text;
    else assert.match(text, /^\s*$/, 'text outside the root element');
    TAG.lastIndex = lt;
    const tag = TAG.exec(body);
    assert.ok(tag, `malformed tag at offset ${lt}: ${body.slice(lt, lt + 40)}`);
    const [whole, closing, name, attributes, selfClosing] = tag;
    if (closing) {
      assert.equal(open.pop()?.name, name, `unbalanced </${name}>`);
    } else {
      assert.ok(open.length || !elements.length, 'more than one root element');
      const element = { name, attrs: Object.fromEntries([...attributes.matchAll(ATTRIBUTE)].map((m) => [m[1], m[2]])), text: '' };
      elements.push(element);
      if (!selfClosing) open.push(element);
    }
    at = lt + whole.length;
  }
  assert.equal(open.length, 0, 'unclosed elements');
  return elements;
}

function loadSvg(file) {
  const elements = parseSvg(readFileSync(new URL(file, ASSETS), 'utf8'));
  const [root] = elements;
  assert.equal(root.name, 'svg');
  assert.equal(root.attrs.xmlns, 'http://www.w3.org/2000/svg');
  return elements;
}

function assertSize(root, size) {
  assert.equal(root.attrs.width, String(size));
  assert.equal(root.attrs.height, String(size));
  assert.equal(root.attrs.viewBox, `0 0 ${size} ${size}`);
}

function assertReferencesResolve(elements) {
  const ids = elements.map((e) => e.attrs.id).filter(Boolean);
  assert.equal(new Set(ids).size, ids.length, 'duplicate id');
  for (const e of elements) {
    for (const value of Object.values(e.attrs)) {
      for (const [, ref] of value.matchAll(/url\(#([^)]+)\)/g)) assert.ok(ids.includes(ref), `url(#${ref}) is not defined`);
    }
  }
  return ids;
}

test('each product picture is a 320 frame with its caption', async (t) => {
  for (const [file, title, subtitle] of PICTURES) {
    await t.test(file, () => {
      const elements = loadSvg(file);
      assertSize(elements[0], 320);
      assertReferencesResolve(elements);
      const band = elements.find((e) => e.name === 'rect' && e.attrs.y === '255');
      assert.deepEqual([band.attrs.x, band.attrs.width, band.attrs.height, band.attrs.rx], ['22', '276', '45', '13']);
      const lines = elements.filter((e) => e.name === 'text').map((e) => [e.attrs.y, e.text]);
      assert.deepEqual(lines, [['274', title], ['292', subtitle]]);
    });
  }
});

test('the icon is 512 square with the letter A', () => {
  const elements = loadSvg('icon.svg');
  assertSize(elements[0], 512);
  assertReferencesResolve(elements);
  assert.deepEqual(elements.filter((e) => e.name === 'text').map((e) => e.text), ['A']);
});

test('gradient and filter ids do not collide between pictures', () => {
  const seen = new Map();
  for (const file of ['icon.svg', ...PICTURES.map(([f]) => f)]) {
    for (const id of assertReferencesResolve(loadSvg(file))) {
      assert.ok(!seen.has(id), `${id} is in both ${seen.get(id)} and ${file}`);
      seen.set(id, file);
    }
  }
});

test('the markup check rejects broken SVG', () => {
  for (const broken of [
    '<svg xmlns="x"><g></svg>',
    '<svg xmlns="x"><rect width=10/></svg>',
    '<svg xmlns="x"></svg><svg></svg>',
    '<svg xmlns="x"><text>a < b</text></svg>',
  ]) {
    assert.throws(() => parseSvg(broken), broken);
  }
});
