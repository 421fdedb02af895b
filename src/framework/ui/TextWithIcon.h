#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Sprite.h"
#include "framework/ui/UniversalText.h"

namespace tamsel {

/// An icon and a text kept centred together as one group, the group's rect as wide as both.
class TextWithIcon : public engine::Component {
  public:
    struct Parts {
        engine::Image* icon = nullptr;
        UniversalText* text = nullptr;
        /// Refresh lays the two out; without it they stay where the builder put them.
        bool needCentered = false;
        /// Between the text and the icon, in layout units.
        float space = 0;
        bool textFirst = true;
    };
    /// Takes the parts whole; the builder calls it once.
    void Setup(const Parts& parts);
    void SetIcon(const engine::Sprite& icon);
    void SetText(const std::string& str);
    void SetFloat(float value);
    void SetTextColor(engine::Color color);
    /// With `needCentered`: sizes the text to its preferred size and lays the two out side by side
    /// around the group's centre, `space` layout units apart.
    void Refresh();

    engine::Image* Icon() const { return _icon.Get(); }
    UniversalText* Text() const { return _text.Get(); }

  protected:
    void Update() override;

  private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<UniversalText> _text;
    bool _needCentered = false;
    float _space = 0;
    bool _textFirst = true;
    std::string _textValue;
};

}  // namespace tamsel
