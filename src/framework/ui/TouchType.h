#pragma once

#include <cstdint>

namespace tamsel {

/// When a followed touch counts as ended.
enum class TouchType : int32_t {
    POINTER_UP = 0,  // when the pointer is released
    END_DRAG = 1,    // when a drag ends
};

}  // namespace tamsel
