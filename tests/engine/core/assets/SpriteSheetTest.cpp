/*
 * Loads sprite sheet manifests from JSON text held in memory and decodes the picture that goes
 * with them. Manifest builds the text, Load passes it through a throwaway asset database, and the
 * tests look at the sheet and at the problem lines that come back. Decoding starts from a loaded
 * sheet, because the picture's size is compared with the one in the manifest. Problem texts are
 * part of what is tested, so a change of wording in the loader has to be followed here.
 */
#include "engine/core/assets/SpriteSheet.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::AssetDatabase;
using engine::SpriteSheet;
using engine::Texture;
using testing::ElementsAre;
using testing::HasSubstr;

// A 4 x 2 sheet of two 2 x 2 sprites, the second with a one-pixel border, changed by `edit`.
std::string Manifest(const std::string& edit = "") {
    // A non-empty `edit` stands in for the whole Sprites value, not for one entry, so "[]" and
    // "{}" can test the list itself while the other fields stay sound.
    std::string sprites = edit.empty() ? R"([{"Name": "left", "Rect": [0, 0, 2, 2]},
                                             {"Name": "right", "Rect": [2, 0, 2, 2], "Border": [1, 0, 1, 0]}])"
                                       : edit;
    return R"({"$type": "SpriteSheet", "Picture": "sprites/Sheet.png", "Size": [4, 2], "Sprites": )" +
           sprites + "}";
}

// Both members outlive the database that Load creates: the sheet is shared and the problem lines
// are the struct's own vector.
struct Loaded {
    std::shared_ptr<SpriteSheet> sheet;
    std::vector<std::string> problems;
};

Loaded Load(const std::string& text) {
    // Only the manifest exists in this database. The picture is never served, yet a sound manifest
    // must load without a problem, so loading must not depend on the PNG being there.
    AssetDatabase database([&](const std::string& file) -> std::optional<std::string> {
        if (file == "sprites/Sheet.json") return text;
        return std::nullopt;
    });
    auto sheet = SpriteSheet::Load(database, "sprites/Sheet");
    return {sheet, database.Problems()};
}

std::string Png(int width, int height) {
    // Four bytes a pixel, all 200. The factors are widened before they are multiplied, so the
    // product is computed in size_t and not in int.
    Texture t{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 200)};
    return t.EncodePng().value();
}

TEST(SpriteSheetTest, ASoundManifestGivesEverySpriteItsRectangleAndBorder) {
    auto [sheet, problems] = Load(Manifest());
    ASSERT_NE(sheet, nullptr);
    EXPECT_THAT(problems, ElementsAre());
    EXPECT_EQ(sheet->Picture, "sprites/Sheet.png");
    // The outer parentheses keep the macro from taking the comma inside the braces as one between
    // its arguments.
    EXPECT_EQ(sheet->Size, (engine::Vector2Int{4, 2}));
    const auto* right = sheet->Find("right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->X, 2);
    EXPECT_EQ(right->Width, 2);
    EXPECT_EQ(right->Border, (engine::Vector4{1, 0, 1, 0}));
    EXPECT_EQ(sheet->Find("middle"), nullptr);
}

TEST(SpriteSheetTest, ABrokenManifestIsReportedWithItsField) {
    struct Case {
        const char* name;
        std::string text;
        // A part of the expected problem line; cases may leave out the path at its start or the
        // end of the text.
        const char* line;
    };
    // Each case breaks one rule. The plain overrun is 3 + 2 = 5 on a width of 4. With X at
    // 2147483647, X + 2 no longer fits a 32-bit int, so a check that adds first could wrap to a
    // negative number and accept the rectangle. The border case has left 2 + right 1 = 3 on a
    // width of 2, although each side alone would fit.
    const Case cases[] = {
        {"duplicate name",
         Manifest(R"([{"Name": "a", "Rect": [0, 0, 1, 1]}, {"Name": "a", "Rect": [1, 0, 1, 1]}])"),
         "sprites/Sheet.json: Sprites[1].Name: 'a' is listed twice (first at Sprites[0])"},
        {"rect past the right edge", Manifest(R"([{"Name": "a", "Rect": [3, 0, 2, 2]}])"),
         "sprites/Sheet.json: Sprites[0].Rect: 2 x 2 at (3, 0) is not inside the 4 x 2 picture"},
        {"rect wrapping past INT_MAX", Manifest(R"([{"Name": "a", "Rect": [2147483647, 0, 2, 1]}])"),
         "Sprites[0].Rect: 2 x 1 at (2147483647, 0) is not inside"},
        {"empty rect", Manifest(R"([{"Name": "a", "Rect": [0, 0, 0, 2]}])"),
         "Sprites[0].Rect: 0 x 2 at (0, 0)"},
        {"border wider than the rect",
         Manifest(R"([{"Name": "a", "Rect": [0, 0, 2, 2], "Border": [2, 0, 1, 0]}])"),
         "Sprites[0].Border: left, bottom, right and top must not be negative and must fit the 2 x 2 "
         "rectangle"},
        {"rect of three numbers", Manifest(R"([{"Name": "a", "Rect": [0, 0, 2]}])"),
         "Sprites[0].Rect: expected an array of 4 integers, got [0,0,2]"},
        {"no rect", Manifest(R"([{"Name": "a"}])"), "Sprites[0].Rect: missing; a sprite is a rectangle"},
        {"nameless", Manifest(R"([{"Rect": [0, 0, 1, 1]}])"), "Sprites[0].Name: missing"},
        {"no sprites", Manifest("[]"), "sprites/Sheet.json: Sprites: lists no sprite"},
        {"sprites not a list", Manifest("{}"), "Sprites: expected an array, got object"},
        {"picture not a PNG path",
         R"({"Picture": "../Sheet.png", "Size": [4, 2], "Sprites": [{"Name": "a", "Rect": [0, 0, 1, 1]}]})",
         "Picture: '../Sheet.png' is not a .png path relative to the asset folder"},
        {"picture a JPEG",
         R"({"Picture": "sprites/Sheet.jpg", "Size": [4, 2], "Sprites": [{"Name": "a", "Rect": [0, 0, 1, 1]}]})",
         "Picture: 'sprites/Sheet.jpg' is not a .png path"},
        {"size too large",
         R"({"Picture": "s.png", "Size": [4096, 2], "Sprites": [{"Name": "a", "Rect": [0, 0, 1, 1]}]})",
         "Size: 4096 x 2 is not a picture size from 1 to 2048 pixels a side"},
        {"another record", R"({"$type": "GameConfig"})", "$type: unknown type 'GameConfig'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [sheet, problems] = Load(c.text);
        // Contains allows further problem lines beside the expected one.
        EXPECT_THAT(problems, testing::Contains(HasSubstr(c.line)));
    }
}

TEST(SpriteSheetTest, OnlyAPngOfTheManifestsSizeWithinTheLimitIsDecoded) {
    auto [sheet, problems] = Load(Manifest());
    ASSERT_NE(sheet, nullptr);
    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, highest byte first, so
    // 0x10 in the third width byte means 16 * 256 = 4096. The header's checksum is left as it was,
    // and the size must still be what is reported.
    std::string big = Png(1, 1);
    // The same header claiming 4096 x 2: refused before any pixel is decoded.
    big[16] = 0, big[17] = 0, big[18] = 0x10, big[19] = 0, big[20] = 0, big[21] = 0, big[22] = 0, big[23] = 2;
    std::string damaged = Png(4, 2);
    // The cut takes the 12-byte end chunk and 8 bytes before it. The header stays whole, so the
    // size checks pass and the fault shows only in decoding.
    damaged.resize(damaged.size() - 20);
    Texture jpegSource{4, 2, std::vector<uint8_t>(32, 90)};
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;  // empty: decodes
    };
    // The 2 x 4 picture has the same 8 pixels as the 4 x 2 one, so comparing pixel counts would
    // not tell them apart; width and height must each match.
    const Case cases[] = {
        {"the PNG", Png(4, 2), ""},
        {"text", "{\"not\": \"a picture\"}", "sprites/Sheet.png: not a PNG picture"},
        {"a JPEG", jpegSource.EncodeJpg().value(), "sprites/Sheet.png: not a PNG picture"},
        {"empty", "", "sprites/Sheet.png: not a PNG picture"},
        {"too large", big, "sprites/Sheet.png: 4096 x 2 pixels, more than 2048 a side"},
        {"another size", Png(2, 4), "sprites/Sheet.png: 2 x 4 pixels, but its manifest is made for 4 x 2"},
        {"cut short", damaged, "sprites/Sheet.png: damaged PNG data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so the exact match below sees only what this call added.
        std::vector<std::string> lines;
        auto picture = sheet->DecodePicture(c.bytes, lines);
        if (*c.line == '\0') {
            ASSERT_TRUE(picture.has_value());
            EXPECT_EQ(picture->Width, 4);
            EXPECT_THAT(lines, ElementsAre());
        } else {
            EXPECT_FALSE(picture.has_value());
            // Exactly one line, matched in full: a refused picture gives one reason and stops
            // there.
            EXPECT_THAT(lines, ElementsAre(c.line));
        }
    }
}

}  // namespace
