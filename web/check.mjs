// The browser check: serves build/web as a host should (web/serve.mjs), opens it in headless
// Chromium driven over the DevTools pipe, and checks in turn that
// - the page's files fit the download budget;
// - a first visit on an emulated phone (fast 4G, pixel ratio 3) starts, with its times printed,
//   a manifest without errors, an active service worker, the canvas at pixel ratio 2 in the whole
//   window in both orientations, and a second tab refused while the first plays;
// - one seeded frame of the play screen matches the native build's;
// - the autoplay plays a Dice level (the page vibrating), then a reload with the network off plays
//   the next one, and a new tab the one after, each time with the saved level moved on by one;
//   hiding the page copies its saves at once;
// - no request was answered 404.
// node web/check.mjs [build/web] ; prints what it saw and exits 0 when every step held.
// node web/check.mjs build/web --measure N ; only plays levels 1 to N and prints their rows (the
// frame times for the comparison with native in README.md).
// node web/check.mjs build/web --frame ; only the frame comparison.
// MORVANE_NATIVE names the native game for the frame comparison (default build/dev/morvane).
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Chromium, sleep, waitFor } from './check/chromium.mjs';
import { comparePictures, decodePng, distinctColours } from './png.mjs';
import { createPageServer } from './serve.mjs';

const root = process.argv[2] || 'build/web';
const measure = process.argv[3] === '--measure' ? Number(process.argv[4] || 1) : 0;
const frameOnly = process.argv[3] === '--frame';
const outDir = process.env.MORVANE_CHECK_OUT || root;
const native = process.env.MORVANE_NATIVE || 'build/dev/morvane';
// One level on a software renderer; a stuck page fails long before.
const LEVEL_TIMEOUT_S = Number(process.env.MORVANE_CHECK_TIMEOUT || 900);
const MIDPLAY_S = 10;
// Everything the page downloads, compressed as served with gzip, in bytes.
const BUDGET_GZIP = 1.2e6;
// Chromium's presets (DevTools' "Fast 4G"): bytes per second and round-trip milliseconds.
const FAST_4G = { offline: false, latency: 165, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };

// The compared frame: the play screen just after the first dice landed, with its faces, the doubled
// roll's mark and the cells' letters in view, before the first shot. Both sides rasterise on the
// CPU (SwiftShader, llvmpipe) and differ along edges; a channel within TOLERANCE counts as equal,
// and at least MIN_SHARE of the pixels must be (99.76 % here; 95.5 % with black dice faces and letters).
const FRAME = { width: 540, height: 960, seed: 1, fixedDt: 0.02, frames: 350 };
const TOLERANCE = 24;
const MIN_SHARE = 0.99;

const started = Date.now();
const seconds = () => ((Date.now() - started) / 1000).toFixed(1);
const say = (text) => console.log(`[${seconds()} s] ${text}`);
let failed = false;
const fail = (text) => { failed = true; console.log(`FAIL: ${text}`); };
const pass = (text) => console.log(`ok: ${text}`);

// ---- the page's files, served as a host should; every answer is kept
const answers = [];
const server = createPageServer(root, (answer) => answers.push(answer));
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

// ---- the download budget, from the sizes web/package.mjs wrote
function checkSizes() {
  const sizes = JSON.parse(readFileSync(join(root, 'sizes.json'), 'utf8'));
  const kb = (n) => `${(n / 1e3).toFixed(0)} KB`;
  for (const [name, size] of Object.entries(sizes.files))
    say(`${name}: ${kb(size.raw)} raw, ${kb(size.gzip)} gzip, ${kb(size.br)} brotli`);
  const text = `the page is ${kb(sizes.total.gzip)} with gzip (${kb(sizes.total.br)} with brotli, ` +
               `${kb(sizes.total.raw)} raw); the budget is ${kb(BUDGET_GZIP)} with gzip`;
  sizes.total.gzip <= BUDGET_GZIP ? pass(text) : fail(text);
}

// Milliseconds from the tab's navigation to its first drawn frame and to its start screen (the boot
// done: the game-type choice, or the autoplay's first step).
async function startTimes(tab, from) {
  await waitFor(() => tab.linesSince(from).includes('boot progress 100%'), LEVEL_TIMEOUT_S, 'the start screen');
  const origin = await tab.evaluate('performance.timeOrigin');
  const frame = await tab.evaluate(`performance.getEntriesByName('morvane-first-frame')[0]?.startTime ?? -1`);
  const done = tab.entriesSince(from).find((l) => l.text === 'boot progress 100%').at - origin;
  // The steps the page marks on its way (web/index.html, web/pre.js), in ms since navigation.
  const steps = await tab.evaluate(`performance.getEntriesByType('mark').filter((e) => e.name.startsWith('morvane-'))
      .map((e) => e.name.slice(8) + ' ' + Math.round(e.startTime)).join(', ')`);
  return { frame: Math.round(frame), start: Math.round(done), steps };
}

// ---- a phone's first and second visit, its manifest, worker, canvas, and a second tab
async function phoneVisits() {
  const emulate = (tab, conditions) => tab.send('Network.emulateNetworkConditions', conditions);
  say('first visit on an emulated phone (390 x 844 at pixel ratio 3, fast 4G: 9 Mbps, 165 ms)');
  let from = browser.lines.length;
  const first = await browser.open(base + 'index.html', { metrics: PHONE, before: (tab) => emulate(tab, FAST_4G) });
  const cold = await startTimes(first, from);
  say(`first visit: first frame after ${cold.frame} ms, start screen after ${cold.start} ms (${cold.steps})`);
  const encodings = answers.filter((a) => /\.(wasm|data|js)$/.test(a.path)).map((a) => `${a.path.split('.').pop()} ${a.encoding || 'raw'}`);
  encodings.every((e) => e.endsWith('br')) ? pass(`the runtime came with brotli (${encodings.join(', ')})`)
                                           : fail(`the runtime was not served compressed: ${encodings.join(', ')}`);

  const manifest = await first.send('Page.getAppManifest');
  const problems = (manifest.errors || []).map((e) => e.message);
  manifest.data && !problems.length ? pass(`the manifest has no errors (${manifest.url})`)
                                    : fail(`the manifest: ${problems.join('; ') || 'none found'}`);
  const worker = await first.evaluate(`navigator.serviceWorker.ready.then((r) => r.active && r.active.state)`);
  worker === 'activated' ? pass('the service worker is active') : fail(`the service worker is ${worker}`);
  const { installabilityErrors } = await first.send('Page.getInstallabilityErrors');
  const why = (installabilityErrors || []).map((e) => e.errorId);
  why.length ? fail(`the page cannot be installed: ${why.join(', ')}`) : pass('Chromium finds the page installable');

  const canvas = `(() => { const c = document.getElementById('canvas');
                   return [c.width, c.height, c.clientWidth, c.clientHeight, innerWidth, innerHeight]; })()`;
  const portrait = await first.evaluate(canvas);
  await first.send('Emulation.setDeviceMetricsOverride', { ...PHONE, width: PHONE.height, height: PHONE.width });
  await sleep(1000);
  const landscape = await first.evaluate(canvas);
  await first.send('Emulation.setDeviceMetricsOverride', PHONE);
  for (const [name, [w, h, cssW, cssH, winW, winH]] of [['portrait', portrait], ['landscape', landscape]]) {
    const text = `${name}: the canvas is ${cssW} x ${cssH} in a ${winW} x ${winH} window, drawn at ${w} x ${h}`;
    cssW === winW && cssH === winH && w === 2 * cssW && h === 2 * cssH ? pass(text)
      : fail(`${text} (the whole window at pixel ratio 2 expected)`);
  }

  say('a second tab while the first one plays');
  from = browser.lines.length;
  const second = await browser.open(base + 'index.html');
  const refused = await waitFor(() => second.evaluate(`document.getElementById('status')?.textContent`), 30,
                                'the second tab to say why it waits');
  await sleep(2000);
  const started = second.linesSince(from).some((l) => l.startsWith('data folder:'));
  !started && /already open/.test(refused) ? pass(`the second tab did not start: "${refused}"`)
                                           : fail(`the second tab started beside the first (it says "${refused}")`);
  await second.close();

  say('second visit, through the service worker, on the same network');
  from = browser.lines.length;
  await first.navigate(base + 'index.html');
  const warm = await startTimes(first, from);
  say(`second visit: first frame after ${warm.frame} ms, start screen after ${warm.start} ms (${warm.steps})`);
  await first.close();
  return { cold, warm };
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
  checkSizes();
  // First, while nothing of the page is in the browser's caches.
  await phoneVisits();
  await compareFrames();

  // Long frames play the levels in a fraction of the time; the frame rate is the page's all the same.
  const url = base + 'index.html?autoplay=1&levels=1&fixed-dt=0.1';
  say(`opening ${url}`);
  // The page's vibrations are counted, as if a player had tapped (the autoplay's taps are not the
  // browser's).
  const countPulses = (tab) => tab.send('Page.addScriptToEvaluateOnNewDocument', { source: `
      Object.defineProperty(navigator, 'userActivation', { value: { hasBeenActive: true, isActive: true } });
      navigator.vibrate = (ms) => { (window.morvanePulses = window.morvanePulses || []).push(ms); return true; };` });
  let tab = await browser.open(url, { before: countPulses });
  const first = await playLevel(tab, tab.mark(), true);
  pass(`the autoplay played level ${first.level}: ${first.line.trim()}`);
  const pulses = await tab.evaluate('window.morvanePulses || []');
  const kinds = [...new Set(pulses)].sort((a, b) => a - b).join(', ');
  // Level 1 has two walls and two level-ups (its row says so): 60 ms pulses and 40 ms ones.
  pulses.includes(60) && pulses.includes(40) ? pass(`the page vibrated ${pulses.length} times (${kinds} ms)`)
                                             : fail(`the page's vibrations: ${pulses.length} (${kinds} ms)`);

  say('reloading the page with the network off');
  await tab.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  let from = tab.mark();
  await tab.navigate(url);
  const offline = await startTimes(tab, from);
  say(`offline visit: first frame after ${offline.frame} ms, start screen after ${offline.start} ms (${offline.steps})`);
  const second = await playLevel(tab, from, false);
  second.level === first.level + 1 ? pass(`offline after the reload the level is ${second.level}`)
                                   : fail(`offline after the reload the level is ${second.level}, not ${first.level + 1}`);
  // The page being hidden starts its copy to IndexedDB before the event returns.
  const copy = await tab.evaluate(`(() => { const before = Module.storeStats().stores;
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      FS.writeFile('/data/morvane/check-hidden.txt', 'x');
      document.dispatchEvent(new Event('visibilitychange'));
      return Module.storeStats().stores - before; })()`);
  copy >= 1 ? pass('hiding the page started its copy to IndexedDB at once')
            : fail('hiding the page did not start its copy at once');
  await tab.evaluate('Module.whenDataStored()');

  say('closing the tab and opening a new one');
  await tab.close();
  tab = await browser.open(url);
  const third = await playLevel(tab, tab.mark(), false);
  third.level === second.level + 1 ? pass(`in a new tab the level is ${third.level}`)
                                   : fail(`in a new tab the level is ${third.level}, not ${second.level + 1}`);
  const kept = await tab.evaluate(`FS.readdir('/data/morvane').includes('check-hidden.txt')`);
  kept ? pass('what the hidden page wrote is there in the new tab') : fail('what the hidden page wrote is lost');
  const stats = await tab.evaluate('Module.storeStats()');
  say(`the new tab's copies to IndexedDB: ${stats.stores} for its level, ${stats.immediate} asked at once`);
  await tab.close();
} catch (error) {
  fail(error.message);
}

const missing = answers.filter((a) => a.status === 404).map((a) => a.path);
missing.length ? fail(`answered 404: ${[...new Set(missing)].join(', ')}`) : pass(`no request was answered 404 (${answers.length} answers)`);
await browser.close();
server.close();
console.log(failed ? 'web check: FAILED' : 'web check: passed');
process.exit(failed ? 1 : 0);
