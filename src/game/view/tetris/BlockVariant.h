#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Morvane::Configs {
class MaterialConfig;
}
namespace Morvane::Tetris::Models {
class BlockModel;
}

namespace Morvane {

/// One shape's child inside a block object: every block carries one per shape and shows one.
struct BlockVariant {
    std::shared_ptr<const Tetris::Models::BlockModel> Model;
    /// The child's transform: tilting, lifting, pulsing and snapping act on it. Its origin is the
    /// shape's central cell.
    engine::Ref<engine::Transform> Transform;
    /// Receives the block and gray materials.
    engine::Ref<engine::MeshRenderer> Mesh;
    /// A quad on the top face with its own material showing the value, or a cover's price. It paints
    /// its background in the mesh's colour and is lit like it: being opaque it never hides the shape's
    /// own top face, whatever order the two are drawn in.
    engine::Ref<engine::MeshRenderer> Text;
    /// Height of the label's text as a share of the quad, the same for every text; 0 shrinks a wider
    /// text to fit.
    float LabelHeight = 0;

    /// Same asset, not equal values.
    bool CompareModel(const Tetris::Models::BlockModel* model) const { return model && Model.get() == model; }
    /// Draws `text` in `color` on the label.
    void SetText(const std::string& text, engine::Color color);
    /// Gives the mesh the shared render material of `material`, and the label its colour; nothing for
    /// null.
    void SetMaterial(const std::shared_ptr<Configs::MaterialConfig>& material);

    const std::string& Label() const { return _label; }
    engine::Color LabelColor() const { return _labelColor; }
    /// The content material shown last; null before any.
    const Configs::MaterialConfig* ShownMaterial() const { return _shownMaterial.get(); }

  private:
    std::string _label;
    engine::Color _labelColor = engine::Color::white();
    std::shared_ptr<Configs::MaterialConfig> _shownMaterial;
};

}  // namespace Morvane
