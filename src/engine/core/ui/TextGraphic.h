#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/TextAnchor.h"

namespace engine {

/// One run of text in a single size, as laid out on a line.
struct TextRun {
    std::string text;
    float fontSize = 0;
};

/// Base of the text labels: the text, its size in pixels per em (canvas units), alignment and line
/// spacing, and the size the text needs. Lines break at '\n' only.
class TextGraphic : public Graphic {
  public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 0; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    /// Multiplies the distance between baselines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }

    /// Width of the longest line.
    float PreferredWidth() const;
    /// Height of all lines; 0 for empty text.
    float PreferredHeight() const;

    /// The text as lines of runs, the way it is drawn and measured.
    virtual std::vector<std::vector<TextRun>> Layout() const = 0;

  protected:
    explicit TextGraphic(float fontSize) : _fontSize(fontSize) {}

  private:
    std::string _text;
    float _fontSize;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    float _lineSpacing = 1;
};

}  // namespace engine
