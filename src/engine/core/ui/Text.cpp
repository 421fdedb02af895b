/*
 * Lays out a plain label, optionally wrapping it at spaces and shrinking it to its rect. Layout
 * and FittedFontSize both go through Fit, which keeps its last result with the inputs that
 * produced it and recomputes when one differs. Fit calls BreakLines for each size it tries,
 * because the breaks depend on the size.
 */
#include "engine/core/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/core/ui/FontMetrics.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

namespace {

// Rounding in the measurements must not count as overflow.
constexpr float FIT_SLACK = 0.01f;
// Each try at fitting shrinks the size by this share.
constexpr float SHRINK_STEP = 0.95f;

// Spacing applies between lines only: 3 lines at spacing 1.5 take 2 * 1.5 + 1 = 4 line heights.
float LinesHeight(size_t count, float size, float spacing) {
    if (count == 0) return 0;
    return FontMetrics::LineHeight(size) * (static_cast<float>(count - 1) * spacing + 1);
}

}  // namespace

std::vector<std::string> Text::BreakLines(float size, float width) const {
    std::vector<std::string> lines;
    std::string_view text = GetText();
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!_wrap || width <= 0) {
            lines.emplace_back(line);
        } else {
            // Greedy: as many words as fit; a word wider than the rect stands on its own line.
            std::string current;
            size_t i = 0;
            do {
                size_t space = line.find(' ', i);
                std::string_view word = line.substr(i, space == std::string_view::npos ? space : space - i);
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                // The check for an empty line lets an overlong word through; without it, an empty
                // line would be pushed before that word.
                if (!current.empty() && FontMetrics::LineWidth(candidate, size) > width + FIT_SLACK) {
                    lines.push_back(current);
                    current = std::string(word);
                } else {
                    current = std::move(candidate);
                }
                // Going one past the end stops the loop. A trailing space leaves i equal to the
                // size, which allows one more round with an empty word and so keeps that space.
                i = space == std::string_view::npos ? line.size() + 1 : space + 1;
            } while (i <= line.size());
            lines.push_back(current);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

const Text::Fitted& Text::Fit() const {
    // A width of -1 means that the rect plays no part: it is read only when wrapping or shrinking
    // needs it.
    float width = -1, height = -1;
    if ((_wrap || _minFontSize > 0) && GetRectTransform()) {
        Rect r = GetRectTransform()->GetRect();
        width = r.width;
        height = r.height;
    }
    Fitted& f = _fitted;
    // Any new setting that affects the layout must join this comparison and the copies below, or
    // stale lines are returned.
    if (f.text == GetText() && f.fontSize == FontSize() && f.minFontSize == _minFontSize &&
        f.lineSpacing == LineSpacing() && f.wrap == _wrap && f.width == width && f.height == height)
        return f;
    f.text = GetText();
    f.fontSize = FontSize();
    f.minFontSize = _minFontSize;
    f.lineSpacing = LineSpacing();
    f.wrap = _wrap;
    f.width = width;
    f.height = height;
    f.size = FontSize();
    f.lines = BreakLines(f.size, width);
    if (_minFontSize <= 0 || width < 0) return f;
    auto fits = [&] {
        float widest = 0;
        for (const auto& line : f.lines) widest = std::max(widest, FontMetrics::LineWidth(line, f.size));
        return widest <= width + FIT_SLACK &&
               LinesHeight(f.lines.size(), f.size, f.lineSpacing) <= height + FIT_SLACK;
    };
    // From 20 the sizes run 19, 18.05 and so on, and the max ends exactly on the minimum. There
    // the loop stops even if the text still overflows.
    while (f.size > _minFontSize && !fits()) {
        f.size = std::max(_minFontSize, f.size * SHRINK_STEP);
        f.lines = BreakLines(f.size, width);
    }
    return f;
}

float Text::FittedFontSize() const {
    return Fit().size;
}

std::vector<std::vector<TextRun>> Text::Layout() const {
    const Fitted& f = Fit();
    std::vector<std::vector<TextRun>> lines;
    lines.reserve(f.lines.size());
    for (const auto& line : f.lines) lines.push_back({TextRun{line, f.size}});
    return lines;
}

}  // namespace engine
