/*
 * Turns a JSON manifest into a list of named rectangles, and checks both the manifest and the PNG
 * it describes before handing out pixels. FromJson fills the fields and carries on past bad
 * entries; Validate then judges the finished values, and both report through the AssetContext.
 * Pixels take a separate path: ReadPicture fetches the file's bytes and DecodePicture compares the
 * PNG header with Size before decoding. Both paths measure against Size, so it must be filled in
 * before Validate, Fits or DecodePicture is called.
 */
#include "engine/core/assets/SpriteSheet.h"

#include <cstdint>
#include <map>

#include "engine/core/storage/AtomicFile.h"

namespace engine {

namespace {

// json[field] as `count` integers; nullopt when the field is absent, or (reported) not such an array.
std::optional<std::vector<int>> Ints(const ordered_json& json, std::string_view field, size_t count,
                                     const std::string& where, AssetContext& context) {
    auto it = json.find(field);
    if (it == json.end()) return std::nullopt;
    bool ok = it->is_array() && it->size() == count;
    std::vector<int> out;
    // Testing ok first keeps (*it)[i] from indexing a value that is not an array or is too short.
    // One bad element rejects the whole array, so callers never see a partial result.
    for (size_t i = 0; ok && i < count; ++i) {
        ok = Json::Holds<int>((*it)[i]);
        if (ok) out.push_back((*it)[i].get<int>());
    }
    if (ok) return out;
    context.Problem(where, "expected an array of " + std::to_string(count) + " integers, got " + it->dump());
    return std::nullopt;
}

std::string SizeText(int64_t width, int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// 64-bit sums: a corner near INT_MAX must not wrap back inside.
bool Inside(const SpriteSheet::Entry& e, Vector2Int size) {
    // The far edges may touch the picture's: in a 64-pixel-wide picture X = 0 with Width = 64
    // passes, and X = 1 with the same width fails.
    return e.Width >= 1 && e.Height >= 1 && e.X >= 0 && e.Y >= 0 && int64_t(e.X) + e.Width <= size.x &&
           int64_t(e.Y) + e.Height <= size.y;
}

uint32_t BigEndian(std::string_view bytes, size_t at) {
    // Plain char may be signed; without the cast a byte such as 0x89 would widen to 0xFFFFFF89 and
    // its upper bits would spoil the OR. Nothing here checks bounds, so the caller must have at +
    // 4 bytes.
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(AssetDatabase& database, const std::string& path) {
    AssetDatabase::RegisterType<SpriteSheet, SpriteSheet>(TYPE_NAME);
    return database.Load<SpriteSheet>(path);
}

void SpriteSheet::FromJson(const ordered_json& json, AssetContext& context) {
    Picture = context.Field<std::string>(json, "Picture", Picture);
    if (auto size = Ints(json, "Size", 2, "Size", context)) Size = {(*size)[0], (*size)[1]};
    auto list = json.find("Sprites");
    // An absent list is not reported here, because Validate reports an empty Sprites.
    if (list == json.end()) return;
    if (!list->is_array()) {
        context.Problem("Sprites", "expected an array, got " + std::string(Json::TypeName(*list)));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string where = "Sprites[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            context.Problem(where, "expected an object, got " + std::string(Json::TypeName(item)));
            continue;
        }
        Entry entry;
        // A name of the wrong type is reported but the entry is kept with an empty Name. An absent
        // one passes silently here and is left to Validate.
        if (auto name = item.find("Name"); name != item.end() && name->is_string())
            entry.Name = name->get<std::string>();
        else if (name != item.end())
            context.Problem(where + ".Name", "expected a string, got " + std::string(Json::TypeName(*name)));
        auto rect = Ints(item, "Rect", 4, where + ".Rect", context);
        if (!rect) {
            // Ints has already reported a malformed Rect and is silent only about an absent one,
            // so just that case is reported here. Either way the entry is dropped.
            if (!item.contains("Rect")) context.Problem(where + ".Rect", "missing; a sprite is a rectangle");
            continue;
        }
        entry.X = (*rect)[0], entry.Y = (*rect)[1], entry.Width = (*rect)[2], entry.Height = (*rect)[3];
        // The border is optional: when it is absent or malformed the sprite is still kept, with
        // Entry's default Border.
        if (auto border = Ints(item, "Border", 4, where + ".Border", context))
            entry.Border =
                Vector4(float((*border)[0]), float((*border)[1]), float((*border)[2]), float((*border)[3]));
        Sprites.push_back(std::move(entry));
    }
}

void SpriteSheet::Validate(AssetContext& context) const {
    // The suffix test is case-sensitive, so "a.PNG" is refused.
    if (Picture.empty())
        context.Problem("Picture", "missing; the manifest names its PNG picture");
    else if (!AssetDatabase::NormalisePath(Picture) || !Picture.ends_with(".png"))
        context.Problem("Picture", "'" + Picture + "' is not a .png path relative to the asset folder");
    if (Size.x < 1 || Size.y < 1 || Size.x > MAX_SIDE || Size.y > MAX_SIDE)
        context.Problem("Size", SizeText(Size.x, Size.y) + " is not a picture size from 1 to " +
                                    std::to_string(MAX_SIDE) + " pixels a side");
    if (Sprites.empty()) context.Problem("Sprites", "lists no sprite");
    // The keys are views into the entries' own names, which stay valid because this const method
    // does not change Sprites.
    std::map<std::string_view, size_t> first;
    for (size_t i = 0; i < Sprites.size(); ++i) {
        const Entry& e = Sprites[i];
        const std::string where = "Sprites[" + std::to_string(i) + "]";
        if (e.Name.empty()) context.Problem(where + ".Name", "missing; every sprite has a name");
        // emplace leaves an existing key alone, so at->second stays the earliest index: with one
        // name at 0, 3 and 5, both 3 and 5 point back to 0. Empty names were reported just above
        // and are not also called duplicates.
        if (auto [at, fresh] = first.emplace(e.Name, i); !fresh && !e.Name.empty())
            context.Problem(where + ".Name", "'" + e.Name + "' is listed twice (first at Sprites[" +
                                                 std::to_string(at->second) + "])");
        // Fits repeats the Inside test, so only after Inside has passed does its failure mean that
        // the border is at fault.
        if (!Inside(e, Size))
            context.Problem(where + ".Rect", SizeText(e.Width, e.Height) + " at (" + std::to_string(e.X) +
                                                 ", " + std::to_string(e.Y) + ") is not inside the " +
                                                 SizeText(Size.x, Size.y) + " picture");
        else if (!Fits(e))
            context.Problem(where + ".Border",
                            "left, bottom, right and top must not be negative and must fit the " +
                                SizeText(e.Width, e.Height) + " rectangle");
    }
}

bool SpriteSheet::Fits(const Entry& e) const {
    const Vector4& b = e.Border;
    // Opposite borders may meet but not overlap: with Width 10, left 4 and right 6 pass, left 4
    // and right 7 do not.
    return Inside(e, Size) && b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0 && b.x + b.z <= float(e.Width) &&
           b.y + b.w <= float(e.Height);
}

// A linear search that returns the first match. The pointer refers into Sprites, so adding or
// removing entries can invalidate it.
const SpriteSheet::Entry* SpriteSheet::Find(std::string_view name) const {
    for (const auto& e : Sprites)
        if (e.Name == name) return &e;
    return nullptr;
}

std::optional<Vector2Int> SpriteSheet::PngSize(std::string_view bytes) {
    // The signature, then the header chunk: its length (13), "IHDR", the width and the height.
    static constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
    // 24 bytes are 8 of signature and 4 each of length, type, width and height. The size test must
    // come first, since BigEndian reads without checking.
    if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || BigEndian(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
    // Checked while still unsigned, because a larger value would not survive the conversion to int
    // below.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return Vector2Int{int(width), int(height)};
}

std::optional<Texture> SpriteSheet::DecodePicture(std::string_view bytes,
                                                  std::vector<std::string>& problems) const {
    auto fail = [&](const std::string& why) -> std::optional<Texture> {
        problems.push_back(Picture + ": " + why);
        return std::nullopt;
    };
    // The header is judged before Decode runs, so an oversized picture is refused without
    // unpacking it, however small its compressed file.
    auto size = PngSize(bytes);
    if (!size) return fail("not a PNG picture");
    if (size->x > MAX_SIDE || size->y > MAX_SIDE)
        return fail(SizeText(size->x, size->y) + " pixels, more than " + std::to_string(MAX_SIDE) +
                    " a side");
    // The rectangles were laid out for Size; on a picture of other dimensions they would cut out
    // the wrong pixels.
    if (*size != Size)
        return fail(SizeText(size->x, size->y) + " pixels, but its manifest is made for " +
                    SizeText(Size.x, Size.y));
    auto picture = Texture::Decode(bytes);
    // The decoded dimensions are compared again, so a returned texture always matches Size.
    if (!picture || picture->Width != size->x || picture->Height != size->y) return fail("damaged PNG data");
    return picture;
}

std::optional<Texture> SpriteSheet::ReadPicture(const std::filesystem::path& root,
                                                std::vector<std::string>& problems) const {
    // Checked before the join below, because a filesystem path's operator/ discards root when its
    // right side is absolute.
    if (!AssetDatabase::NormalisePath(Picture)) {
        problems.push_back("'" + Picture + "': not a path inside the asset folder");
        return std::nullopt;
    }
    std::string why;
    auto bytes = AtomicFile::Read(root / Picture, MAX_PICTURE_BYTES, &why);
    if (!bytes) {
        problems.push_back(Picture + ": cannot read: " + why);
        return std::nullopt;
    }
    return DecodePicture(*bytes, problems);
}

}  // namespace engine
