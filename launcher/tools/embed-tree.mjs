// Turns a folder into a C++ source holding every file as a path and its bytes,
// sorted by path, so the launcher serves the tree from memory. Dot-files and
// dot-folders are build bookkeeping and are left out.
//
//   node embed-tree.mjs <tree folder> <output .cpp>
import { mkdir, readdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';

const [treeDir, outFile] = process.argv.slice(2);
if (!treeDir || !outFile) {
  console.error('usage: embed-tree.mjs <tree folder> <output .cpp>');
  process.exit(2);
}

const LINE_BYTES = 96;

async function listFiles(dir, prefix = '') {
  const entries = await readdir(dir, { withFileTypes: true });
  const nested = await Promise.all(entries
    .filter((e) => !e.name.startsWith('.'))
    .map((e) => (e.isDirectory()
      ? listFiles(join(dir, e.name), `${prefix}${e.name}/`)
      : [`${prefix}${e.name}`])));
  return nested.flat();
}

// Printable ASCII stays as it is; every other byte becomes a three-digit octal
// escape, which never runs into the character after it.
function cString(bytes) {
  const lines = [];
  for (let start = 0; start < bytes.length; start += LINE_BYTES) {
    let line = '';
    for (const b of bytes.subarray(start, start + LINE_BYTES)) {
      if (b === 0x22 || b === 0x5c) line += `\\${String.fromCharCode(b)}`;
      else if (b >= 0x20 && b < 0x7f && b !== 0x3f) line += String.fromCharCode(b);
      else line += `\\${b.toString(8).padStart(3, '0')}`;
    }
    lines.push(`"${line}"`);
  }
  return lines.length ? lines.join('\n    ') : '""';
}

const names = (await listFiles(treeDir))
  .sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
const bodies = await Promise.all(names.map((n) => readFile(join(treeDir, n))));

const out = [
  '// Generated from the web tree by launcher/tools/embed-tree.mjs; do not edit.',
  '#include "web_tree.hpp"',
  '',
  'namespace {',
  '',
];
names.forEach((name, i) => {
  out.push(`constexpr char FILE_${i}[] =\n    ${cString(bodies[i])};`);
});
out.push('', 'constexpr TreeFile FILES[] = {');
names.forEach((name, i) => {
  out.push(`    {${cString(Buffer.from(`/${name}`))}, {FILE_${i}, sizeof FILE_${i} - 1}},`);
});
if (names.length === 0) out.push('    {"", {}},');
out.push('};', '', '}  // namespace', '');
out.push(`std::span<const TreeFile> webTree() noexcept { return {FILES, ${names.length}}; }`, '');

await mkdir(dirname(outFile), { recursive: true });
await writeFile(outFile, out.join('\n'));
