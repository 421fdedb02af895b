// When the page copies its data folder to IndexedDB. Plain ES5 (the toolchain's minifier reads no
// newer forms); loaded before pre.js, and alone by the test in web/test/.
//
// morvaneStoreSchedule(store, timers) -> { changed, now, idle, stats }
//   store(done)  starts one copy and calls done(error) when it is in;
//   timers       { now() ms, set(fn, ms) -> id, clear(id) }.
// changed()      something was written: copied at most once a second, after the frame that wrote.
// now(inEvent)   copy at once what is written up to the end of this frame (a level's end, a purchase);
//                inEvent for a page being hidden or closed, which may not run another task: the
//                copy starts before it returns.
// idle(fn)       fn() once everything changed so far is copied.
function morvaneStoreSchedule(store, timers) {
  var INTERVAL_MS = 1000;
  var dirty = false, storing = false, urgent = false, timer = null, lastStart = -Infinity;
  var waiting = [];
  var stats = { stores: 0, immediate: 0, failures: 0 };

  function run() {
    timer = null;
    if (storing || !dirty) return;
    dirty = false;
    storing = true;
    lastStart = timers.now();
    ++stats.stores;
    store(function (error) {
      storing = false;
      if (error) ++stats.failures;
      if (dirty) {
        if (urgent) start(); else schedule();
        return;
      }
      urgent = false;
      while (waiting.length) waiting.shift()();
    });
  }
  function start() {
    urgent = false;
    if (timer !== null) timers.clear(timer);
    timer = null;
    run();
  }
  function schedule() {
    if (timer !== null || storing) return;
    timer = timers.set(run, Math.max(0, lastStart + INTERVAL_MS - timers.now()));
  }
  return {
    changed: function () {
      dirty = true;
      schedule();
    },
    now: function (inEvent) {
      ++stats.immediate;
      if (storing) {
        urgent = true;
      } else if (inEvent) {
        start();
      } else {
        // After the frame that asked: a save of several files is copied whole.
        if (timer !== null) timers.clear(timer);
        timer = timers.set(run, 0);
      }
    },
    idle: function (fn) {
      if (!dirty && !storing) fn(); else waiting.push(fn);
    },
    stats: stats,
  };
}
