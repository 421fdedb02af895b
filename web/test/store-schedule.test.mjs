// node --test web/test/*.test.mjs : the page's store schedule under a fake clock.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';

const source = readFileSync(new URL('../store-schedule.js', import.meta.url), 'utf8');

// A schedule whose copies finish when the test says, on a clock the test moves.
function fixture() {
  const context = {};
  runInNewContext(source, context);
  let clock = 0, nextId = 1;
  const timers = new Map();
  const copies = [];  // start times of the copies; pending ones hold their done callback
  let pending = null;
  const schedule = context.morvaneStoreSchedule((done) => { copies.push(clock); pending = done; }, {
    now: () => clock,
    set: (fn, ms) => { timers.set(nextId, { fn, at: clock + ms }); return nextId++; },
    clear: (id) => timers.delete(id),
  });
  const advance = (ms) => {
    const until = clock + ms;
    for (;;) {
      const due = [...timers.entries()].filter(([, t]) => t.at <= until).sort((a, b) => a[1].at - b[1].at)[0];
      if (!due) break;
      timers.delete(due[0]);
      clock = due[1].at;
      due[1].fn();
    }
    clock = until;
  };
  const finish = () => { const done = pending; pending = null; done(); };
  return { schedule, advance, finish, copies, busy: () => pending !== null };
}

test('changes are copied after their frame, then at most once a second', () => {
  const f = fixture();
  f.schedule.changed();
  f.schedule.changed();
  f.advance(0);
  assert.deepEqual(f.copies, [0]);  // one copy for the frame's writes
  f.finish();
  for (let t = 0; t < 10; ++t) { f.advance(100); f.schedule.changed(); }
  f.advance(5);
  assert.deepEqual(f.copies, [0, 1000]);
  f.finish();
  f.advance(2000);
  assert.deepEqual(f.copies, [0, 1000, 2000]);  // the change at 1000 ms
});

test('a request to copy now skips the wait, after the frame that asked', () => {
  const f = fixture();
  f.schedule.changed();
  f.advance(0);
  f.finish();
  f.schedule.now(false);
  f.schedule.changed();  // written later in the same frame, still in this copy
  f.advance(0);
  assert.deepEqual(f.copies, [0, 0]);
});

test('a hidden or closed page starts its copy before the event returns', () => {
  const f = fixture();
  f.schedule.changed();
  f.schedule.now(true);
  assert.equal(f.busy(), true);
  assert.deepEqual(f.copies, [0]);
});

test('what changes during a copy is copied right after it when asked to be, else within the second', () => {
  for (const [urgent, expected] of [[true, [0, 10]], [false, [0, 1000]]]) {
    const f = fixture();
    f.schedule.changed();
    f.advance(0);
    f.schedule.changed();
    if (urgent) f.schedule.now(false);
    f.advance(10);
    f.finish();
    f.advance(1000);
    assert.deepEqual(f.copies, expected, `urgent ${urgent}`);
  }
});

test('idle waits for every change so far', () => {
  const f = fixture();
  let calls = 0;
  f.schedule.idle(() => ++calls);
  assert.equal(calls, 1);
  f.schedule.changed();
  f.schedule.idle(() => ++calls);
  f.advance(0);
  assert.equal(calls, 1);
  f.finish();
  assert.equal(calls, 2);
});
