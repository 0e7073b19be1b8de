const CACHE = 'korvel-velan-aluminium-v1';
const ASSETS = [
  './', 'index.html', 'styles.css', 'app.js', 'config.js', 'manifest.json',
  'assets/icon.svg', 'assets/profile-silver.svg', 'assets/profile-bronze.svg',
  'assets/profile-black.svg', 'assets/glass-clear.svg', 'assets/glass-frosted.svg',
  'assets/glass-tinted.svg', 'assets/roller.svg', 'assets/handle.svg', 'assets/rubber.svg',
];
// Digest of every other served file, written by the build: any change of the
// tree changes this worker, so browsers install it and fetch the new files.
const TREE_DIGEST = '__TREE_DIGEST__';

// The browser refuses a redirected answer to a page load, and the server
// reaches "index.html" through a redirect: such entries are stored again as
// plain answers of their own address.
async function storeUnredirected(cache, path) {
  const answer = await cache.match(path);
  if (!answer.redirected) return;
  const { status, statusText, headers } = answer;
  await cache.put(path, new Response(await answer.blob(), { status, statusText, headers }));
}

async function storeAssets() {
  const cache = await caches.open(CACHE);
  await cache.addAll(ASSETS);
  await Promise.all(ASSETS.map((path) => storeUnredirected(cache, path)));
}

self.addEventListener('install', (event) => {
  event.waitUntil(storeAssets());
});

self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request).then((hit) => hit || fetch(event.request)));
});
