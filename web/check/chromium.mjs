// Headless Chromium driven over --remote-debugging-pipe: JSON messages ended by NUL on fds 3 (in)
// and 4 (out). One browser, tabs in it, and every line the pages print.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Chromium {
  // `echo` prints each page line as it comes.
  constructor({ binary = process.env.CHROMIUM || 'chromium', echo = true } = {}) {
    this.profile = mkdtempSync(join(tmpdir(), 'morvane-check-'));
    this.process = spawn(binary, [
      '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--remote-debugging-pipe', `--user-data-dir=${this.profile}`, '--no-first-run',
      '--no-default-browser-check', '--window-size=540,960', '--autoplay-policy=no-user-gesture-required',
      'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.process.stderr.on('data', () => {});
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    // Every line printed by any page, in order, as { text, sessionId, at } (at: ms since the epoch).
    this.lines = [];
    let buffered = '';
    this.process.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        if (message.id && this.pending.has(message.id)) {
          const { resolve, reject } = this.pending.get(message.id);
          this.pending.delete(message.id);
          message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
        } else if (message.method) {
          this.onEvent(message, echo);
        }
      }
    });
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  onEvent(message, echo) {
    const at = message.params?.timestamp ?? message.params?.entry?.timestamp ?? Date.now();
    const add = (text) => {
      for (const line of text.split('\n')) {
        this.lines.push({ text: line, sessionId: message.sessionId, at });
        if (echo) console.log(`  page: ${line}`);
      }
    };
    if (message.method === 'Runtime.consoleAPICalled') {
      add(message.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    } else if (message.method === 'Runtime.exceptionThrown') {
      const details = message.params.exceptionDetails;
      add('exception: ' + (details.exception?.description || details.text));
    } else if (message.method === 'Log.entryAdded' && message.params.entry.level === 'error') {
      add(`browser: ${message.params.entry.text} ${message.params.entry.url || ''}`.trim());
    }
    for (const listener of this.listeners) listener(message);
  }

  // A new tab at `url`. `metrics` sets its viewport ({ width, height, deviceScaleFactor, mobile });
  // `before(tab)` runs once the tab is attached and before it navigates.
  async open(url, { metrics, before } = {}) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(this, targetId, sessionId);
    await tab.send('Runtime.enable');
    await tab.send('Page.enable');
    await tab.send('Log.enable');
    await tab.send('Network.enable');
    if (metrics) await tab.send('Emulation.setDeviceMetricsOverride', { mobile: false, deviceScaleFactor: 1, ...metrics });
    if (before) await before(tab);
    await tab.navigate(url);
    return tab;
  }

  async close() {
    const closed = new Promise((resolve) => this.process.once('exit', resolve));
    this.process.kill();
    await closed;
    // Its helper processes may still be writing the profile for a moment.
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (error) {
      console.log(`(could not remove the browser profile ${this.profile}: ${error.code})`);
    }
  }
}

export class Tab {
  constructor(browser, targetId, sessionId) {
    Object.assign(this, { browser, targetId, sessionId });
  }
  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }
  // Where this tab's next lines start.
  mark() {
    return this.browser.lines.length;
  }
  // This tab's lines since `from`.
  linesSince(from) {
    return this.entriesSince(from).map((l) => l.text);
  }
  // The same with the time each was printed.
  entriesSince(from) {
    return this.browser.lines.slice(from).filter((l) => l.sessionId === this.sessionId);
  }
  navigate(url) {
    return this.send('Page.navigate', { url });
  }
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression.slice(0, 60)}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  close() {
    return this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }
}

// Polls `test` every 250 ms until it gives something truthy, which it returns.
export async function waitFor(test, timeoutS, what) {
  const until = Date.now() + timeoutS * 1000;
  while (Date.now() < until) {
    const found = await test();
    if (found) return found;
    await sleep(250);
  }
  throw new Error(`timed out after ${timeoutS} s waiting for ${what}`);
}
