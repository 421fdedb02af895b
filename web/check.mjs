// The browser check: serves build/web, opens it in headless Chromium driven over the DevTools pipe,
// draws one seeded frame of the play screen and compares it with the native build's, lets the
// autoplay play one Dice level, then reloads the page and closes and reopens the tab, each time
// expecting the saved level to have moved on by one.
// node web/check.mjs [build/web] ; prints what it saw and exits 0 when every step held.
// node web/check.mjs build/web --measure N ; only plays levels 1 to N and prints their rows (the
// frame times for the comparison with native in bench/README.md).
// node web/check.mjs build/web --frame ; only the frame comparison.
// MORVANE_NATIVE names the native game for the frame comparison (default build/dev/morvane).
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { Chromium, sleep, waitFor } from './check/chromium.mjs';
import { comparePictures, decodePng, distinctColours } from './check/png.mjs';

const root = process.argv[2] || 'build/web';
const measure = process.argv[3] === '--measure' ? Number(process.argv[4] || 1) : 0;
const frameOnly = process.argv[3] === '--frame';
const outDir = process.env.MORVANE_CHECK_OUT || root;
const native = process.env.MORVANE_NATIVE || 'build/dev/morvane';
// One level on a software renderer; a stuck page fails long before.
const LEVEL_TIMEOUT_S = Number(process.env.MORVANE_CHECK_TIMEOUT || 900);
const MIDPLAY_S = 20;

// The compared frame: the play screen just after the first dice landed, with its faces, the doubled
// roll's mark and the cells' letters in view, before the first shot. Both sides rasterise on the
// CPU (SwiftShader, llvmpipe) and differ along edges; a channel within TOLERANCE counts as equal,
// and at least MIN_SHARE of the pixels must be. The dice faces and letters alone cover about 2 %.
const FRAME = { width: 540, height: 960, seed: 1, fixedDt: 0.02, frames: 350 };
const TOLERANCE = 24;
const MIN_SHARE = 0.99;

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

const browser = new Chromium();
const exitLine = (tab, from) => tab.linesSince(from).find((l) => l.startsWith('morvane: exit status'));

// The autoplay's row of a level: numbers under its header ("level  walls  voxels ..."), read by the
// header's column names so that a column added later does not hide the row.
function levelRow(tab, from) {
  let names = null;
  const all = tab.linesSince(0);
  const first = all.length - tab.linesSince(from).length;
  for (let i = 0; i < all.length; ++i) {
    const words = all[i].trim().split(/\s+/);
    if (words[0] === 'level' && words[1] === 'walls') { names = words; continue; }
    if (!names || i < first) continue;
    if (words.length !== names.length || !words.every((w) => /^\d+(\.\d+)?$/.test(w))) continue;
    const col = (name) => Number(words[names.indexOf(name)]);
    return { level: col('level'), gameSeconds: col('game_s'), frames: col('frames'), meanMs: col('mean_ms'), line: all[i] };
  }
  return null;
}

// ---- the same seeded frame in the page and natively
function nativeFrame(path) {
  if (!existsSync(native)) throw new Error(`no native game at ${native} to compare with (MORVANE_NATIVE)`);
  const data = mkdtempSync(join(tmpdir(), 'morvane-native-'));
  try {
    const run = spawnSync(native, ['--game', 'dice', '--autoplay', '--seed', String(FRAME.seed),
      '--fixed-dt', String(FRAME.fixedDt), '--frames', String(FRAME.frames), '--screenshot', path,
      '--resolution', `${FRAME.width}x${FRAME.height}`, '--data-dir', data], {
      env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy',
             ASAN_OPTIONS: process.env.ASAN_OPTIONS || 'intercept_tls_get_addr=0' },
      encoding: 'utf8', timeout: 300000,
    });
    if (run.status !== 0) throw new Error(`the native frame failed (status ${run.status}): ${(run.stderr || '').slice(-400)}`);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
  return readFileSync(path);
}

async function compareFrames() {
  const query = `?game=dice&autoplay=1&seed=${FRAME.seed}&fixed-dt=${FRAME.fixedDt}&frames=${FRAME.frames}&screenshot=1`;
  say(`drawing frame ${FRAME.frames} of ${query} at ${FRAME.width} x ${FRAME.height}, in the page and natively`);
  const tab = await browser.open(base + 'index.html' + query,
                                 { metrics: { width: FRAME.width, height: FRAME.height } });
  const nativePng = nativeFrame(join(outDir, 'check-frame-native.png'));
  await waitFor(() => exitLine(tab, 0), LEVEL_TIMEOUT_S, 'the page to draw its frame');
  if (exitLine(tab, 0) !== 'morvane: exit status 0') fail(`the page's frame run: ${exitLine(tab, 0)}`);
  const shot = await tab.evaluate('Module.screenshotBase64()');
  await tab.close();
  if (!shot) throw new Error('the page wrote no frame');
  const pagePng = Buffer.from(shot, 'base64');
  writeFileSync(join(outDir, 'check-frame-page.png'), pagePng);
  const page = decodePng(pagePng), nat = decodePng(nativePng);
  const colours = distinctColours(page);
  if (colours < 24) fail(`the page's frame is blank (${colours} colours)`);
  const { share, diff, reason } = comparePictures(page, nat, TOLERANCE);
  if (diff) writeFileSync(join(outDir, 'check-frame-diff.png'), diff);
  const text = `${(share * 100).toFixed(2)} % of the pixels within ${TOLERANCE} of native (at least ` +
               `${MIN_SHARE * 100} % needed; check-frame-page.png, -native.png, -diff.png)`;
  reason ? fail(`the frames cannot be compared: ${reason}`) : share >= MIN_SHARE ? pass(text) : fail(text);
}

// ---- one autoplayed level in `tab`; returns its row
async function playLevel(tab, from, picture) {
  await waitFor(() => tab.linesSince(from).some((l) => l.startsWith('choosing Dice')) || exitLine(tab, from),
                LEVEL_TIMEOUT_S, 'the autoplay to choose Dice');
  if (picture) {
    await sleep(MIDPLAY_S * 1000);
    const fps = await tab.evaluate(`new Promise((done) => { let n = 0; const t0 = performance.now();
        const tick = () => { ++n; performance.now() - t0 < 5000 ? requestAnimationFrame(tick) : done(n * 1000 / (performance.now() - t0)); };
        requestAnimationFrame(tick); })`);
    say(`page frames per second mid-play: ${fps.toFixed(1)}`);
  }
  const row = await waitFor(() => levelRow(tab, from) || (exitLine(tab, from) && { failed: exitLine(tab, from) }),
                            LEVEL_TIMEOUT_S, 'the level row');
  if (row.failed) throw new Error(`the run ended without a level row: ${row.failed}`);
  await waitFor(() => exitLine(tab, from), 60, 'the run to end');
  if (exitLine(tab, from) !== 'morvane: exit status 0') fail(exitLine(tab, from));
  await tab.evaluate('Module.whenDataStored()');
  say(`level ${row.level} played: ${row.frames} frames, ${row.meanMs} ms each (${(1000 / row.meanMs).toFixed(1)} fps)`);
  return row;
}

if (measure) {
  try {
    // MORVANE_CHECK_QUERY adds to the page's query, such as "&level=19" to measure a late level.
    const tab = await browser.open(base + `index.html?autoplay=1&levels=${measure}${process.env.MORVANE_CHECK_QUERY || ''}`);
    await waitFor(() => exitLine(tab, 0), LEVEL_TIMEOUT_S * measure, 'the run to end');
    for (const line of tab.linesSince(0)) if (/^\s*\d+\s+\d+/.test(line)) say(`row: ${line}`);
    await tab.close();
  } catch (error) {
    fail(error.message);
  }
} else if (frameOnly) {
  try {
    await compareFrames();
  } catch (error) {
    fail(error.message);
  }
} else try {
  await compareFrames();

  const url = base + 'index.html?autoplay=1&levels=1';
  // The later levels only show that the save moved on: long frames play them in a third of the time.
  const quick = url + '&fixed-dt=0.05';
  say(`opening ${url}`);
  let tab = await browser.open(url);
  let from = tab.mark();
  const first = await playLevel(tab, from, true);
  pass(`the autoplay played level ${first.level}: ${first.line.trim()}`);

  from = tab.mark();
  say('reloading the page, with long frames');
  await tab.navigate(quick);
  const second = await playLevel(tab, from, false);
  second.level === first.level + 1 ? pass(`after the reload the level is ${second.level}`)
                                   : fail(`after the reload the level is ${second.level}, not ${first.level + 1}`);

  say('closing the tab and opening a new one');
  await tab.close();
  tab = await browser.open(quick);
  const third = await playLevel(tab, 0, false);
  third.level === second.level + 1 ? pass(`in a new tab the level is ${third.level}`)
                                   : fail(`in a new tab the level is ${third.level}, not ${second.level + 1}`);
} catch (error) {
  fail(error.message);
}

for (const name of ['index.html', 'morvane.js', 'morvane.wasm', 'morvane.data']) {
  try { say(`${name}: ${statSync(join(root, name)).size} bytes`); } catch { /* reported by the build */ }
}
await browser.close();
server.close();
console.log(failed ? 'web check: FAILED' : 'web check: passed');
process.exit(failed ? 1 : 0);
