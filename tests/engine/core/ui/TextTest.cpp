/*
 * Checks text measurement: font metrics, preferred sizes, rich text tags, wrapping and shrinking
 * to a rectangle, and the estimate used when no font can be read. Expected widths and heights are
 * mostly taken from FontMetrics itself, so they hold without fixed pixel values. The font path is
 * shared by the whole program, so a test that changes it must set it back.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/FontMetrics.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RichText.h"
#include "engine/core/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TextTest : public testsupport::EngineFixture {
  protected:
    // Works for Text and RichText alike, since both offer the same setters.
    template <class T>
    T* Label(const std::string& text, float size) {
        auto* t = GameObject::CreateUI("Label")->AddComponent<T>();
        t->SetText(text);
        t->SetFontSize(size);
        return t;
    }
};

TEST_F(TextTest, DejaVuMetricsAreRead) {
    // An assertion rather than an expectation, because the numbers below mean nothing without the
    // font.
    ASSERT_TRUE(FontMetrics::HasFont()) << FontMetrics::FontPath();
    // DejaVu Sans: 2048 units per em, ascender 1901, descender 483, no line gap.
    EXPECT_NEAR(FontMetrics::LineHeight(2048), 2384, 0.5f);
    EXPECT_NEAR(FontMetrics::Ascent(2048), 1901, 0.5f);
    // Proportional: "i" is narrower than "W".
    EXPECT_LT(FontMetrics::LineWidth("i", 20), FontMetrics::LineWidth("W", 20));
}

TEST_F(TextTest, PreferredWidthGrowsWithTextAndFontSize) {
    auto* a = Label<Text>("Coins", 20);
    float base = a->PreferredWidth();
    EXPECT_GT(base, 0);
    a->SetText("Coins: 1000");
    EXPECT_GT(a->PreferredWidth(), base);
    a->SetText("Coins");
    a->SetFontSize(40);
    // Width scales linearly with the size, without rounding to whole pixels.
    EXPECT_NEAR(a->PreferredWidth(), 2 * base, 1e-3f);
}

TEST_F(TextTest, PreferredHeightCountsLines) {
    auto* t = Label<Text>("one", 20);
    float line = FontMetrics::LineHeight(20);
    EXPECT_NEAR(t->PreferredHeight(), line, 1e-4f);
    t->SetText("one\ntwo\nthree");
    EXPECT_NEAR(t->PreferredHeight(), 3 * line, 1e-3f);
    // The width is that of the widest line, not the sum.
    EXPECT_NEAR(t->PreferredWidth(), FontMetrics::LineWidth("three", 20), 1e-4f);
    t->SetLineSpacing(2);
    // Spacing stretches the step between lines but not the first line: 1 + 2 x 2 = 5 line heights
    // for three lines.
    EXPECT_NEAR(t->PreferredHeight(), 5 * line, 1e-3f);
    t->SetText("");
    EXPECT_EQ(t->PreferredWidth(), 0);
    // Empty text counts as no lines at all, not as one empty line.
    EXPECT_EQ(t->PreferredHeight(), 0);
}

TEST_F(TextTest, RichTextTagsTakeNoRoomButSizesDo) {
    auto* plain = Label<RichText>("ab", 20);
    auto* bold = Label<RichText>("<b>a</b><color=#ff0000>b</color>", 20);
    EXPECT_NEAR(bold->PreferredWidth(), plain->PreferredWidth(), 1e-4f);
    EXPECT_EQ(bold->PlainText(), "ab");

    auto* sized = Label<RichText>("a<size=40>b</size>", 20);
    EXPECT_NEAR(sized->PreferredWidth(), FontMetrics::LineWidth("a", 20) + FontMetrics::LineWidth("b", 40),
                1e-3f);
    // A line with mixed sizes is as tall as its largest part.
    EXPECT_NEAR(sized->PreferredHeight(), FontMetrics::LineHeight(40), 1e-3f);
    // Half of 40 is 20, the size of the plain label. The tag is never closed and applies up to the
    // end of the text.
    auto* percent = Label<RichText>("<size=50%>ab", 40);
    EXPECT_NEAR(percent->PreferredWidth(), plain->PreferredWidth(), 1e-3f);
    auto* broken = Label<RichText>("ab<br>ab", 20);
    EXPECT_NEAR(broken->PreferredHeight(), 2 * FontMetrics::LineHeight(20), 1e-3f);
    auto* lone = Label<RichText>("a < b", 20);  // a bracket without a closing one is text
    EXPECT_EQ(lone->PlainText(), "a < b");
}

TEST_F(TextTest, WrapAndShrinkKeepTheTextInsideItsRect) {
    const std::string text = "Raises three faces of a dice by one";
    const float full = FontMetrics::LineWidth(text, 20), line = FontMetrics::LineHeight(20);
    // Rectangles are fractions of the text's full width and line height at size 20, so the cases
    // do not depend on exact glyph widths. A minSize of 0 leaves shrinking off. With 0.55 of the
    // width and 1.5 lines of height, two lines fit only at size 15 or less. At the floor of 18,
    // the text is still 0.9 of its full width and overflows a half-width rectangle.
    struct Case {
        const char* name;
        bool wrap;
        float minSize;
        Vector2 rect;
        size_t lines;
        bool shrinks;
        bool fits;
    };
    const Case cases[] = {
        {"neither: one line at the set size, overflowing", false, 0, {full / 2, line}, 1, false, false},
        {"wrap: broken at spaces within the width", true, 0, {full * 0.7f, 3 * line}, 2, false, true},
        {"shrink: one smaller line", false, 10, {full * 0.8f, line}, 1, true, true},
        {"wrap and shrink: two smaller lines", true, 10, {full * 0.55f, line * 1.5f}, 2, true, true},
        {"shrink stops at the smallest size", false, 18, {full / 2, line}, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = Label<Text>(text, 20);
        t->GetRectTransform()->SetSizeDelta(c.rect);
        t->SetWrap(c.wrap);
        t->SetMinFontSize(c.minSize);
        auto lines = t->Layout();
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(t->FittedFontSize() < 20, c.shrinks);
        EXPECT_GE(t->FittedFontSize(), c.minSize);
        // The slack of 0.01 absorbs rounding when the fitted size fills the rectangle exactly.
        bool fits = t->PreferredWidth() <= c.rect.x + 0.01f && t->PreferredHeight() <= c.rect.y + 0.01f;
        EXPECT_EQ(fits, c.fits);
        std::string joined;
        // The space at a line break is not part of either line, so one is put back when joining.
        for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l.front().text;
        EXPECT_EQ(joined, text);  // no word lost or split
    }
}

TEST_F(TextTest, MissingFontFallsBackToAnEstimateWithOneWarning) {
    FontMetrics::SetFontPath("/nonexistent/font.ttf");
    auto* t = Label<Text>("abcd", 10);
    EXPECT_FALSE(FontMetrics::HasFont());
    // The estimate is 0.6 of the font size per character, here 24 for four letters.
    EXPECT_NEAR(t->PreferredWidth(), 4 * 0.6f * 10, 1e-4f);
    EXPECT_GT(t->PreferredHeight(), 10);
    // Measured once more to show that the warning is not repeated.
    t->PreferredWidth();
    EXPECT_EQ(problems.size(), 1u);
    FontMetrics::SetFontPath("");
    EXPECT_TRUE(FontMetrics::HasFont());
}

TEST_F(TextTest, Utf8CountsCodePointsNotBytes) {
    // Without a font each character is 6 wide at size 10, so the width reveals how many characters
    // were counted.
    FontMetrics::SetFontPath("/nonexistent/font.ttf");
    EXPECT_NEAR(FontMetrics::LineWidth("\xD0\x96\xD0\x96", 10), 2 * 6, 1e-4f);  // two Cyrillic letters
    EXPECT_NEAR(FontMetrics::LineWidth("\xE2\x82", 10), 12, 1e-4f);  // each stray byte is one replacement
    FontMetrics::SetFontPath("");
}

}  // namespace
