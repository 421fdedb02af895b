/*
 * Polls the screen size in an endless coroutine launched from Start and calls the virtual
 * ChangeOrientation when it differs from the stored one. The base version does nothing, so
 * reacting is left to subclasses.
 */
#include "framework/ui/OrientationChanger.h"

#include "engine/core/Screen.h"

namespace tamsel {

void OrientationChanger::ChangeOrientation(const OrientationParams&) {}

void OrientationChanger::Start() {
    StartOrientationWatch();
}

void OrientationChanger::StartOrientationWatch() {
    StartCoroutine(WatchOrientation());
}

engine::Routine<> OrientationChanger::WatchOrientation() {
    while (true) {
        int w = engine::Screen::Width(), h = engine::Screen::Height();
        // The stored size starts at 0 x 0, so the first pass reports any real screen. A resize
        // that keeps the orientation is reported too.
        if (w != _screenWidth || h != _screenHeight) {
            _screenWidth = w;
            _screenHeight = h;
            ChangeOrientation(h < w ? _landscapeParams : _portraitParams);
        }
        // Real time, so a paused game still follows a turned device.
        co_await engine::WaitForSecondsRealtime{CHECK_INTERVAL};
    }
}

}  // namespace tamsel
