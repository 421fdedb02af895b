/*
 * Ties face tiles and number labels to one dice's edges by index. Init first clears the former
 * binding, then caches an edge pointer and a number subscription for each face it can show.
 * RotateToEdge looks its edge up in that cache, so it has an effect only after an Init with the
 * dice that owns the edge.
 */
#include "game/ui/DiceUIView.h"

#include <algorithm>
#include <string>

#include "engine/core/tween/Tweens.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/view/WeaponPalette.h"

namespace Morvane::UI {

void DiceUIView::OnDestroy() {
    Clear();
}

void DiceUIView::Clear() {
    _subscriptions.clear();
    _edges.clear();
    _selected = -1;
    for (auto& face : _faces)
        if (face) {
            // The kill comes before the reset; a turn still running would otherwise go on writing
            // its own scale.
            engine::Tweens::Kill(face->GetTransform());
            face->GetTransform()->SetLocalScale(engine::Vector3::one());
        }
}

void DiceUIView::Init(Logic::DiceUpgrade* dice) {
    Clear();
    // The dice in its weapon's colour, as in play.
    const engine::Color body = View::WeaponPalette::Of(dice ? dice->WeaponType() : WeaponType::Unknown);
    const engine::Color ink = View::WeaponPalette::InkOn(body);
    // With six tiles and four edges this gives 4: tiles 4 and 5 still get the body colour, but
    // their labels are blank.
    size_t count = dice ? std::min(_faces.size(), dice->Edges().size()) : 0;
    for (size_t i = 0; i < _faces.size(); ++i) {
        if (auto* face = _faces[i].Get()) face->SetColor(body);
        auto* label = i < _numbers.size() ? _numbers[i].Get() : nullptr;
        if (!label) continue;
        label->SetColor(ink);
        label->SetText(i < count ? std::to_string(dice->Edges()[i]->Number()) : "");
    }
    for (size_t i = 0; i < count; ++i) {
        auto& edge = dice->Edges()[i];
        // Not owned, and used only to compare addresses in RotateToEdge.
        _edges.push_back(edge.get());
        _subscriptions.emplace_back(edge->OnChangeNumber.Subscribe(this, [this, i](int number) {
            if (i < _numbers.size() && _numbers[i]) _numbers[i]->SetText(std::to_string(number));
        }));
    }
}

std::string DiceUIView::FaceText(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _numbers.size() || !_numbers[index]) return "";
    return _numbers[index]->GetText();
}

void DiceUIView::RotateToEdge(const Logic::DiceEdge* edge) {
    auto it = std::find(_edges.begin(), _edges.end(), edge);
    if (!edge || it == _edges.end()) return;
    _selected = static_cast<int>(it - _edges.begin());
    for (size_t i = 0; i < _faces.size(); ++i) {
        auto* face = _faces[i].Get();
        if (!face) continue;
        auto* tr = face->GetTransform();
        engine::Tweens::Kill(tr);
        bool selected = static_cast<int>(i) == _selected;
        // Later siblings draw on top, so the enlarged tile covers its neighbours instead of
        // slipping under them.
        if (selected) tr->SetAsLastSibling();
        engine::Tweens::Scale(tr, selected ? SELECTED_SCALE : 1.0f, TURN_DURATION).SetUpdate(true);
    }
}

}  // namespace Morvane::UI
