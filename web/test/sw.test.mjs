// node --test web/test/*.test.mjs : the service worker of two builds, on fake caches and network.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';

const source = readFileSync(new URL('../sw.js', import.meta.url), 'utf8');
const ORIGIN = 'https://game.example/play/';

// The browser's side: one cache storage, a network that answers with what the server has now.
function browser(server) {
  const storage = new Map();  // name -> Map(url -> body)
  const fetched = [];
  const caches = {
    open: async (name) => {
      if (!storage.has(name)) storage.set(name, new Map());
      const entries = storage.get(name);
      return {
        addAll: async (urls) => { for (const u of urls) entries.set(new URL(u, ORIGIN).href, server.get(new URL(u, ORIGIN).href)); },
        match: async (request, { ignoreSearch } = {}) => {
          const url = new URL(typeof request === 'string' ? request : request.url);
          if (ignoreSearch) url.search = '';
          return entries.get(url.href);
        },
      };
    },
    keys: async () => [...storage.keys()],
    delete: async (name) => storage.delete(name),
  };
  const fetch = async (request) => { fetched.push(request.url); return server.get(new URL(request.url).href.split('?')[0]); };
  return { storage, fetched, caches, fetch };
}

// Runs one build's worker: its install and activation; returns a fetch as the page would see it.
async function worker(side, version, files) {
  const handlers = {};
  const self = {
    location: { href: ORIGIN + 'sw.js', origin: new URL(ORIGIN).origin },
    addEventListener: (type, fn) => { handlers[type] = fn; },
    skipWaiting: async () => {},
    clients: { claim: async () => {} },
  };
  const code = source.replace('@VERSION@', version).replace('@FILES@', JSON.stringify(files));
  runInNewContext(code, { self, caches: side.caches, fetch: side.fetch, URL, Promise });
  for (const type of ['install', 'activate']) {
    let done;
    handlers[type]({ waitUntil: (p) => { done = p; } });
    await done;
  }
  return async (url, mode = 'no-cors') => {
    let answer;
    handlers.fetch({ request: { url, method: 'GET', mode }, respondWith: (p) => { answer = p; } });
    return answer === undefined ? 'not handled' : answer;
  };
}

test('a new build takes over the cache, and no cache answers a new page with an old file', async () => {
  const server = new Map([[ORIGIN, 'index A'], [ORIGIN + 'index.html', 'index A'], [ORIGIN + 'morvane.aaa.data', 'data A']]);
  const side = browser(server);
  let fetchThrough = await worker(side, 'A', ['./', 'index.html', 'morvane.aaa.data']);
  assert.equal(await fetchThrough(ORIGIN + 'index.html?seed=7&autoplay=1', 'navigate'), 'index A');
  server.clear();  // offline: the cache answers alone
  assert.equal(await fetchThrough(ORIGIN + 'morvane.aaa.data'), 'data A');
  assert.deepEqual(side.fetched, []);

  // Build B is deployed: its worker installs, activates and deletes A's cache.
  server.set(ORIGIN, 'index B').set(ORIGIN + 'index.html', 'index B').set(ORIGIN + 'morvane.bbb.data', 'data B');
  fetchThrough = await worker(side, 'B', ['./', 'index.html', 'morvane.bbb.data']);
  assert.deepEqual([...side.storage.keys()], ['morvane-B']);
  assert.equal(await fetchThrough(ORIGIN, 'navigate'), 'index B');
  assert.equal(await fetchThrough(ORIGIN + 'morvane.bbb.data'), 'data B');
  // A file of no build of its own goes to the network (here: gone from the server).
  assert.equal(await fetchThrough(ORIGIN + 'morvane.aaa.data'), undefined);
  assert.deepEqual(side.fetched, [ORIGIN + 'morvane.aaa.data']);
  assert.equal(await fetchThrough('https://elsewhere.example/x.js'), 'not handled');
});
