/*
 * Runs one dice's attack loop and works out which blocks hang from its column. The constructor
 * binds the view, copies the sides and starts AttackRoutine, which waits for a wall and then
 * alternates Jump and ShootRoutine until Dispose stops it or the life token expires. Each shot
 * starts at HeadBlock, follows the stack downwards through GetBlocks and Collect, and adds the
 * blocks' values to the side Jump landed on. The controller stores no chain: each query walks the
 * field anew.
 */
#include "game/logic/tetris/TetrisDiceController.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/math/Mathf.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/tetris/FieldController.h"
#include "game/logic/tetris/IFieldBlock.h"
#include "game/logic/tetris/ITetrisDiceView.h"
#include "game/logic/tetris/ITile.h"

namespace Morvane::Tetris::Logic {

namespace {

/// Grid coordinates of a cell; the field keeps them whole.
std::pair<int, int> CellOf(const ITile& tile) {
    // Rounds rather than truncates, so a float such as 2.9999 still gives column 3.
    const auto position = tile.Position();
    return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y))};
}

IBlockController* ControllerOn(const ITile* tile) {
    if (!tile) return nullptr;
    IFieldBlock* block = tile->Block();
    return block ? block->Controller() : nullptr;
}

// Records the block first, then follows whatever lies under the lowest cell of each of its
// columns. A shape on (2,5), (2,4) and (3,4) leads to lookups at (2,3) and (3,3); without the
// filter, the lookup under (2,5) would only find the shape itself.
void Collect(const FieldController& field, IBlockController* controller,
             std::vector<IBlockController*>& chain, std::set<const IBlockController*>& seen) {
    chain.push_back(controller);
    // Marked before the recursion, so a block lying under two columns, or reached by two branches,
    // enters the chain once and the walk ends.
    seen.insert(controller);
    // The lowest own cell of each column, columns in the order the shape first reaches them.
    std::vector<std::pair<int, int>> lowest;
    for (ITile* tile : field.GetTiles(controller->CentralTile(), controller->Model())) {
        const auto [x, y] = CellOf(*tile);
        const int column = x;  // a structured binding is not captured by every compiler we build with
        auto taken = std::find_if(lowest.begin(), lowest.end(),
                                  [column](const auto& cell) { return cell.first == column; });
        if (taken == lowest.end())
            lowest.emplace_back(x, y);
        else if (y < taken->second)
            taken->second = y;
    }
    for (const auto& [x, y] : lowest) {
        // Row 0 is the bottom: there is no row below it to look up.
        if (y <= 0) continue;
        IBlockController* below = ControllerOn(field(x, y - 1));
        if (below && !seen.contains(below)) Collect(field, below, chain, seen);
    }
}

}  // namespace

// The view is bound before the labels are written, because UpdateSides does nothing without one,
// and the loop starts last, once sides and cooldown are in place. With a null host no loop runs.
TetrisDiceController::TetrisDiceController(int id, std::shared_ptr<Models::TetrisDiceModel> model,
                                           std::shared_ptr<Weapon> weapon,
                                           engine::ScopedLink<ITetrisDiceView>* view, FieldController* field,
                                           engine::Component* host, ShootMethod shootMethod,
                                           const std::vector<Models::DiceSideStats>* stats)
    : _id(id),
      _model(std::move(model)),
      _weapon(std::move(weapon)),
      _field(field),
      _shootMethod(std::move(shootMethod)),
      _host(host) {
    assert(_model && "a Tetris dice needs its kind");
    if (view) view->Bind(_view);
    _cooldown = _model->AttackCooldown;
    _diceStats = stats ? *stats : _model->StartDiceStats;
    UpdateSides(_diceStats);
    Reset();
    if (_host) _loopRoutine = _host->StartCoroutine(AttackRoutine(_life));
}

TetrisDiceController::~TetrisDiceController() {
    Dispose();
}

bool TetrisDiceController::IsRunning() const {
    return _loopRoutine.IsRunning();
}

void TetrisDiceController::UpgradeStats(int sideID, int value) {
    for (auto& stat : _diceStats)
        if (stat.Id == sideID) stat.Value = engine::Mathf::AddSaturated(stat.Value, value);
    UpdateSides(_diceStats);
}

void TetrisDiceController::SetUpgrades(const Morvane::Logic::DiceUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    const auto& edges = upgrade->Edges();
    // Stops at the shorter list: with four faces and six sides, the last two sides keep their
    // values.
    for (size_t i = 0; i < edges.size() && i < _diceStats.size(); ++i)
        _diceStats[i].Value = edges[i]->Number();
}

void TetrisDiceController::DecreaseCooldown(float percentage) {
    // Takes the share off the current value, not the starting one: 10 s cut twice by 20 gives 8,
    // then 6.4.
    _cooldown -= _cooldown * percentage / 100.0f;
}

int TetrisDiceController::GetSideValue(int id) const {
    for (const auto& stat : _diceStats)
        if (stat.Id == id) return stat.Value;
    return 0;
}

void TetrisDiceController::UpdateSides(const std::vector<Models::DiceSideStats>& stats) {
    if (!_view) return;
    for (const auto& stat : stats)
        if (_view->HasSide(stat.Id)) _view->SetSideText(stat.Id, std::to_string(stat.Value));
}

IBlockController* TetrisDiceController::HeadBlock() const {
    if (!_field || _id < 0 || _id >= _field->ColCount()) return nullptr;
    return ControllerOn((*_field)(_id, _field->RowCount() - 1));
}

std::vector<IBlockController*> TetrisDiceController::GetBlocks(IBlockController* block) const {
    std::vector<IBlockController*> chain;
    if (!block || !_field) return chain;
    std::set<const IBlockController*> seen;
    Collect(*_field, block, chain, seen);
    return chain;
}

bool TetrisDiceController::CheckBlockAttachment(const IBlockController* block) const {
    IBlockController* head = HeadBlock();
    if (!head || !block) return false;
    const auto chain = GetBlocks(head);
    return std::find(chain.begin(), chain.end(), block) != chain.end();
}

// Side 0 becomes the current one, so the next pick avoids id 0 whenever another id exists.
void TetrisDiceController::Reset() {
    if (_view) _view->StopTweens();
    _currentSideId = 0;
}

// Clearing the handle lets a second call, such as the destructor's after an explicit Dispose, find
// no loop to stop and merely repeat Reset.
void TetrisDiceController::Dispose() {
    if (_loopRoutine.IsRunning() && _host) _host->StopCoroutine(_loopRoutine);
    _loopRoutine = {};
    Reset();
}

int TetrisDiceController::PickNextSide() const {
    const bool otherSide = std::any_of(_diceStats.begin(), _diceStats.end(),
                                       [this](const auto& stat) { return stat.Id != _currentSideId; });
    // Must come before the draw: with no other id the loop below would never end, and an empty
    // list would be indexed. Redrawing keeps the other entries equally likely.
    if (!otherSide) return _currentSideId;
    const int count = static_cast<int>(_diceStats.size());
    int id = _currentSideId;
    while (id == _currentSideId) id = _diceStats[static_cast<size_t>(engine::Random::Range(0, count))].Id;
    return id;
}

// The token is a parameter, so it lives in the coroutine's own frame and can still be tested once
// the controller is gone.
engine::Routine<> TetrisDiceController::AttackRoutine(std::weak_ptr<void> life) {
    while (!_currentWall) co_await engine::NextFrame{};
    while (!life.expired()) {
        co_await Jump(PickNextSide());
        co_await ShootRoutine(life);
    }
}

engine::Routine<> TetrisDiceController::Jump(int sideId) {
    // Also wipes the total the previous shot left on its side.
    UpdateSides(_diceStats);
    _currentSideId = sideId;
    // The view is tested again on every frame of the wait, since it may unbind in mid-jump; the
    // wait then ends.
    if (_view) _view->Jump(sideId);
    while (_view && _view->IsJumping()) co_await engine::NextFrame{};
}

// The side's value is read once, so an upgrade made during the pulses counts from the next shot.
// With a side worth 3 and hanging blocks worth 2 and 4, it raises 6 and fires 9 after two pulses
// of 0.1 s, another 0.1 s and 0.75 s. Without a head block it goes straight to firing 3.
engine::Routine<> TetrisDiceController::ShootRoutine(std::weak_ptr<void> life) {
    int diceValue = GetSideValue(_currentSideId);
    if (IBlockController* head = HeadBlock()) {
        auto chain = GetBlocks(head);
        // GetBlocks puts the head first; reversed, the pulses start at the far end of the chain
        // and finish at the head.
        std::reverse(chain.begin(), chain.end());
        int additional = 0;
        for (IBlockController* block : chain) {
            // Blocks may be picked up or merged away between pulses: only those still hanging count.
            const auto now = GetBlocks(HeadBlock());
            if (std::find(now.begin(), now.end(), block) == now.end()) continue;
            block->OnShoot();
            if (const auto* model = block->Model())
                additional = engine::Mathf::AddSaturated(additional, model->Value);
            co_await engine::WaitForSeconds{PULSE_INTERVAL};
        }
        co_await engine::WaitForSeconds{PULSE_INTERVAL};
        diceValue = engine::Mathf::AddSaturated(diceValue, additional);
        if (_view) _view->SetSideText(_currentSideId, std::to_string(diceValue));
        if (additional > 0) OnSpawnText.Raise(additional);
        co_await engine::WaitForSeconds{TOTAL_SHOWN};
    }
    OnShootStarted.Raise();
    if (_weapon) {
        _weapon->SetDiceNumber(diceValue);
        const engine::Vector3 from = _view ? _view->Position() : engine::Vector3::zero();
        co_await _weapon->Shoot(from, _currentWall, _shootMethod);
        // The shot may have ended the level, and the level this dice with it.
        if (life.expired()) co_return;
    }
    co_await engine::WaitForSeconds{_model->ShootDuration};
    // Read only after the shot and its duration, so a DecreaseCooldown made meanwhile already
    // shortens this rest.
    co_await engine::WaitForSeconds{_cooldown};
}

}  // namespace Morvane::Tetris::Logic
