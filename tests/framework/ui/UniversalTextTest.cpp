/*
 * Checks two text widgets on real UI objects. The first tests drive a UniversalText, which passes
 * a value to the label on its own object and on to its child texts, covering format, upper case,
 * colour and measured size. The later ones place such a text beside an icon in a TextWithIcon and
 * read back positions and widths. Those layout numbers depend on a font path that cannot be
 * opened, so the fixture sets it before anything is measured.
 */
#include "framework/ui/UniversalText.h"

#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/FontMetrics.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/ui/TextWithIcon.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::TextWithIcon;
using tamsel::UniversalText;

namespace {

class UniversalTextTest : public testsupport::EngineFixture {
  protected:
    // Label picks the component that ends up holding the string, Text or RichText, so the same
    // checks cover both kinds.
    template <class Label>
    UniversalText* Make(const std::string& name, Transform* parent = nullptr) {
        auto* go = GameObject::CreateUI(name, parent);
        go->AddComponent<Label>();
        return go->AddComponent<UniversalText>();
    }
};

TEST_F(UniversalTextTest, UpperCaseFormatAndChildrenApplyTheirOwnFormat) {
    UniversalText* main = Make<Text>("Main");
    UniversalText* child = Make<RichText>("Child");
    UniversalText* plain = Make<Text>("Plain");
    main->_toUpper = true;
    main->_format = "x{0}";
    child->_format = "[{0}]";
    main->_children = {child, plain};
    // Upper case is applied to the value before the format, so the "x" stays small. Children
    // receive the upper-cased "AB" although their own flag is unset, and wrap it in their own
    // format.
    main->SetValue(std::string("ab"));
    EXPECT_EQ(main->GetText(), "xAB");
    EXPECT_EQ(child->GetText(), "[AB]");
    EXPECT_EQ(plain->GetText(), "AB");
    // Both letters take two bytes in UTF-8, so upper-casing byte by byte as ASCII would leave them
    // unchanged.
    main->SetValue(std::string("\xD0\xB6\xC3\xA9"));  // Cyrillic zhe, e acute
    EXPECT_EQ(plain->GetText(), "\xD0\x96\xC3\x89");
}

TEST_F(UniversalTextTest, FloatsUseTheFormatAndSkipUpperCase) {
    UniversalText* main = Make<Text>("Main");
    UniversalText* child = Make<Text>("Child");
    main->_toUpper = true;
    main->_format = "{0:F1} km";
    main->_children = {child};
    // 2.25 lies exactly between 2.2 and 2.3 and goes to the even digit. The child gets the number
    // itself, not the parent's "2.2 km", and "km" keeps its small letters because floats bypass
    // upper case.
    main->SetValue(2.25f);
    EXPECT_EQ(main->GetText(), "2.2 km");
    EXPECT_EQ(child->GetText(), "2.25");
    main->_format.clear();
    main->SetValue(1500.0f);
    EXPECT_EQ(main->GetText(), "1500");
}

TEST_F(UniversalTextTest, WithoutLabelsShowsNothing) {
    auto* t = GameObject::CreateUI("Bare")->AddComponent<UniversalText>();
    t->SetValue(std::string("hello"));
    t->SetColor(Color::red());
    EXPECT_EQ(t->GetText(), "");
    EXPECT_EQ(t->GetPreferredWidth(), 0);
    EXPECT_EQ(t->GetPreferredHeight(), 0);
}

TEST_F(UniversalTextTest, LabelAddedAfterwardsIsFoundAndMeasured) {
    // Components are added in the reverse order of Make, so a label looked up just once, when
    // UniversalText is added, would be missed here.
    auto* go = GameObject::CreateUI("Late");
    auto* t = go->AddComponent<UniversalText>();
    auto* label = go->AddComponent<RichText>();
    label->SetFontSize(20);
    t->SetValue(std::string("Coins"));
    EXPECT_EQ(label->GetText(), "Coins");
    EXPECT_NEAR(t->GetPreferredWidth(), FontMetrics::LineWidth("Coins", 20), 1e-4f);
    EXPECT_NEAR(t->PreferredHeight(), FontMetrics::LineHeight(20), 1e-4f);
    t->SetColor(Color::green());
    EXPECT_EQ(label->GetColor(), Color::green());
    EXPECT_EQ(t->RectTransform(), go->GetRectTransform());
}

class TextWithIconTest : public UniversalTextTest {
  protected:
    void SetUp() override {
        UniversalTextTest::SetUp();
        FontMetrics::SetFontPath("/nonexistent/font.ttf");  // fixed advance: 0.6 em a letter
        auto* group = GameObject::CreateUI("Price");
        widget = group->AddComponent<TextWithIcon>();
        auto* iconGo = GameObject::CreateUI("Icon", group->GetTransform());
        iconGo->GetRectTransform()->SetSizeDelta({40, 40});
        parts.icon = iconGo->AddComponent<Image>();
        text = Make<Text>("Label", group->GetTransform());
        // 5 letters * 0.6 em * 33.33 = 100.
        text->GetComponent<Text>()->SetFontSize(100.0f / 3);  // five letters: 100 wide
        parts.text = text;
        parts.space = 10;
        parts.needCentered = true;
        widget->Setup(parts);
    }
    // The font path is set through a static call and would carry over to later tests in the
    // process, so it is set again here before the base fixture goes down.
    void TearDown() override {
        FontMetrics::SetFontPath("");
        UniversalTextTest::TearDown();
    }
    TextWithIcon* widget = nullptr;
    TextWithIcon::Parts parts;
    UniversalText* text = nullptr;
};

// Width is 100 text + 10 space + 40 icon = 150, spanning -75 to 75. The text centre is then -75 +
// 50 = -25 and the icon centre 75 - 20 = 55.
TEST_F(TextWithIconTest, TextFirstCentresTheGroup) {
    widget->SetText("abcde");
    EXPECT_NEAR(widget->GetGameObject()->GetRectTransform()->GetRect().width, 150, 1e-3f);
    EXPECT_NEAR(text->RectTransform()->AnchoredPosition().x, -25, 1e-3f);
    EXPECT_NEAR(parts.icon->GetRectTransform()->AnchoredPosition().x, 55, 1e-3f);
    EXPECT_NEAR(text->RectTransform()->GetRect().width, 100, 1e-3f);
}

TEST_F(TextWithIconTest, IconFirstMirrorsTheLayout) {
    parts.textFirst = false;
    widget->Setup(parts);
    widget->SetText("abcde");
    EXPECT_NEAR(parts.icon->GetRectTransform()->AnchoredPosition().x, -55, 1e-3f);
    EXPECT_NEAR(text->RectTransform()->AnchoredPosition().x, 25, 1e-3f);
}

TEST_F(TextWithIconTest, ChangedTextIsLaidOutOnTheNextFrame) {
    widget->SetText("abcde");
    text->SetValue(std::string("abcdefghij"));  // 200 wide, set behind the widget's back
    // SetValue bypasses the widget, so the new width, 200 + 10 + 40 = 250, is checked after a
    // frame has run.
    Step();
    EXPECT_NEAR(widget->GetGameObject()->GetRectTransform()->GetRect().width, 250, 1e-3f);
    // Without centring the group keeps its 250, although "a" is just 20 wide and a centred group
    // would shrink to 70.
    parts.needCentered = false;
    widget->Setup(parts);
    widget->SetText("a");
    EXPECT_NEAR(widget->GetGameObject()->GetRectTransform()->GetRect().width, 250, 1e-3f);
}

}  // namespace
