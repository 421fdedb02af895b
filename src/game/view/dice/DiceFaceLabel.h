#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Morvane::View {

/// The number printed on one face of a dice model, for the Dice game's dice and the Tetris dice alike.
/// It lies on a round plate in the body's colour, lit as the body is, so the model reads as one solid
/// die: large and in full contrast on the face on top, smaller and in a shade of the body on the
/// sides. It turns in its face's plane to stand upright to the camera, and it flashes and swells when
/// the dice fires with it.
///
/// The object sits on its face holder, whose -Z points out of the face and whose +Y is the face's up;
/// the label turns about the holder's Z axis.
class DiceFaceLabel : public engine::Component {
  public:
    /// The plate's diameter on the face on top and on a side, as a share of the dice's edge.
    static constexpr float TOP_SIZE = 0.76f;
    static constexpr float SIDE_SIZE = 0.5f;
    /// Seconds of the flash and swell of a fired face; how much it swells at most (share of its size).
    static constexpr float FLASH_SECONDS = 0.4f;
    static constexpr float FLASH_SWELL = 0.22f;
    /// Degrees a second a label turns by towards upright.
    static constexpr float TURN_SPEED = 720;

    /// A side's label on `holder` for a dice model `diceSize` wide (in the holder's parent's units): a disc
    /// with its own material.
    static DiceFaceLabel* Add(engine::Transform* holder, float diceSize);
    /// The turn (degrees about the face's inward axis `faceIn`), in (-180, 180], that brings the face's up
    /// `faceUp` onto the direction in the face's plane that a camera with axes `viewRight` and `viewUp`
    /// sees pointing straight up: the label then reads upright on its screen, without a lean. nullopt
    /// when the camera sees the face edge-on.
    static std::optional<float> UprightTurn(engine::Vector3 faceUp, engine::Vector3 faceIn,
                                            engine::Vector3 viewRight, engine::Vector3 viewUp);
    /// Of `labels`, the one on the face pointing most nearly up becomes the top and the others sides;
    /// each turns towards upright for the main camera by at most TURN_SPEED × `seconds` (none without a
    /// camera). Null entries are skipped.
    static void Arrange(const std::vector<DiceFaceLabel*>& labels, float seconds);

    /// The dice's colour: the plate's, and the ink's source.
    void SetBody(engine::Color body);
    void SetText(const std::string& text);
    void SetTop(bool top);
    /// Marks the face as the one the dice fires with: FLASH_SECONDS of a bright, unlit plate and a swell.
    void Flash();
    /// Turns towards upright for a camera with axes `viewRight` and `viewUp` by at most `maxDegrees`.
    void TurnUpright(engine::Vector3 viewRight, engine::Vector3 viewUp, float maxDegrees);

    const std::string& Text() const { return _text; }
    bool IsTop() const { return _isTop; }
    bool IsFlashing() const { return _flashLeft > 0; }
    /// The current turn in degrees about the face's inward axis.
    float Turn() const { return _turn; }
    /// The outward direction of the face in world space.
    engine::Vector3 Outward() const;
    /// The ink the number is drawn in now.
    engine::Color Ink() const;

    // Set by the template.
    /// The disc that shows the number; its own material gets the number's texture.
    engine::Ref<engine::MeshRenderer> _renderer;
    /// Edge of the dice model in the label's parent's units.
    float _diceSize = 1;

  protected:
    void Update() override;

  private:
    void Refresh();
    void Place();

    engine::Color _body = engine::Color::white();
    std::string _text;
    bool _isTop = false;
    float _turn = 0;
    float _flashLeft = 0;
};

}  // namespace Morvane::View
