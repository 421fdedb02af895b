/*
 * Measures a label from the lines its subclass lays out, adding up run widths along a line and
 * line heights down the block.
 */
#include "engine/core/ui/TextGraphic.h"

#include <algorithm>

#include "engine/core/ui/FontMetrics.h"

namespace engine {

float TextGraphic::PreferredWidth() const {
    float widest = 0;
    for (auto& line : Layout()) {
        float w = 0;
        for (auto& run : line) w += FontMetrics::LineWidth(run.text, run.fontSize);
        widest = std::max(widest, w);
    }
    return widest;
}

float TextGraphic::PreferredHeight() const {
    if (_text.empty()) return 0;
    auto lines = Layout();
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank line has no runs to take a size from, so it uses the label's own.
        float size = lines[i].empty() ? _fontSize : 0;
        for (auto& run : lines[i]) size = std::max(size, run.fontSize);
        float h = FontMetrics::LineHeight(size);
        // The last line has no baseline below it, so spacing does not scale it.
        total += i + 1 < lines.size() ? h * _lineSpacing : h;
    }
    return total;
}

}  // namespace engine
