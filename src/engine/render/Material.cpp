/*
 * Stores a material's properties and decides which materials can share a draw batch. Setters that
 * change batching mark the key dirty through Touch, and BatchKey rehashes on its next call.
 * SameBatch compares keys first and then the values themselves. The main colour and the blink stay
 * out of both, so they can change every frame without a rehash.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {

namespace {

template <class V>
auto FindIn(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    // A linear search in insertion order, giving end() when absent. Setters search before
    // appending, so a name occurs at most once per list.
    return std::find_if(list.begin(), list.end(), [&](auto& p) { return p.first == name; });
}
template <class V>
auto FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](auto& p) { return p.first == name; });
}

// Depends on order: mixing the same values in another sequence gives another hash.
void Mix(uint64_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
// Uses the raw bits, so 0.0f and -0.0f give different keys although they compare equal.
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

Material::Material(std::string shader) : _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string shader) {
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Copy(const Material& other) {
    // Textures stay shared by pointer. The cached key is copied along and still fits, as the
    // contents are equal.
    return std::make_shared<Material>(other);
}

void Material::SetShader(std::string shader) {
    _shader = std::move(shader);
    Touch();
}

void Material::SetMainTexture(std::shared_ptr<Texture2D> t) {
    _mainTexture = std::move(t);
    Touch();
}

void Material::SetMainTextureOffset(Vector2 v) {
    _mainOffset = v;
    Touch();
}

void Material::SetMainTextureScale(Vector2 v) {
    _mainScale = v;
    Touch();
}

void Material::SetFloat(std::string_view name, float v) {
    auto it = FindIn(_floats, name);
    if (it != _floats.end())
        it->second = v;
    else
        _floats.emplace_back(std::string(name), v);
    if (name != BLINK) Touch();
}

float Material::GetFloat(std::string_view name) const {
    auto it = FindIn(_floats, name);
    return it != _floats.end() ? it->second : 0.0f;
}

void Material::SetColor(std::string_view name, Color c) {
    // Kept out of _colors, which goes into the key; hence no Touch here.
    if (name == COLOR) {
        _color = c;
        return;
    }
    auto it = FindIn(_colors, name);
    if (it != _colors.end())
        it->second = c;
    else
        _colors.emplace_back(std::string(name), c);
    Touch();
}

Color Material::GetColor(std::string_view name) const {
    if (name == COLOR) return _color;
    auto it = FindIn(_colors, name);
    return it != _colors.end() ? it->second : Color::white();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    // Redirected so that the main texture has one home and does not also appear in _textures.
    if (name == MAIN_TEX) return SetMainTexture(std::move(t));
    auto it = FindIn(_textures, name);
    if (it != _textures.end())
        it->second = std::move(t);
    else
        _textures.emplace_back(std::string(name), std::move(t));
    Touch();
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    if (name == MAIN_TEX) return _mainTexture;
    auto it = FindIn(_textures, name);
    return it != _textures.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return name == COLOR || name == MAIN_TEX || FindIn(_floats, name) != _floats.end() ||
           FindIn(_colors, name) != _colors.end() || FindIn(_textures, name) != _textures.end();
}

// Named properties are hashed in the order they were first set, so two materials with equal values
// set in different orders get different keys. Any new property that affects drawing must be added
// here and in SameBatch, and its setter must call Touch.
uint64_t Material::BatchKey() const {
    if (!_keyDirty) return _key;
    uint64_t h = std::hash<std::string>()(_shader);
    Mix(h, _mainTexture ? _mainTexture->Id() : 0);
    Mix(h, Bits(_mainOffset.x));
    Mix(h, Bits(_mainOffset.y));
    Mix(h, Bits(_mainScale.x));
    Mix(h, Bits(_mainScale.y));
    for (auto& [name, v] : _floats)
        if (name != BLINK) {
            Mix(h, std::hash<std::string>()(name));
            Mix(h, Bits(v));
        }
    for (auto& [name, c] : _colors) {
        Mix(h, std::hash<std::string>()(name));
        for (float f : {c.r, c.g, c.b, c.a}) Mix(h, Bits(f));
    }
    for (auto& [name, t] : _textures) {
        Mix(h, std::hash<std::string>()(name));
        Mix(h, t ? t->Id() : 0);
    }
    _key = h;
    _keyDirty = false;
    return h;
}

bool Material::SameBatch(const Material& o) const {
    if (this == &o) return true;
    // Unequal keys settle it cheaply; equal keys may still be a hash collision, so the contents
    // are compared as well.
    if (BatchKey() != o.BatchKey() || _shader != o._shader || _mainTexture != o._mainTexture ||
        !(_mainOffset == o._mainOffset) || !(_mainScale == o._mainScale) || _colors != o._colors ||
        _textures != o._textures)
        return false;
    // Floats other than the blink, in order.
    size_t i = 0, j = 0;
    // Steps over the blink wherever it sits: {_Blink 0.5, _A 1} matches {_A 1}, since both walks
    // compare _A and then end together.
    auto skip = [](const auto& list, size_t& k) {
        while (k < list.size() && list[k].first == BLINK) ++k;
    };
    for (;;) {
        skip(_floats, i);
        skip(o._floats, j);
        // When one list runs out, they match only if the other has run out too.
        if (i == _floats.size() || j == o._floats.size()) return i == _floats.size() && j == o._floats.size();
        if (_floats[i] != o._floats[j]) return false;
        ++i;
        ++j;
    }
}

}  // namespace engine
