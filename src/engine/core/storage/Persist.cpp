#include "engine/core/storage/Persist.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistNow() {
#ifdef __EMSCRIPTEN__
    // web/pre.js defines it once the data folder is mounted.
    EM_ASM({
        if (Module['persistNow']) Module['persistNow']();
    });
#endif
}

}  // namespace engine
