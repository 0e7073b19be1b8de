// Assembles the served tree in build/web: the static files of web/, the page
// script bundled from app/, and the offline worker stamped with a digest of
// every other served file (so any change of the tree changes the worker, and
// browsers that keep an offline copy fetch the new files).
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { cp, mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const SOURCE = join(ROOT, 'web');
const OUT = process.argv[2] ? resolve(process.argv[2]) : join(ROOT, 'build', 'web');
const WORKER = 'sw.js';
const DIGEST_MARK = '__TREE_DIGEST__';

async function listFiles(dir) {
  const entries = await readdir(dir, { withFileTypes: true });
  const nested = await Promise.all(entries.map((e) =>
    e.isDirectory() ? listFiles(join(dir, e.name)) : [join(dir, e.name)]));
  return nested.flat();
}

async function treeDigest(dir, skip) {
  const hash = createHash('sha256');
  const files = (await listFiles(dir)).map((f) => relative(dir, f).split('\\').join('/')).sort();
  for (const name of files) {
    if (name === skip) continue;
    hash.update(name).update('\0').update(await readFile(join(dir, name))).update('\0');
  }
  return hash.digest('hex');
}

await rm(OUT, { recursive: true, force: true });
await mkdir(OUT, { recursive: true });
await cp(SOURCE, OUT, { recursive: true, filter: (src) => relative(SOURCE, src) !== WORKER });
await build({
  entryPoints: [join(ROOT, 'app', 'main.js')],
  outfile: join(OUT, 'app.js'),
  bundle: true,
  format: 'iife',
  target: ['chrome100', 'edge100'],
  charset: 'utf8',
  legalComments: 'none',
  logLevel: 'warning',
});
const worker = await readFile(join(SOURCE, WORKER), 'utf8');
if (!worker.includes(DIGEST_MARK)) throw new Error(`${WORKER} lacks ${DIGEST_MARK}`);
await writeFile(join(OUT, WORKER), worker.replace(DIGEST_MARK, await treeDigest(OUT, WORKER)));
