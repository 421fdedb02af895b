/*
 * Paints one shape child: its mesh and the label on top. The label's texture is drawn on the
 * mesh's colour, so SetMaterial changes the mesh first and then draws the remembered text again.
 */
#include "game/view/tetris/BlockVariant.h"

#include "game/configs/MaterialConfig.h"
#include "game/view/RenderMaterials.h"
#include "game/view/dice/FaceTextures.h"

namespace Morvane {

void BlockVariant::SetText(const std::string& text, engine::Color color) {
    // Kept before the early returns, so a text set while there is no label can still be drawn
    // later.
    _label = text;
    _labelColor = color;
    auto* label = Text.Get();
    if (!label) return;
    const auto& material = label->GetMaterial();
    if (!material) return;
    engine::Color back = engine::Color::clear();
    if (auto* mesh = Mesh.Get(); mesh && mesh->SharedMaterial()) back = mesh->SharedMaterial()->GetColor();
    // Opaque whatever alpha the mesh's colour has.
    back.a = 1;
    if (LabelHeight > 0)
        material->SetMainTexture(View::FaceTextures::Lines({{text, color, LabelHeight}}, back));
    else
        material->SetMainTexture(View::FaceTextures::Text(text, color, back));
}

void BlockVariant::SetMaterial(const std::shared_ptr<Configs::MaterialConfig>& material) {
    if (!material) return;
    _shownMaterial = material;
    if (auto* mesh = Mesh.Get())
        if (auto render = View::RenderMaterials::For(material, "Standard")) mesh->SetSharedMaterial(render);
    if (!_label.empty()) SetText(_label, _labelColor);
}

}  // namespace Morvane
