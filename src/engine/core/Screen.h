#pragma once

#include "engine/core/math/Rect.h"

namespace engine {

/// The drawable surface in pixels. The platform (or a test) sets it; headless runs keep the default
/// portrait 540 x 960.
class Screen {
  public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
        if (!_hasSafeArea) _safeArea = Rect{0, 0, float(width), float(height)};
    }
    /// Part of the screen not covered by notches and rounded corners; the whole screen unless set.
    static Rect SafeArea() { return _safeArea; }
    static void SetSafeArea(Rect r) {
        _safeArea = r;
        _hasSafeArea = true;
    }
    static void Reset() {
        _hasSafeArea = false;
        SetSize(540, 960);
    }

  private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline Rect _safeArea{0, 0, 540, 960};
    static inline bool _hasSafeArea = false;
};

}  // namespace engine
