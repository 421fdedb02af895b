#include "engine/platform/WebHaptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void WebHaptics::Pulse([[maybe_unused]] int milliseconds) {
#ifdef __EMSCRIPTEN__
    // Before the player's first tap the browser refuses, and says so in the console each time.
    EM_ASM(
        {
            var tapped = !navigator.userActivation || navigator.userActivation.hasBeenActive;
            if (navigator.vibrate && tapped) navigator.vibrate($0);
        },
        milliseconds);
#endif
}

}  // namespace engine
