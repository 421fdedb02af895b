#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/RichText.h"
#include "engine/core/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace tamsel {

/// Writes one value into whichever label its object carries (basic or rich) and into child texts.
class UniversalText : public engine::Component {
  public:
    /// Upper-cases text given through SetValue(string), formats it, writes it to the labels, then
    /// hands the upper-cased but unformatted text to each child.
    void SetValue(const std::string& str);
    /// Formats the number with `_format` (upper-casing does not apply); children format it themselves.
    void SetValue(float value);
    /// Colours the own labels; children keep theirs.
    void SetColor(engine::Color color);

    /// Of the basic label when present, else of the rich one, else 0.
    float GetPreferredWidth();
    float GetPreferredHeight();
    /// Of the basic label when present, else of the rich one, else empty.
    std::string GetText();
    float PreferredWidth() { return GetPreferredWidth(); }
    float PreferredHeight() { return GetPreferredHeight(); }
    std::string Text() { return GetText(); }
    engine::RectTransform* RectTransform() const;

    /// Looks up both label kinds on the own object.
    void TryFindTextComponent();

    // Set by the scene builder.
    bool _toUpper = false;
    std::string _format;
    std::vector<engine::Ref<UniversalText>> _children;

  protected:
    void Awake() override { TryFindTextComponent(); }

  private:
    /// Looks the labels up when neither is known yet (the label may be added after this component).
    void EnsureLabels();
    void Write(const std::string& text);

    engine::Ref<engine::Text> _txt1;
    engine::Ref<engine::RichText> _txt2;
};

}  // namespace tamsel
