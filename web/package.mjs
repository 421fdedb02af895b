// Turns the linker's output into the page that is served:
//   node web/package.mjs LINK_DIR PAGE_DIR
// - morvane.js, .wasm and .data get their content's hash in their names (served as immutable:
//   an old copy in any cache can never stand in for a new build's file);
// - index.html, the service worker and the manifest are written from web/ with the names, sizes and
//   the build's version filled in; the icons and favicon.ico are drawn here;
// - every file gets a .gz and a .br beside it (the server picks one by Accept-Encoding);
// - sizes.json lists each file's raw, gzip and brotli bytes, which the check holds to its budget.
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { drawIcon, icoOf } from './icons.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [linkDir, pageDir] = process.argv.slice(2);
if (!linkDir || !pageDir) {
  console.error('usage: node web/package.mjs LINK_DIR PAGE_DIR');
  process.exit(2);
}

const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const files = {};  // served name -> bytes
const runtime = {};  // js, wasm, data -> { url, size }
for (const kind of ['js', 'wasm', 'data']) {
  const bytes = readFileSync(join(linkDir, `morvane.${kind}`));
  const url = `morvane.${hash(bytes)}.${kind}`;
  files[url] = bytes;
  runtime[kind] = { url, size: bytes.length };
}

const icons = {
  'icon-192.png': drawIcon(192, false),
  'icon-512.png': drawIcon(512, false),
  'icon-maskable-512.png': drawIcon(512, true),
  'apple-touch-icon.png': drawIcon(180, true),
};
Object.assign(files, icons, { 'favicon.ico': icoOf([drawIcon(32, false), drawIcon(16, false)]) });
files['manifest.webmanifest'] = readFileSync(join(here, 'manifest.webmanifest'));

// The version names this build: any change to what the page loads gives a new one.
const version = hash(Buffer.concat(Object.keys(files).sort().map((name) => Buffer.concat([Buffer.from(name), files[name]]))));
const fill = (text) => text.replaceAll('@VERSION@', version).replaceAll('@RUNTIME@', JSON.stringify(runtime));
files['index.html'] = Buffer.from(fill(readFileSync(join(here, 'index.html'), 'utf8')));
const cached = ['./', ...Object.keys(files).filter((name) => name !== 'favicon.ico')];
files['sw.js'] = Buffer.from(fill(readFileSync(join(here, 'sw.js'), 'utf8')).replace('@FILES@', JSON.stringify(cached)));

// A fresh folder each build, keeping only the check's pictures.
mkdirSync(pageDir, { recursive: true });
for (const name of readdirSync(pageDir))
  if (!name.startsWith('check-')) rmSync(join(pageDir, name), { recursive: true, force: true });
const sizes = { version, files: {}, total: { raw: 0, gzip: 0, br: 0 } };
for (const [name, bytes] of Object.entries(files)) {
  writeFileSync(join(pageDir, name), bytes);
  const gz = gzipSync(bytes, { level: 9 });
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  // A picture that is compressed already is served as it is.
  if (gz.length < bytes.length * 0.95) writeFileSync(join(pageDir, name + '.gz'), gz);
  if (br.length < bytes.length * 0.95) writeFileSync(join(pageDir, name + '.br'), br);
  const entry = { raw: bytes.length, gzip: Math.min(gz.length, bytes.length), br: Math.min(br.length, bytes.length) };
  sizes.files[name] = entry;
  for (const key of ['raw', 'gzip', 'br']) sizes.total[key] += entry[key];
}
writeFileSync(join(pageDir, 'sizes.json'), JSON.stringify(sizes, null, 1) + '\n');
const kb = (n) => `${(n / 1e3).toFixed(0)} KB`;  // 1000 bytes, as the check and README count
console.log(`page ${version}: ${Object.keys(files).length} files, ${kb(sizes.total.raw)} raw, ` +
            `${kb(sizes.total.gzip)} gzip, ${kb(sizes.total.br)} brotli`);
