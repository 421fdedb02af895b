/*
 * Takes a sprite sheet from disk to screen pixels: the tests write a manifest and a PNG under a
 * temporary root, SpriteLibrary::Load registers the named regions, Images that carry only a sprite
 * name are drawn by Frame(), and At() reads the result back. Load has to run before Find or Frame
 * can give a sprite's picture. Lines logged on the way gather in `problems`, which the tests
 * compare with the expected messages. The library is reached through static calls, so its sprites
 * have to be dropped after each test.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "GlFixture.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/assets/SpriteSheet.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// A 5 x 3 picture: at the left a 2 x 2 sprite, red above green; beside it a 3 x 3 frame, red
// around a green middle pixel.
Texture SheetPixels() {
    // Zero bytes make the two pixels never set below, (0, 2) and (1, 2) under the small sprite,
    // fully transparent.
    Texture t{5, 3, std::vector<uint8_t>(5 * 3 * 4, 0)};
    auto set = [&](int x, int y, Color32 c) {
        // Rows run from the top, four bytes a pixel: the green middle (3, 1) starts at byte (1 * 5
        // + 3) * 4 = 32.
        uint8_t* p = &t.Pixels[(size_t(y) * 5 + size_t(x)) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int x = 0; x < 2; ++x) set(x, 0, RED), set(x, 1, GREEN);
    for (int y = 0; y < 3; ++y)
        for (int x = 2; x < 5; ++x) set(x, y, x == 3 && y == 1 ? GREEN : RED);
    return t;
}

// "outside" starts at column 4 and is 3 wide, so it would end at 7 in a picture only 5 wide.
const char* MANIFEST =
    R"({"$type": "SpriteSheet", "Picture": "sprites/Sprites.png", "Size": [5, 3], "Sprites": [
    {"Name": "stripes", "Rect": [0, 0, 2, 2]},
    {"Name": "frame", "Rect": [2, 0, 3, 3], "Border": [1, 1, 1, 1]},
    {"Name": "outside", "Rect": [4, 0, 3, 3]}]})";

class SpriteLibraryTest : public rendertest::GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        MakeCamera({}, {0, 0, 1, 1});
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        // The process id keeps test programs that run at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("morvane_sprites_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        std::filesystem::remove_all(root);
        GlFixture::TearDown();
    }
    // An image named `sprite` with no size of its own, covering (x, y) .. (x + w, y + h).
    Image* Named(const char* sprite, float x, float y, float w, float h) {
        auto* go = GameObject::CreateUI(sprite, canvas->GetTransform());
        auto* rt = go->GetRectTransform();
        // With anchors and pivot all at the lower-left corner, the anchored position is that
        // corner and the size delta is the whole size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        auto* image = go->AddComponent<Image>();
        // Only the name is given, so the region and the border used in drawing have to come from
        // the library.
        image->SetSprite(Sprite(sprite));
        return image;
    }
    // `picture` is written as it is, so a test can also pass bytes that are not a PNG. A failed
    // ASSERT returns from this helper only, not from the test calling it.
    void WriteSheet(std::string_view picture) {
        ASSERT_TRUE(AtomicFile::Write(root / "sprites/Sprites.json", MANIFEST));
        ASSERT_TRUE(AtomicFile::Write(root / "sprites/Sprites.png", picture));
    }

    GameObject* canvas = nullptr;
    std::filesystem::path root;
};

TEST_F(SpriteLibraryTest, ASheetsSpritesDrawTheirOwnRegionRightSideUpAndSlicedByTheirBorder) {
    WriteSheet(SheetPixels().EncodePng().value());
    EXPECT_EQ(SpriteLibrary::Load(root, SpriteSheet::ASSET_PATH), 2)
        << "the sprite outside the picture is left out";
    EXPECT_EQ(SpriteLibrary::Find("outside"), nullptr);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("sprites/Sprites.json: Sprites[2].Rect: 3 x 3 at (4, 0)")));
    const auto* frame = SpriteLibrary::Find("frame");
    ASSERT_NE(frame, nullptr);
    // Point sampling keeps the enlarged picture pixels in their exact colours, which EXPECT_EQ
    // needs.
    frame->texture->SetFilter(Texture2D::Filter::Point);

    Named("stripes", 0, 0, 40, 40);
    Image* sliced = Named("frame", 60, 10, 90, 60);
    // Merely stretched, the one-pixel border would be 90 / 3 = 30 pixels wide at the sides and 20
    // at top and bottom.
    sliced->SetType(Image::Type::Sliced);
    Frame();
    // Each picture pixel covers 20 x 20 here and At counts y upwards, so y 30 lies in the upper,
    // red row.
    EXPECT_EQ(At(20, 30), RED);
    EXPECT_EQ(At(20, 10), GREEN);
    // One picture pixel of border is one canvas unit on every side, however wide the image.
    EXPECT_EQ(At(60, 40), RED);
    EXPECT_EQ(At(62, 40), GREEN);
    EXPECT_EQ(At(149, 40), RED);
    EXPECT_EQ(At(147, 40), GREEN);
    EXPECT_EQ(At(100, 69), RED);
    EXPECT_EQ(At(100, 67), GREEN);
    // The gap between the two images, which end at x 40 and start at x 60, shows the background.
    EXPECT_EQ(At(55, 40), BLUE);
}

TEST_F(SpriteLibraryTest, AMissingOrBrokenPictureIsLoggedByNameAndRegistersNothing) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* line;
    };
    const Case cases[] = {
        {"no manifest", [] {}, "sprites/Sprites.json"},
        {"no picture", [&] { ASSERT_TRUE(AtomicFile::Write(root / "sprites/Sprites.json", MANIFEST)); },
         "sprites/Sprites.png: cannot read: No such file or directory"},
        {"not a PNG", [&] { WriteSheet("GIF89a"); }, "sprites/Sprites.png: not a PNG picture"},
        {"manifest not JSON",
         [&] { ASSERT_TRUE(AtomicFile::Write(root / "sprites/Sprites.json", "{\"Picture\": ")); },
         "sprites/Sprites.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder; otherwise the files of the case before could
        // change which error comes first.
        std::filesystem::remove_all(root);
        problems.clear();
        c.make();
        EXPECT_EQ(SpriteLibrary::Load(root, SpriteSheet::ASSET_PATH), 0);
        EXPECT_EQ(SpriteLibrary::Find("stripes"), nullptr);
        // Contains, because the cause and its consequence may stand in one logged line or in
        // several.
        EXPECT_THAT(problems, testing::Contains(HasSubstr(c.line)));
        EXPECT_THAT(problems, testing::Contains(HasSubstr("images draw as plain colour")));
    }
}

TEST_F(SpriteLibraryTest, TheShippedCoinDrawsItsPictureInTheImagesTint) {
    // Only "more than none" is asked, so the shipped sheet can gain sprites without changing this
    // test.
    EXPECT_GT(SpriteLibrary::Load(AssetDatabase::DefaultRoot(), SpriteSheet::ASSET_PATH), 0);
    EXPECT_THAT(problems, ElementsAre());
    // At its own size, so that every screen pixel shows one picture pixel.
    Image* coin = Named("icon_coin", 40, 20, 64, 64);
    const Color gold{1.0f, 0.82f, 0.25f, 1};
    coin->SetColor(gold);
    Frame();
    // The expected colour is the picture's grey times the tint; red is left out since gold.r is 1.
    // For tone 0.62 that gives (158, 130, 40).
    auto shade = [&](float tone) {
        return Color32{uint8_t(std::lround(255 * tone)), uint8_t(std::lround(255 * gold.g * tone)),
                       uint8_t(std::lround(255 * gold.b * tone)), 255};
    };
    // (x, y) from the icon's top-left corner: the white face, the darker rim, the transparent corner.
    auto at = [&](int x, int y) { return At(40 + x, 20 + 63 - y); };
    EXPECT_PRED3(Near, at(20, 32), shade(1), 6);
    EXPECT_PRED3(Near, at(32, 5), shade(0.62f), 6);
    EXPECT_PRED3(Near, at(3, 3), BLUE, 6);
    EXPECT_PRED3(Near, at(60, 61), BLUE, 6);
}

}  // namespace
