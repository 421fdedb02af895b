/*
 * Runs a dice as a coroutine loop: wait, hop to a free grid cell, fire that cell with the current
 * face's number, and wait again. _cell is the cell the dice occupies, and the grid's free list and
 * the cell's selected mark are updated along with it. The view is optional: without one there is
 * no movement to wait for and the number starts at 1.
 */
#include "game/logic/dice/Dice.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/Grid.h"
#include "game/logic/dice/GridCell.h"
#include "game/logic/dice/IDiceView.h"

namespace Morvane::Logic {

namespace {

// Sums of float frame times land on a wait's end within this.
constexpr double WAIT_TOLERANCE = 1e-6;

}  // namespace

Dice::Dice(std::shared_ptr<Configs::DiceConfig> config, std::shared_ptr<Grid> grid, float delay,
           engine::Component* mb)
    : _config(std::move(config)), _grid(std::move(grid)), _delay(delay), _mb(mb) {
    assert(_config && _grid && "a dice needs its configuration and its grid");
    for (const auto& edge : _config->Edges) _edges.push_back(std::make_shared<DiceEdge>(&edge));
    // Without a host component the loop never starts, so the dice does not hop or fire by itself.
    if (_mb) _routine = _mb->StartCoroutine(LogicLoop(_grid, _life));
}

Dice::~Dice() {
    Dispose();
}

engine::Vector3 Dice::Position() const {
    return _view ? _view->Position() : engine::Vector3::zero();
}

void Dice::InitStartPosition() {
    // The old cell is freed before the draw, so it can be drawn again.
    if (_cell) {
        _grid->RefreshFreeCell(_cell, true);
        _cell->SetSelected(false);
    }
    _cell = _grid->GetRandomFreeCell();
    if (!_cell) return;
    _cell->SetSelected(true);
    _grid->RefreshFreeCell(_cell, false);
}

void Dice::SetUpgrades(const DiceUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    const auto& stored = upgrade->Edges();
    // The shorter list sets the limit; faces without a stored number keep their own.
    for (size_t i = 0; i < _edges.size() && i < stored.size(); ++i) _edges[i]->SetNumber(stored[i]->Number());
}

void Dice::ChangeEdge(int index, float value) {
    if (index < 0 || index >= static_cast<int>(_edges.size())) return;
    _edges[static_cast<size_t>(index)]->ChangeNumber(engine::Mathf::TruncSaturated(value));
}

int Dice::GetEdgeNumber(int index) const {
    if (index < 0 || index >= static_cast<int>(_edges.size())) return 0;
    return _edges[static_cast<size_t>(index)]->Number();
}

void Dice::DecreaseCooldown(float percentage, float minDelay) {
    auto shorten = [percentage, minDelay](float wait) {
        // The inner min keeps a wait already below minDelay from being lengthened. With 25 percent
        // and a minimum of 1, a wait of 2 becomes 1.5, 1.2 stops at 1, and 0.8 stays 0.8.
        return std::max(wait - wait * percentage / 100.0f, std::min(wait, minDelay));
    };
    // _delay is the wait in use now and _rollDelay the one copied into it after each roll, so both
    // must shrink for the effect to last.
    _delay = shorten(_delay);
    _rollDelay = shorten(_rollDelay);
}

void Dice::Dispose() {
    if (_routine.IsRunning() && _mb) _mb->StopCoroutine(_routine);
    _routine = {};
}

void Dice::Destroy() {
    if (_view) _view->DestroyView();
    _view.Reset();
    // The loop is stopped before the cell is given back, so it cannot hop to another one
    // afterwards.
    Dispose();
    // A removed dice stands nowhere, so its cell is open to the others again.
    if (_cell) {
        _grid->RefreshFreeCell(_cell, true);
        _cell->SetSelected(false);
        _cell = nullptr;
    }
}

engine::Routine<> Dice::Wait() {
    // Read every frame, so a cooldown card shortens the wait already running.
    const double start = engine::Time::TimeSinceStart();
    co_await engine::WaitUntil{
        [this, start] { return engine::Time::TimeSinceStart() + WAIT_TOLERANCE >= start + _delay; }};
}

engine::Routine<> Dice::LogicLoop(std::shared_ptr<Grid> grid, std::weak_ptr<void> life) {
    co_await Wait();
    while (!life.expired()) {
        std::shared_ptr<GridCell> cell = co_await HopToCell(grid);
        // With no free cell the shot is skipped, but the wait below still runs before the next
        // try.
        if (cell) {
            int number = 1;
            std::shared_ptr<DiceEdge> edge = _view ? _view->GetCurrentEdge() : nullptr;
            if (edge) number = edge->Number();
            // A cell of the dice's own weapon type doubles the number: a 3 fires as 6.
            if (_config->WeaponType == cell->WeaponType()) {
                co_await ShowMultiplier();
                number = engine::Mathf::MulSaturated(number, 2);
            }
            if (_view && edge) _view->ShowFired(edge);
            co_await cell->Shoot(number, Position(), _currentWall, _shootMethod);
            // The dice may have gone while the shot was suspended, so this is checked before the
            // members below are used.
            if (life.expired()) co_return;
        }
        // The delay given at construction thus applies to the first wait only.
        _delay = _rollDelay;
        co_await Wait();
    }
}

engine::Routine<std::shared_ptr<GridCell>> Dice::HopToCell(std::shared_ptr<Grid> grid) {
    if (_cell) {
        grid->RefreshFreeCell(_cell, true);
        _cell->SetSelected(false);
    }
    auto cell = grid->GetRandomFreeCell();
    if (!cell) co_return nullptr;
    // The cell is claimed before the move is awaited, so no other dice draws it in the meantime;
    // it is marked selected only on arrival.
    _cell = cell;
    if (_view) _view->MoveTo(cell);
    grid->RefreshFreeCell(cell, false);
    while (_view && _view->IsMoved()) co_await engine::NextFrame{};
    cell->SetSelected(true);
    co_return cell;
}

engine::Routine<> Dice::ShowMultiplier() {
    if (_view) _view->ShowMultiplier();
    // The pause is kept even without a view, so the timing of shots does not depend on one.
    co_await engine::WaitForSeconds{MULTIPLIER_SECONDS};
}

}  // namespace Morvane::Logic
