#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "framework/save/ISaveUnit.h"
#include "framework/services/BaseService.h"

namespace tamsel {

/// Keeps the save units by file name and writes a unit's text whenever it reports a change. Must be
/// initialised before any unit registers.
class SaveService : public BaseService {
  public:
    void Init(Callback callbackComplete) override;

    /// Subscribes the unit's changes; the first unit registered under a name keeps the name. Before Init
    /// the unit is refused with a console error.
    static void RegistrSaveUnit(ISaveUnit* unit);
    static void UnregistrSaveUnit(ISaveUnit* unit);
    /// Restores the unit from its stored text when its name is registered and stored. A value the unit
    /// cannot load (or a blob) is first kept aside (SaveHelper::KeepCorrupt); the answer is then false. When
    /// the store cannot be read at all, the answer is false too and the unit's writes are dropped this run.
    static bool TryLoad(ISaveUnit* unit);

    void SaveUnit(ISaveUnit* unit);

    static SaveService* _instance;

  protected:
    void OnDestroy() override;

  private:
    std::map<std::string, ISaveUnit*> _unitsMap;
    std::unordered_map<ISaveUnit*, engine::Subscription> _subscriptions;
    std::set<std::string> _unreadable;  // names whose stored text could not be read: never written over
};

}  // namespace tamsel
