// The browser check: serves build/web, opens it in headless Chromium driven over the DevTools pipe,
// lets the autoplay play one Dice level, takes a picture mid-play, then reloads the page and closes
// and reopens the tab, each time expecting the saved level to have moved on by one.
// node web/check.mjs [build/web] ; prints what it saw and exits 0 when every step held.
// node web/check.mjs build/web --measure N ; only plays levels 1 to N and prints their rows (the
// frame times for the comparison with native in bench/README.md).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { inflateSync } from 'node:zlib';

const root = process.argv[2] || 'build/web';
const measure = process.argv[3] === '--measure' ? Number(process.argv[4] || 1) : 0;
const outDir = process.env.MORVANE_CHECK_OUT || root;
const browser = process.env.CHROMIUM || 'chromium';
// One level on a software renderer; a stuck page fails long before.
const LEVEL_TIMEOUT_S = Number(process.env.MORVANE_CHECK_TIMEOUT || 900);
const MIDPLAY_S = 20;

const started = Date.now();
const seconds = () => ((Date.now() - started) / 1000).toFixed(1);
const say = (text) => console.log(`[${seconds()} s] ${text}`);
let failed = false;
const fail = (text) => { failed = true; console.log(`FAIL: ${text}`); };
const pass = (text) => console.log(`ok: ${text}`);

// ---- the page's files, served as a browser expects them
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
  const file = join(root, path === '/' ? 'index.html' : path);
  try {
    const body = readFileSync(file);
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// ---- Chromium over --remote-debugging-pipe: JSON messages ended by NUL on fds 3 (in) and 4 (out)
const profile = mkdtempSync(join(tmpdir(), 'morvane-check-'));
const chrome = spawn(browser, [
  '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run', '--no-default-browser-check',
  '--window-size=540,960', '--autoplay-policy=no-user-gesture-required', 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
chrome.stderr.on('data', () => {});
const toChrome = chrome.stdio[3];
const fromChrome = chrome.stdio[4];
let nextId = 1;
const pending = new Map();
const listeners = [];
let buffered = '';
fromChrome.on('data', (chunk) => {
  buffered += chunk.toString('utf8');
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
    } else if (message.method) {
      for (const listener of listeners) listener(message);
    }
  }
});
function send(method, params = {}, sessionId) {
  const id = nextId++;
  toChrome.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
}

// ---- a tab and what its console says
const lines = [];
async function openTab(url) {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  await send('Runtime.enable', {}, sessionId);
  await send('Page.enable', {}, sessionId);
  await send('Page.navigate', { url }, sessionId);
  return { targetId, sessionId };
}
listeners.push((message) => {
  if (message.method === 'Runtime.consoleAPICalled') {
    const text = message.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
    for (const line of text.split('\n')) {
      lines.push(line);
      console.log(`  page: ${line}`);
    }
  } else if (message.method === 'Runtime.exceptionThrown') {
    const text = message.params.exceptionDetails.exception?.description || message.params.exceptionDetails.text;
    lines.push('exception: ' + text);
    console.log(`  page exception: ${text}`);
  }
});
async function evaluate(tab, expression) {
  const r = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true }, tab.sessionId);
  return r.result.value;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function waitFor(test, timeoutS, what) {
  const until = Date.now() + timeoutS * 1000;
  while (Date.now() < until) {
    const found = test();
    if (found) return found;
    await sleep(250);
  }
  throw new Error(`timed out after ${timeoutS} s waiting for ${what}`);
}

// The autoplay's row of a level: numbers under its header ("level  walls  voxels ..."), read by the
// header's column names so that a column added later does not hide the row.
function levelRow(from) {
  let names = null;
  for (let i = 0; i < lines.length; ++i) {
    const words = lines[i].trim().split(/\s+/);
    if (words[0] === 'level' && words[1] === 'walls') { names = words; continue; }
    if (!names || i < from) continue;
    if (words.length !== names.length || !words.every((w) => /^\d+(\.\d+)?$/.test(w))) continue;
    const col = (name) => Number(words[names.indexOf(name)]);
    return { level: col('level'), gameSeconds: col('game_s'), frames: col('frames'), meanMs: col('mean_ms'), line: lines[i] };
  }
  return null;
}
const exitLine = (from) => lines.slice(from).find((l) => l.startsWith('morvane: exit status'));

// ---- PNG: distinct colours in a sample of the picture (a blank frame has one or two)
function distinctColours(png) {
  let pos = 8, width = 0, height = 0, colourType = 0;
  const idat = [];
  while (pos < png.length) {
    const length = png.readUInt32BE(pos);
    const type = png.toString('ascii', pos + 4, pos + 8);
    const data = png.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') { width = data.readUInt32BE(0); height = data.readUInt32BE(4); colourType = data[9]; }
    if (type === 'IDAT') idat.push(data);
    pos += 12 + length;
  }
  const channels = colourType === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, pa = Math.abs(e - a), pb = Math.abs(e - b), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + p) & 255;
    }
    rows.push(line);
    previous = line;
  }
  const colours = new Set();
  for (let y = 0; y < height; y += 4)
    for (let x = 0; x < width; x += 4) {
      const i = x * channels;
      colours.add((rows[y][i] << 16) | (rows[y][i + 1] << 8) | rows[y][i + 2]);
    }
  return colours.size;
}

// ---- one autoplayed level in `tab`; returns its row
async function playLevel(tab, from, picture) {
  await waitFor(() => lines.slice(from).some((l) => l.startsWith('choosing Dice')) || exitLine(from),
                LEVEL_TIMEOUT_S, 'the autoplay to choose Dice');
  if (picture) {
    await sleep(MIDPLAY_S * 1000);
    const shot = await send('Page.captureScreenshot', { format: 'png' }, tab.sessionId);
    const png = Buffer.from(shot.data, 'base64');
    writeFileSync(join(outDir, 'check-midplay.png'), png);
    const colours = distinctColours(png);
    colours >= 24 ? pass(`the picture mid-play has ${colours} colours (check-midplay.png)`)
                  : fail(`the picture mid-play is blank (${colours} colours)`);
    const fps = await evaluate(tab, `new Promise((done) => { let n = 0; const t0 = performance.now();
        const tick = () => { ++n; performance.now() - t0 < 5000 ? requestAnimationFrame(tick) : done(n * 1000 / (performance.now() - t0)); };
        requestAnimationFrame(tick); })`);
    say(`page frames per second mid-play: ${fps.toFixed(1)}`);
  }
  const row = await waitFor(() => levelRow(from) || (exitLine(from) && { failed: exitLine(from) }),
                            LEVEL_TIMEOUT_S, 'the level row');
  if (row.failed) throw new Error(`the run ended without a level row: ${row.failed}`);
  await waitFor(() => exitLine(from), 60, 'the run to end');
  if (exitLine(from) !== 'morvane: exit status 0') fail(exitLine(from));
  await evaluate(tab, 'Module.whenDataStored()');
  say(`level ${row.level} played: ${row.frames} frames, ${row.meanMs} ms each (${(1000 / row.meanMs).toFixed(1)} fps)`);
  return row;
}

if (measure) {
  try {
    // MORVANE_CHECK_QUERY adds to the page's query, such as "&level=19" to measure a late level.
    const tab = await openTab(base + `index.html?autoplay=1&levels=${measure}${process.env.MORVANE_CHECK_QUERY || ''}`);
    await waitFor(() => exitLine(0), LEVEL_TIMEOUT_S * measure, 'the run to end');
    for (const line of lines) if (/^\s*\d+\s+\d+/.test(line)) say(`row: ${line}`);
    await send('Target.closeTarget', { targetId: tab.targetId });
  } catch (error) {
    fail(error.message);
  }
} else try {
  const url = base + 'index.html?autoplay=1&levels=1';
  // The later levels only show that the save moved on: long frames play them in a third of the time.
  const quick = url + '&fixed-dt=0.05';
  say(`opening ${url}`);
  let tab = await openTab(url);
  let from = 0;
  const first = await playLevel(tab, from, true);
  pass(`the autoplay played level ${first.level}: ${first.line.trim()}`);

  from = lines.length;
  say('reloading the page, with long frames');
  await send('Page.navigate', { url: quick }, tab.sessionId);
  const second = await playLevel(tab, from, false);
  second.level === first.level + 1 ? pass(`after the reload the level is ${second.level}`)
                                   : fail(`after the reload the level is ${second.level}, not ${first.level + 1}`);

  from = lines.length;
  say('closing the tab and opening a new one');
  await send('Target.closeTarget', { targetId: tab.targetId });
  tab = await openTab(quick);
  const third = await playLevel(tab, from, false);
  third.level === second.level + 1 ? pass(`in a new tab the level is ${third.level}`)
                                   : fail(`in a new tab the level is ${third.level}, not ${second.level + 1}`);
} catch (error) {
  fail(error.message);
}

for (const name of ['index.html', 'morvane.js', 'morvane.wasm', 'morvane.data']) {
  try { say(`${name}: ${statSync(join(root, name)).size} bytes`); } catch { /* reported by the build */ }
}
const closed = new Promise((resolve) => chrome.once('exit', resolve));
chrome.kill();
await closed;
server.close();
rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
console.log(failed ? 'web check: FAILED' : 'web check: passed');
process.exit(failed ? 1 : 0);
