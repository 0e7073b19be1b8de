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

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(ASSETS)));
});

self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request).then((hit) => hit || fetch(event.request)));
});
