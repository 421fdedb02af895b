#include "engine/render/SpriteLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SpriteLibrary::Entry, std::less<>>& Entries() {
    static std::map<std::string, SpriteLibrary::Entry, std::less<>> entries;
    return entries;
}
}  // namespace

void SpriteLibrary::Register(std::string name, std::shared_ptr<Texture2D> texture, Rect uv) {
    Entries()[std::move(name)] = Entry{std::move(texture), uv};
}

void SpriteLibrary::Unregister(std::string_view name) {
    auto it = Entries().find(name);
    if (it != Entries().end()) Entries().erase(it);
}

const SpriteLibrary::Entry* SpriteLibrary::Find(std::string_view name) {
    auto it = Entries().find(name);
    return it != Entries().end() && it->second.texture ? &it->second : nullptr;
}

void SpriteLibrary::Clear() {
    Entries().clear();
}

}  // namespace engine
