#pragma once

#include <string>
#include <vector>

#include "engine/core/ui/TextGraphic.h"

namespace engine {

/// Basic label: shows its text literally in one size. It can break lines at spaces to fit its rect's
/// width (wrap) and shrink its drawn size, down to a smallest size, until the text fits its rect.
class Text : public TextGraphic {
  public:
    Text() : TextGraphic(14) {}
    std::vector<std::vector<TextRun>> Layout() const override;

    bool Wrap() const { return _wrap; }
    void SetWrap(bool v) { _wrap = v; }
    /// Above 0: the drawn size shrinks towards this size until the text fits its rect; 0 never shrinks.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size) { _minFontSize = size > 0 ? size : 0; }
    /// The size the text is drawn in: FontSize, or less when it shrinks to fit.
    float FittedFontSize() const;

  private:
    struct Fitted {
        std::string text;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0, width = -1, height = -1;
        bool wrap = false;
        std::vector<std::string> lines;
        float size = 0;
    };
    /// The lines and size for the current text and rect, worked out again only when one changed.
    const Fitted& Fit() const;
    std::vector<std::string> BreakLines(float size, float width) const;

    bool _wrap = false;
    float _minFontSize = 0;
    mutable Fitted _fitted;
};

}  // namespace engine
