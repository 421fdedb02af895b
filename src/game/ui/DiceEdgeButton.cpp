/*
 * Ties a button to one dice face through two subscriptions, one for clicks and one for number
 * changes. Clear drops both together with the face pointer, and Init calls it first, so a button
 * given a new face no longer follows the old one.
 */
#include "game/ui/DiceEdgeButton.h"

#include <string>

#include "engine/core/audio/Sound.h"
#include "game/logic/dice/DiceEdge.h"

namespace Morvane::UI {

void DiceEdgeButton::Clear() {
    _clickSubscription.Reset();
    _numberSubscription.Reset();
    _edge = nullptr;
}

void DiceEdgeButton::Init(Logic::DiceEdge* edge) {
    Clear();
    if (!_btn) _btn = GetComponent<engine::Button>();
    if (_btn) _clickSubscription = _btn->OnClick.Subscribe(this, [this] { OnClick(); });
    _edge = edge;
    if (!edge) return;
    _numberSubscription = edge->OnChangeNumber.Subscribe(this, [this](int number) {
        if (_numberText) _numberText->SetText(std::to_string(number));
    });
    if (_numberText) _numberText->SetText(std::to_string(edge->Number()));
}

void DiceEdgeButton::OnClick() {
    engine::Sound::Play(engine::Sound::BUTTON);
    if (_edge) _edge->Selected();
}

void DiceEdgeButton::RefreshSelected(const Logic::DiceEdge* edge) {
    // The check of _edge keeps a button without a face unmarked when `edge` is null too.
    if (_selectedGO) _selectedGO->SetActive(_edge && edge == _edge);
}

}  // namespace Morvane::UI
