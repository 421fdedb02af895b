#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"

namespace Morvane::Tetris {

/// One page of the tutorial overlay: its object, its text and its pictures. The object starts inactive.
struct TutorialBlock {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Image>> images;

    /// Activates the page and fades its text and pictures in to opaque white (sine-out, real time).
    void ShowBlock();
    /// Fades the page out (real time) and deactivates it once faded.
    void HideBlock();
};

}  // namespace Morvane::Tetris
