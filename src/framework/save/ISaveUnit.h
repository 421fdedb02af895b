#pragma once

#include <string>

#include "engine/core/Event.h"

namespace tamsel {

/// A piece of game state saved under its own key. Protocol: in its constructor the unit calls
/// SaveService::RegistrSaveUnit(this) then SaveService::TryLoad(this); when that fails it builds its
/// default state; after building or changing its state it raises OnChange(this), and the service writes
/// GetSaveData() under GetFilename() at once.
class ISaveUnit {
  public:
    virtual ~ISaveUnit() = default;

    engine::Event<ISaveUnit*> OnChange;

    virtual std::string GetFilename() const = 0;
    virtual std::string GetSaveData() const = 0;
    /// Restores state from text written by GetSaveData; false (state unchanged) when it cannot.
    virtual bool Load(const std::string& json) = 0;
};

}  // namespace tamsel
