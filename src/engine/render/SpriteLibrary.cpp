/*
 * Keeps one program-wide table from sprite name to texture region. Load reads a sheet and its
 * picture, then the sheet overload of Register turns each usable sprite into an entry that shares
 * the one texture. That texture lives at least as long as an entry holds it.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/assets/SpriteSheet.h"

namespace engine {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation. Map nodes
// do not move, so a pointer from Find outlasts the adding of other names.
std::map<std::string, SpriteLibrary::Entry, std::less<>>& Entries() {
    static std::map<std::string, SpriteLibrary::Entry, std::less<>> entries;
    return entries;
}
}  // namespace

// A name already present is overwritten in place.
void SpriteLibrary::Register(std::string name, std::shared_ptr<Texture2D> texture, Rect uv, Vector2 size,
                             Vector4 border) {
    Entries()[std::move(name)] = Entry{std::move(texture), uv, size, border};
}

int SpriteLibrary::Register(const SpriteSheet& sheet, const std::shared_ptr<Texture2D>& picture) {
    // In a 64 x 64 picture, a 32 x 16 sprite at (16, 0) gets uv {0.25, 0.75, 0.5, 0.25}.
    const float w = float(picture->Width()), h = float(picture->Height());
    int count = 0;
    for (const auto& e : sheet.Sprites) {
        if (e.Name.empty() || !sheet.Fits(e)) continue;
        // The sheet counts rows from the top, texture coordinates from the bottom.
        Rect uv{float(e.X) / w, 1 - float(e.Y + e.Height) / h, float(e.Width) / w, float(e.Height) / h};
        Register(e.Name, picture, uv, {float(e.Width), float(e.Height)}, e.Border);
        ++count;
    }
    return count;
}

int SpriteLibrary::Load(const std::filesystem::path& root, const std::string& path) {
    AssetDatabase database(root);
    auto sheet = SpriteSheet::Load(database, path);
    std::vector<std::string> problems = database.Problems();
    std::optional<Texture> pixels;
    if (sheet) pixels = sheet->ReadPicture(root, problems);
    for (const auto& line : problems) Debug::LogError("sprites: " + AssetDatabase::Printable(line));
    // Also covers a missing sheet, so sheet can be dereferenced below.
    if (!pixels) {
        Debug::LogError("sprites: no picture from '" + AssetDatabase::Printable(path) +
                        "': images draw as plain colour");
        return 0;
    }
    auto picture = std::make_shared<Texture2D>(std::move(*pixels), sheet->Picture);
    // The sheet's pictures lie side by side: repeating would sample the neighbour across an edge.
    picture->SetWrap(Texture2D::Wrap::Clamp);
    int count = Register(*sheet, picture);
    Debug::Log("sprites: " + std::to_string(count) + " pictures from " + path + ".json");
    return count;
}

void SpriteLibrary::Unregister(std::string_view name) {
    auto it = Entries().find(name);
    if (it != Entries().end()) Entries().erase(it);
}

// An entry without a texture counts as unknown. Unregister or Clear ends the returned pointer's
// life.
const SpriteLibrary::Entry* SpriteLibrary::Find(std::string_view name) {
    auto it = Entries().find(name);
    return it != Entries().end() && it->second.texture ? &it->second : nullptr;
}

void SpriteLibrary::Clear() {
    Entries().clear();
}

}  // namespace engine
