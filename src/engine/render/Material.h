#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// How a surface looks: a shader by name ("Standard" lit, "Unlit", "Voxel" lit with a crack
/// texture "_DestroyText" and a hit flash "_Blink" 0..1), the main colour "_Color", the main
/// texture "_MainTex" with offset and scale, and named float, colour and texture properties.
/// Shared by pointer between renderers; copying makes an independent material.
class Material {
  public:
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* MAIN_TEX = "_MainTex";
    static constexpr const char* DESTROY_TEX = "_DestroyText";
    static constexpr const char* BLINK = "_Blink";

    explicit Material(std::string shader = "Standard");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(std::string shader = "Standard");
    /// An independent copy of `other`.
    static std::shared_ptr<Material> Copy(const Material& other);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader);

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    const std::shared_ptr<Texture2D>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> t);
    Vector2 MainTextureOffset() const { return _mainOffset; }
    void SetMainTextureOffset(Vector2 v);
    Vector2 MainTextureScale() const { return _mainScale; }
    void SetMainTextureScale(Vector2 v);

    /// Properties by name. "_Color" and "_MainTex" reach the main colour and texture.
    void SetFloat(std::string_view name, float v);
    /// 0 when the material has no such float.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    /// Opaque white when absent.
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t);
    /// Null when absent.
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    /// Whether a float, colour or texture of that name was set (the main colour and texture always exist).
    bool HasProperty(std::string_view name) const;

    /// Equal for materials that draw in one batch: everything but the main colour and "_Blink",
    /// which travel with each instance.
    uint64_t BatchKey() const;
    bool SameBatch(const Material& other) const;

    const std::vector<std::pair<std::string, float>>& Floats() const { return _floats; }
    const std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>>& Textures() const {
        return _textures;
    }
    const std::vector<std::pair<std::string, Color>>& Colors() const { return _colors; }

  private:
    void Touch() { _keyDirty = true; }

    std::string _name;
    std::string _shader;
    Color _color = Color::white();
    std::shared_ptr<Texture2D> _mainTexture;
    Vector2 _mainOffset{0, 0};
    Vector2 _mainScale{1, 1};
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>> _textures;
    mutable uint64_t _key = 0;
    mutable bool _keyDirty = true;
};

}  // namespace engine
