// The page's service worker: keeps this build's files and serves them before the network, so the game
// starts offline after the first visit. Each build has its own cache (its version is in the name);
// a new build's worker takes over at once and drops every older cache. The runtime files carry
// their content's hash in their names, so no cache can answer a new page with an old file.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'morvane-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('morvane-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries its options (?seed=7): every navigation is the one index.html.
  const key = request.mode === 'navigate' ? new URL('./', self.location.href).href : request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key)).then((found) => found || fetch(request)));
});
