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

/// Small builders for scene UI. Screens are designed on a 540 x 960 portrait reference; the canvas
/// keeps all of it on every screen shape and grows the other way, so elements hang from the edge or
/// corner they belong to.
struct UiFactory {
    static constexpr engine::Vector2 REFERENCE_RESOLUTION{540, 960};

    /// The point an element hangs from: an edge's middle, a corner, or the centre.
    enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// A screen-space canvas over the screen, scaled so the whole reference fits.
    static engine::Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);

    /// A rect `size` big whose `at` point lies `offset` from the same point of its parent (x to the
    /// right, y up): Anchor::Top with {0, -20} hangs 20 units below the parent's top edge.
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent, Anchor at,
                                             engine::Vector2 offset, engine::Vector2 size);
    /// Hangs an existing rect from its parent as CreateRect does.
    static void Place(engine::RectTransform* rect, Anchor at, engine::Vector2 offset);
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent, Anchor at,
                                      engine::Vector2 offset, engine::Vector2 size, engine::Color color);
    static engine::Text* CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, Anchor at, engine::Vector2 offset,
                                     engine::Vector2 size, float fontSize,
                                     engine::Color color = engine::Color::white());
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, Anchor at, engine::Vector2 offset,
                                        engine::Vector2 size, engine::Color color);

    /// The same, centred in the parent and moved by `position`: for parts of an element that belong to
    /// its middle.
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 position, engine::Vector2 size);
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color);
    static engine::Text* CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                     float fontSize, engine::Color color = engine::Color::white());
    /// An image with a button and a centred caption.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color color);

    /// Stretches a rect over its whole parent.
    static void Stretch(engine::RectTransform* rect);
    /// A rect across the parent's whole width, `height` high, whose top (or bottom) edge lies `offset`
    /// inside the parent's top (or bottom) edge.
    static engine::RectTransform* CreateBand(const std::string& name, engine::Transform* parent, bool top,
                                             float offset, float height);
    /// A centred column `width` wide over the parent's whole height.
    static engine::RectTransform* CreateColumn(const std::string& name, engine::Transform* parent,
                                               float width);
    /// A rect over the parent that keeps to the screen's safe area (the parent must cover the screen).
    static engine::RectTransform* CreateSafeArea(engine::Transform* parent);

    /// The label breaks its lines at spaces (with `wrap`) and shrinks, down to `minFontSize`, to fit.
    static engine::Text* Fit(engine::Text* label, float minFontSize, bool wrap = false);
    /// Draws the image with the 9-sliced picture `sprite` (96 x 96 with 24-pixel borders); nothing
    /// when the name is empty.
    static void Panel(engine::Image* image, const std::string& sprite);
    /// Gives the image the picture `sprite`; nothing when the name is empty.
    static void Icon(engine::Image* image, const std::string& sprite);
};

}  // namespace Morvane::View
