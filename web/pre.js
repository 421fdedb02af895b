// Runs before the game starts. Plain ES5: the toolchain's minifier reads no newer forms. The page's
// address becomes the command line; the data folder lives in the browser's IndexedDB, loaded before
// main and stored again as store-schedule.js says.

performance.mark('morvane-runtime-run');

// Query keys that a page may pass on, and those among them that are switches without a value.
var MORVANE_KEYS = ['game', 'seed', 'autoplay', 'levels', 'level', 'debug', 'fixed-dt', 'frames', 'screenshot'];
var MORVANE_SWITCHES = ['autoplay', 'debug', 'screenshot'];
var MORVANE_DATA = '/data';
// Where ?screenshot=1 has the last frame written: a fixed name outside the data folder, so the
// address never names a file.
var MORVANE_FRAME = '/frame.png';

// "?game=dice&autoplay=1&levels=1" -> --game dice --autoplay --levels 1. A switch set to 0 is off.
Module['arguments'] = (function () {
  var args = [];
  if (typeof location === 'undefined') return args;
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (MORVANE_KEYS.indexOf(key) < 0) return;
    if (MORVANE_SWITCHES.indexOf(key) >= 0) {
      if (value !== '0' && value !== 'false') args.push('--' + key);
      if (key === 'screenshot' && args[args.length - 1] === '--screenshot') args.push(MORVANE_FRAME);
    } else {
      args.push('--' + key, value);
    }
  });
  return args;
})();

// The frame that ?screenshot=1 wrote, as base64 PNG; null before it is written.
Module['screenshotBase64'] = function () {
  var bytes;
  try {
    bytes = FS.readFile(MORVANE_FRAME);
  } catch (e) {
    return null;
  }
  var text = '';
  for (var i = 0; i < bytes.length; i += 32768) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
  return btoa(text);
};

// Before the run's first step, as the script ends: the saves load from IndexedDB while the wasm
// module is still being instantiated, and the game starts once both are done.
Module['preInit'] = (Module['preInit'] || []).concat([function () {
  ENV['XDG_DATA_HOME'] = MORVANE_DATA;  // the data folder is /data/morvane
  ENV['MORVANE_ASSETS'] = '/assets';
  ENV['MORVANE_FONT'] = '/fonts/DejaVuSans.ttf';

  FS.mkdir(MORVANE_DATA);
  FS.mount(IDBFS, {}, MORVANE_DATA);

  // Copied to IndexedDB at most once a second, and at once when the game asks (a level's end, a
  // purchase: engine::PersistNow) or the page is hidden or closed.
  var schedule = morvaneStoreSchedule(function (done) {
    FS.syncfs(false, function (error) {
      if (error) console.error('morvane: cannot store the data: ' + error);
      done(error);
    });
  }, {
    now: function () { return performance.now(); },
    set: function (fn, ms) { return setTimeout(fn, ms); },
    clear: function (id) { clearTimeout(id); },
  });
  function changed(path) {
    if (typeof path !== 'string' || !(path === MORVANE_DATA || path.indexOf(MORVANE_DATA + '/') === 0)) return;
    schedule.changed();
  }
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      changed(pathOf.apply(null, arguments));
      return result;
    };
  }
  var self = function (path) { return path; };
  // The load itself writes the folder: watching starts once it is in. A failed load watches
  // nothing, as storing the empty folder would delete the saves it could not read.
  function watchAll() {
    watch('write', function (stream) { return stream && stream.path; });
    watch('rename', function (from, to) { changed(from); return to; });
    watch('unlink', self);
    watch('rmdir', self);
    watch('mkdir', self);
    watch('truncate', function (path) { return typeof path === 'string' ? path : undefined; });
    watch('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
  }
  addRunDependency('morvane-data');
  performance.mark('morvane-data-load');
  FS.syncfs(true, function (error) {
    performance.mark('morvane-data-loaded');
    if (error) console.error('morvane: cannot load the saved data, so nothing will be saved: ' + error);
    else watchAll();
    removeRunDependency('morvane-data');
  });

  Module['persistNow'] = function () { schedule.now(false); };
  // Resolves once every change so far is in IndexedDB (used by the browser check).
  Module['whenDataStored'] = function () {
    return new Promise(function (resolve) { schedule.idle(resolve); });
  };
  // How many copies ran, how many were asked for at once, how many failed.
  Module['storeStats'] = function () { return JSON.parse(JSON.stringify(schedule.stats)); };
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () { if (document.hidden) schedule.now(true); });
    window.addEventListener('pagehide', function () { schedule.now(true); });
  }
}]);
