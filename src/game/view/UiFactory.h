#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace Morvane::View {

/// Small builders for scene UI in the portrait reference layout (540 x 960 units).
struct UiFactory {
    static constexpr engine::Vector2 REFERENCE_RESOLUTION{540, 960};

    /// A screen-space canvas stretched over the screen.
    static engine::Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    /// A rect anchored at its parent's centre, `size` units big, offset by `position`.
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 position, engine::Vector2 size);
    /// Stretches a rect over its whole parent.
    static void Stretch(engine::RectTransform* rect);
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color);
    static engine::Text* CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                     float fontSize, engine::Color color = engine::Color::white());
    /// An image with a button and a centred caption.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color color);
};

}  // namespace Morvane::View
