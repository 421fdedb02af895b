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
    void SetIcon(const engine::Sprite& icon);
    void SetText(const std::string& str);
    void SetFloat(float value);
    void SetTextColor(engine::Color color);
    /// With `_needCentered`: sizes the text to its preferred size and lays the two out side by side
    /// around the group's centre, `_space` layout units apart.
    void Refresh();

    // Set by the scene builder.
    engine::Ref<engine::Image> _icon;
    engine::Ref<UniversalText> _text;
    bool _needCentered = false;
    float _space = 0;
    bool _textFirst = true;

  protected:
    void Update() override;

  private:
    std::string _textValue;
};

}  // namespace tamsel
