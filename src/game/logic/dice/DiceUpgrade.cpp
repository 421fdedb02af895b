/*
 * Keeps the lasting faces of one dice kind, sells upgrades on them and turns the record into JSON
 * and back. A record starts without faces or from FromStored; Init then attaches the configuration
 * and subscribes to the faces. From there a face's number change travels through its
 * OnChangeNumber to this record's OnChange. The object read from storage is kept and serves as the
 * base for the next write.
 */
#include "game/logic/dice/DiceUpgrade.h"

#include <algorithm>

#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceEdgeConfig.h"

namespace Morvane::Logic {

DiceUpgrade::DiceUpgrade(Morvane::WeaponType weaponType) : _weaponType(weaponType) {}

// Faces are shared and may outlive the record, so the subscriptions that capture this have to end
// first.
DiceUpgrade::~DiceUpgrade() {
    Dispose();
}

void DiceUpgrade::Init(std::shared_ptr<Configs::DiceConfig> diceConfig, int lastRow) {
    // Init may run again; dropping the earlier subscriptions keeps one face change from raising
    // OnChange twice.
    Dispose();
    _diceConfig = std::move(diceConfig);
    _lastRow = lastRow;
    if (_diceConfig) {
        const auto& configs = _diceConfig->Edges;
        // Faces and configurations are paired by index. With 2 stored faces and 6 configured,
        // faces 0 and 1 keep their values and 2 to 5 are added. The faces point into this vector,
        // so it must not be resized while they use it.
        for (size_t i = 0; i < configs.size(); ++i) {
            if (i < _edges.size())
                _edges[i]->SetConfig(&configs[i]);
            else
                _edges.push_back(std::make_shared<DiceEdge>(&configs[i]));
        }
    }
    for (auto& edge : _edges)
        _edgeSubscriptions.push_back(edge->OnChangeNumber.Subscribe([this](int) { OnChange.Raise(); }));
}

std::shared_ptr<Configs::MaterialConfig> DiceUpgrade::Material() const {
    return _diceConfig ? _diceConfig->Material : nullptr;
}

std::string DiceUpgrade::Title() const {
    return _diceConfig ? _diceConfig->Title : std::string();
}

int DiceUpgrade::GetEdgePrice(const DiceEdge* edge) const {
    if (edge == nullptr) return 0;
    // Compared by address: an equal-looking face of another record or of a dice in play does not
    // count.
    const bool own =
        std::any_of(_edges.begin(), _edges.end(), [edge](const auto& e) { return e.get() == edge; });
    return own ? edge->GetUpgradePrice() : 0;
}

bool DiceUpgrade::CanUpgrade(const DiceEdge* edge) const {
    if (edge == nullptr || edge->Config() == nullptr || !edge->Config()->HasUpgrade(edge->Upgrades()))
        return false;
    // With a last row of 6, a face at 5 can be raised once more and a face at 6 cannot.
    if (_lastRow > 0 && edge->Number() >= _lastRow) return false;
    return std::any_of(_edges.begin(), _edges.end(), [edge](const auto& e) { return e.get() == edge; });
}

bool DiceUpgrade::Upgrade(DiceEdge* edge) {
    if (!CanUpgrade(edge)) return false;
    // Raises OnChange through the face's event before returning. No coins are taken here.
    edge->Upgrade();
    return true;
}

long long DiceUpgrade::RemainingCost() const {
    long long sum = 0;
    for (const auto& edge : _edges) {
        const auto* config = edge->Config();
        if (config == nullptr) continue;
        // Plays the purchases through on copies. With a last row of 6, a face at number 4 with 1
        // upgrade adds the prices for counts 1 and 2, if both are listed, and stops on reaching 6.
        for (int k = edge->Upgrades(), number = edge->Number(); config->HasUpgrade(k); ++k, ++number) {
            if (_lastRow > 0 && number >= _lastRow) break;
            sum += config->GetUpgradePrice(k);
        }
    }
    return sum;
}

void DiceUpgrade::Dispose() {
    for (auto& subscription : _edgeSubscriptions) subscription.Unsubscribe();
    _edgeSubscriptions.clear();
}

engine::ordered_json DiceUpgrade::ToJson() const {
    if (!_diceConfig && _stored) return *_stored;
    // Written over the stored record, so the fields of a later version (of the record and of its faces)
    // survive this build's save.
    engine::ordered_json json = _stored ? *_stored : engine::ordered_json::object();
    json["_weaponType"] = static_cast<int>(_weaponType);
    // Points into json, so it is taken after _weaponType is written and used up before _edges is
    // replaced. Ordered objects keep their members in a vector, and adding a key may move them.
    const engine::ordered_json* storedEdges = nullptr;
    if (auto it = json.find("_edges"); it != json.end() && it->is_array()) storedEdges = &*it;
    engine::ordered_json edges = engine::ordered_json::array();
    for (size_t i = 0; i < _edges.size(); ++i) {
        engine::ordered_json edge = storedEdges && i < storedEdges->size() && (*storedEdges)[i].is_object()
                                        ? (*storedEdges)[i]
                                        : engine::ordered_json::object();
        const engine::ordered_json current = _edges[i]->ToJson();
        // Only the keys a face writes are replaced; any others in its stored object stay.
        for (const auto& [key, value] : current.items()) edge[key] = value;
        edges.push_back(std::move(edge));
    }
    json["_edges"] = std::move(edges);
    return json;
}

std::unique_ptr<DiceUpgrade> DiceUpgrade::FromStored(const engine::ordered_json& json) {
    if (!json.is_object()) return nullptr;
    engine::JsonProblems problems;
    const int weaponType = engine::Json::Get<int>(json, "_weaponType", 0, &problems);
    if (!problems.empty()) return nullptr;
    auto record = std::make_unique<DiceUpgrade>(static_cast<Morvane::WeaponType>(weaponType));
    if (auto it = json.find("_edges"); it != json.end()) {
        if (!it->is_array()) return nullptr;
        for (const auto& stored : *it) {
            auto values = DiceEdge::ReadStored(stored);
            // One unreadable face rejects the whole record, whereas a missing _edges key is
            // accepted and leaves the faces to Init.
            if (!values) return nullptr;
            auto edge = std::make_shared<DiceEdge>();
            edge->SetStored(values->first, values->second);
            record->_edges.push_back(std::move(edge));
        }
    }
    record->_stored = json;
    return record;
}

}  // namespace Morvane::Logic
