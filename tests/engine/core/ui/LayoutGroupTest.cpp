/*
 * Checks where horizontal and vertical layout groups put their children, against coordinates
 * worked out by hand. MakeGroup builds the group and its children, and Placed reads a child's
 * rectangle in the group's local space, where y grows upwards. Most tests call Layout directly,
 * while the vertical one lets Step run it.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/HorizontalLayoutGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiFixture.h"
#include "engine/core/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class LayoutGroupTest : public uitest::UiFixture {
  protected:
    /// A 300 x 200 group centred at (500, 500) with children of the given sizes.
    template <class Group>
    Group* MakeGroup(std::vector<Vector2> sizes) {
        auto* rect = Element("group", {500, 500}, {300, 200});
        auto* group = rect->GetGameObject()->AddComponent<Group>();
        for (size_t i = 0; i < sizes.size(); ++i) {
            auto* child = GameObject::CreateUI(std::to_string(i), rect)->GetRectTransform();
            child->SetSizeDelta(sizes[i]);
            children.push_back(child);
        }
        return group;
    }
    /// A child's rect in the group's local space.
    Rect Placed(size_t i) const {
        // GetRect is relative to the child's pivot, so the pivot's position is added. A 40-wide
        // child with a centred pivot at -125 has r.x = -20 and starts at -145.
        Rect r = children[i]->GetRect();
        Vector3 at = children[i]->LocalPosition();
        return Rect(at.x + r.x, at.y + r.y, r.width, r.height);
    }
    // Indexed by Placed in the order of creation. MakeGroup appends, so a test that builds several
    // groups clears it first, or index 0 would stay on the first group's child.
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenLeftToRightWithPaddingAndSpacing) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({{40, 20}, {60, 30}});
    group->Spacing = 10;
    // 5 is the left padding and 8 the top one: the row starts at -150 + 5 = -145 and its top is at
    // 100 - 8 = 92.
    group->Padding = {5, 0, 8, 0};
    group->ChildAlignment = TextAnchor::UpperLeft;
    group->Layout();
    // The group's rect runs from -150 to 150 and from -100 to 100.
    EXPECT_FLOAT_EQ(Placed(0).xMin(), -145);
    EXPECT_FLOAT_EQ(Placed(0).yMax(), 92);
    EXPECT_FLOAT_EQ(Placed(1).xMin(), -145 + 40 + 10);
    EXPECT_FLOAT_EQ(Placed(1).yMax(), 92);
    EXPECT_FLOAT_EQ(Placed(1).width, 60);
    EXPECT_FLOAT_EQ(group->PreferredLength(), 5 + 40 + 10 + 60);
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheRowInsideTheRect) {
    struct Case {
        TextAnchor anchor;
        float xMin, yMin;
    };
    // One 100 x 40 child in a 300 x 200 rect.
    for (auto c : {Case{TextAnchor::MiddleCenter, -50, -20}, Case{TextAnchor::LowerRight, 50, -100},
                   Case{TextAnchor::UpperCenter, -50, 60}}) {
        children.clear();
        auto* group = MakeGroup<HorizontalLayoutGroup>({{100, 40}});
        group->ChildAlignment = c.anchor;
        group->Layout();
        // The anchor is printed as a number on failure to tell which case broke.
        EXPECT_FLOAT_EQ(Placed(0).xMin(), c.xMin) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(Placed(0).yMin(), c.yMin) << static_cast<int>(c.anchor);
    }
}

TEST_F(LayoutGroupTest, VerticalStacksTopToBottomSkippingInactiveChildrenEachFrame) {
    auto* group = MakeGroup<VerticalLayoutGroup>({{50, 30}, {50, 40}, {70, 20}});
    group->Spacing = 5;
    group->ChildAlignment = TextAnchor::UpperCenter;
    children[1]->GetGameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(Placed(0).yMax(), 100);
    // The inactive child takes neither its height nor a spacing, so the third one moves up to 65.
    EXPECT_FLOAT_EQ(Placed(2).yMax(), 100 - 30 - 5);
    EXPECT_FLOAT_EQ(Placed(2).xMin(), -35);
    children[1]->GetGameObject()->SetActive(true);
    Step();
    // Once active again, the second child takes the place at 65 and pushes the third down to 20.
    EXPECT_FLOAT_EQ(Placed(1).yMax(), 65);
    EXPECT_FLOAT_EQ(Placed(2).yMax(), 65 - 40 - 5);
}

TEST_F(LayoutGroupTest, StretchedChildrenKeepTheirSize) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({});
    auto* child = GameObject::CreateUI("stretched", group->GetTransform())->GetRectTransform();
    // The anchors span half the width and the full height, so with a zero size delta the size is
    // 300 / 2 = 150 by 200. The group may move this child but must not change its size.
    child->SetAnchors({0, 0}, {0.5f, 1});
    child->SetSizeDelta({0, 0});
    children.push_back(child);
    group->Layout();
    EXPECT_FLOAT_EQ(Placed(0).width, 150);
    EXPECT_FLOAT_EQ(Placed(0).height, 200);
    EXPECT_FLOAT_EQ(Placed(0).xMin(), -150);
}

}  // namespace
