#include "game/view/tetris/BlockVariant.h"

#include "game/configs/MaterialConfig.h"
#include "game/view/RenderMaterials.h"
#include "game/view/dice/FaceTextures.h"

namespace Morvane {

void BlockVariant::SetText(const std::string& text, engine::Color color) {
    _label = text;
    _labelColor = color;
    auto* label = Text.Get();
    if (!label) return;
    if (const auto& material = label->GetMaterial())
        material->SetMainTexture(View::FaceTextures::Text(text, color, engine::Color::clear()));
}

void BlockVariant::SetMaterial(const std::shared_ptr<Configs::MaterialConfig>& material) {
    if (!material) return;
    _shownMaterial = material;
    if (auto* mesh = Mesh.Get())
        if (auto render = View::RenderMaterials::For(material, "Standard")) mesh->SetSharedMaterial(render);
}

}  // namespace Morvane
