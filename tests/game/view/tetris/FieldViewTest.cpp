/*
 * Checks where the cells of a built 3 x 4 field stand and that its dice anchors are handed out by
 * index.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"

namespace {

using namespace fieldtest;

class FieldViewTest : public FieldFixture {};

TEST_F(FieldViewTest, CellsStandOneUnitApartWithTheSpacingAndNameTheirPlace) {
    Build();
    auto* tile = field->Tile(2, 3);
    ASSERT_NE(tile, nullptr);
    const Vector3 at = tile->GetTransform()->LocalPosition();
    // One unit plus the 0.1 spacing makes a pitch of 1.1: column 2 lies at 2 * 1.1 = 2.2 and row 3
    // at 3 * 1.1 = 3.3.
    EXPECT_NEAR(at.x, 2.2f, 1e-5f);
    EXPECT_NEAR(at.y, 0, 1e-5f);
    EXPECT_NEAR(at.z, 3.3f, 1e-5f);
    EXPECT_EQ(tile->Position(), (Vector2{2, 3}));
    EXPECT_NE(tile->GetGameObject()->Name().find(" (2;3)"), std::string::npos);
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(field->Tile(3, 0), nullptr);
    EXPECT_EQ(field->Controller()->ColCount(), 3);
    EXPECT_EQ(field->Controller()->RowCount(), 4);
    EXPECT_NE(field->Tile(0, 0)->BaseColor(), field->Tile(0, 0)->selectedColor);
}

TEST_F(FieldViewTest, DicePlacementsAreHandedOutOnlyWhileThereAreAny) {
    Build();
    ASSERT_EQ(field->dicePlacements.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto* placement = field->GetNextDicePlacement(i);
        ASSERT_NE(placement, nullptr);
        EXPECT_EQ(placement->ColIndex, i);
    }
    // An index past either end gives null instead of wrapping round.
    EXPECT_EQ(field->GetNextDicePlacement(3), nullptr);
    EXPECT_EQ(field->GetNextDicePlacement(-1), nullptr);
}

}  // namespace
