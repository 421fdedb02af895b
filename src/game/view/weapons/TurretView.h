#pragma once

#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/ParticleSystem.h"

namespace Morvane::View {

/// A weapon's turret where its shot starts (on top of the dice that fires it): it rises, turns
/// towards the target, kicks back with a flash at its muzzle and sinks again once the shot is over.
/// Hidden between shots. Presentation only: projectiles and rays start where the weapon view says.
class TurretView : public engine::Component {
  public:
    static constexpr float RISE_SECONDS = 0.08f;
    static constexpr float SINK_SECONDS = 0.12f;
    /// Seconds a turret stays up after a single shot.
    static constexpr float HOLD_SECONDS = 0.3f;
    /// Seconds between the flashes of a held shot (a beam's start).
    static constexpr float GLOW_INTERVAL = 0.05f;
    /// World units in front of the muzzle where the flash is.
    static constexpr float FLASH_AHEAD = 0.1f;

    /// Shows the turret aimed at `target`, flashes and kicks back; it stays up `holdSeconds`,
    /// flashing again and again when `glowing` (the laser's beam start), then sinks. A new shot
    /// during the hold starts the hold over.
    void Fire(engine::Vector3 target, float holdSeconds = HOLD_SECONDS, bool glowing = false);
    /// Sinks now.
    void Sink();
    /// Where shots leave the turret, as it stands once risen.
    engine::Vector3 MuzzlePosition() const;
    bool IsUp() const;
    /// The flash's colour at its heart: the weapon's, gone hot.
    engine::Color FlashColor() const { return _parts.flashColor; }

    /// What the template builds around the view. The pivot carries the turret's meshes and turns;
    /// the flash and the sparks stay under this object so that they outlive a sinking turret.
    struct Parts {
        engine::Transform* pivot = nullptr;
        engine::Transform* body = nullptr;
        engine::Transform* muzzle = nullptr;
        engine::ParticleSystem* flash = nullptr;
        engine::ParticleSystem* sparks = nullptr;
        engine::Color flashColor = engine::Color::white();
    };
    /// Takes the parts whole; the template calls it once, as it builds the turret.
    void Setup(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

  protected:
    void Awake() override;

  private:
    Parts _parts;
    void Flash();
    void Lower();
    engine::Routine<> Hold(float seconds, bool glowing);
};

}  // namespace Morvane::View
