#pragma once

#include <map>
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

    /// Subscribes the unit's changes; the first unit registered under a name keeps the name.
    static void RegistrSaveUnit(ISaveUnit* unit);
    static void UnregistrSaveUnit(ISaveUnit* unit);
    /// Restores the unit from its stored text when its name is registered and stored. Text the unit
    /// cannot load is first kept under "<name>.corrupt" (SaveHelper::KeepCorrupt); the answer is then false.
    static bool TryLoad(ISaveUnit* unit);

    void SaveUnit(ISaveUnit* unit);

    static SaveService* _instance;

  protected:
    void OnDestroy() override;

  private:
    std::map<std::string, ISaveUnit*> _unitsMap;
    std::unordered_map<ISaveUnit*, engine::Subscription> _subscriptions;
};

}  // namespace tamsel
