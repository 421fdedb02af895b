// Serves a built page as a host should (README, "The web page"):
//   node web/serve.mjs DIR [PORT] [HOST]     (scripts/web --serve)
// - the precompressed copy that the browser accepts (.br, else .gz) with Content-Encoding and
//   Vary: Accept-Encoding; the raw file otherwise;
// - files whose name holds their content's hash are cached for a year as immutable; the rest
//   (index.html, sw.js, the manifest, the icons) are revalidated on each load, answered with 304
//   while unchanged;
// - the types a browser insists on (application/wasm for streaming compilation).
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.png': 'image/png', '.ico': 'image/x-icon',
};
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

// `onRequest({ path, status, encoding, bytes })` sees every answer (the check counts them).
export function createPageServer(root, onRequest = () => {}) {
  const base = resolve(root);
  return createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      path = '';
    }
    const file = resolve(base, '.' + (path.endsWith('/') ? path + 'index.html' : path));
    const answer = (status, headers = {}, body = null, encoding = '') => {
      res.writeHead(status, headers);
      res.end(req.method === 'HEAD' ? null : body);
      onRequest({ path, status, encoding, bytes: body ? body.length : 0 });
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return answer(405, { Allow: 'GET, HEAD' });
    // Nothing outside the page's folder, and no dot files.
    if (!(file === base || file.startsWith(base + sep)) || file.includes(sep + '.')) return answer(404);
    let stat;
    try {
      stat = statSync(file);
    } catch {
      return answer(404);
    }
    if (!stat.isFile()) return answer(404);
    const accepted = String(req.headers['accept-encoding'] || '');
    let encoding = '', served = file;
    for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!new RegExp(`\\b${name}\\b`).test(accepted)) continue;
      try {
        if (statSync(file + suffix).isFile()) {
          encoding = name;
          served = file + suffix;
          break;
        }
      } catch { /* no such copy */ }
    }
    const body = readFileSync(served);
    const tag = `"${createHash('sha1').update(body).digest('hex').slice(0, 16)}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'Vary': 'Accept-Encoding',
      'ETag': tag,
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (req.headers['if-none-match'] === tag) return answer(304, headers, null, encoding);
    headers['Content-Length'] = body.length;
    answer(200, headers, body, encoding);
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root = 'build/web', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  const server = createPageServer(root, ({ path, status, encoding }) =>
    console.log(`${status} ${path}${encoding ? ` (${encoding})` : ''}`));
  server.listen(Number(port), host, () => console.log(`Serving ${join(root)} at http://${host}:${port}/ (Ctrl-C stops)`));
}
