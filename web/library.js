// JavaScript functions the web build gives the engine in place of the toolchain's own.
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas by the device pixel ratio. A phone's 3 costs more than half the frame rate
  // on its GPU for a sharpness that 2 already gives, so the canvas stops at 2 (web/index.html may
  // set Module.maxPixelRatio to change that).
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Math.min(ratio, Module['maxPixelRatio'] || 2);
  },
});
