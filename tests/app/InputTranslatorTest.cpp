/*
 * Tests how SDL events become the engine's pointer and key actions, without opening a window. The
 * helpers build events by hand; Translate turns each into a list of actions, empty when the event
 * is to be ignored, and Apply hands such a list to Input. The translator remembers which pointers
 * are held, so the order of events within a test matters, and each test makes its own translator.
 */
#include "engine/platform/InputTranslator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/input/Input.h"

using engine::InputAction;
using engine::InputTranslator;
using engine::Vector2;
using engine::Vector2Int;
using Kind = InputAction::Kind;

namespace {

// Passed as both window size and drawable size in most tests, so that mouse positions are flipped
// but not scaled.
const Vector2Int WINDOW{540, 960};

// The event is zeroed first, so fields not set here have known values. The default `which` of 0
// stands for a real mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL makes up from touches.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y going down from the
// top, whereas mouse events carry pixels. A device of SDL_MOUSE_TOUCHID marks a touch made up from
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

void ExpectAction(const std::vector<InputAction>& actions, Kind kind, int id, Vector2 at) {
    // Stops the helper before it indexes an empty list. It returns only from the helper, so the
    // test itself goes on.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, kind);
    EXPECT_EQ(actions[0].id, id);
    EXPECT_FLOAT_EQ(actions[0].position.x, at.x);
    EXPECT_FLOAT_EQ(actions[0].position.y, at.y);
}

TEST(InputTranslatorTest, MouseIsPointerZeroWithTheOriginAtTheBottomLeft) {
    InputTranslator t;
    // The flip is height minus y: 960 - 200 = 760. The next two lines take the edges, where y of 0
    // gives 960 and y of 960 gives 0. The press has to come first, as a release without one yields
    // nothing.
    ExpectAction(t.Translate(MouseButton(true, 100, 200), WINDOW, WINDOW), Kind::PointerDown, 0, {100, 760});
    ExpectAction(t.Translate(MouseMotion(110, 0), WINDOW, WINDOW), Kind::PointerMove, 0, {110, 960});
    ExpectAction(t.Translate(MouseButton(false, 120, 960), WINDOW, WINDOW), Kind::PointerUp, 0, {120, 0});
}

TEST(InputTranslatorTest, HighDensityWindowsScaleMouseToDrawablePixels) {
    InputTranslator t;
    // The drawable is twice the window each way, so (100, 200) scales to (200, 400), and the flip
    // uses the drawable height: 1920 - 400 = 1520.
    ExpectAction(t.Translate(MouseButton(true, 100, 200), WINDOW, {1080, 1920}), Kind::PointerDown, 0,
                 {200, 1520});
}

TEST(InputTranslatorTest, IgnoresOtherButtonsTouchCopiesAndRepeats) {
    InputTranslator t;
    EXPECT_TRUE(t.Translate(MouseButton(true, 5, 5, SDL_BUTTON_RIGHT), WINDOW, WINDOW).empty());
    // One physical touch can arrive both as a finger event and as a mouse copy, and a click
    // likewise as a touch copy. Dropping the copies keeps one contact from becoming two pointers.
    EXPECT_TRUE(
        t.Translate(MouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), WINDOW, WINDOW).empty());
    EXPECT_TRUE(t.Translate(MouseMotion(5, 5, SDL_TOUCH_MOUSEID), WINDOW, WINDOW).empty());
    EXPECT_TRUE(
        t.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), WINDOW, WINDOW).empty());
    EXPECT_TRUE(t.Translate(Key(true, SDLK_a, true), WINDOW, WINDOW).empty());
    // A release with no press (the press happened outside the window) is no click.
    EXPECT_TRUE(t.Translate(MouseButton(false, 5, 5), WINDOW, WINDOW).empty());
}

TEST(InputTranslatorTest, FingersTakeTheLowestFreeIdFromOneInPixels) {
    InputTranslator t;
    // Ids do not come from SDL's finger number: 77 gets 1 and 91 gets 2, with 0 left to the mouse.
    // The position is 0.5 * 540 = 270 across and 960 - 0.25 * 960 = 720 up.
    ExpectAction(t.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), WINDOW, WINDOW), Kind::PointerDown, 1,
                 {270, 720});
    ExpectAction(t.Translate(Finger(SDL_FINGERDOWN, 91, 0.0f, 1.0f), WINDOW, WINDOW), Kind::PointerDown, 2,
                 {0, 0});
    ExpectAction(t.Translate(Finger(SDL_FINGERMOTION, 91, 1.0f, 0.0f), WINDOW, WINDOW), Kind::PointerMove, 2,
                 {540, 960});
    ExpectAction(t.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), WINDOW, WINDOW), Kind::PointerUp, 1,
                 {270, 480});
    // The freed id goes to the next finger; the second finger keeps its own.
    ExpectAction(t.Translate(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), WINDOW, WINDOW), Kind::PointerDown, 1,
                 {54, 864});
    ExpectAction(t.Translate(Finger(SDL_FINGERUP, 91, 0.2f, 0.2f), WINDOW, WINDOW), Kind::PointerUp, 2,
                 {108, 768});
    // A finger never seen going down is not followed.
    EXPECT_TRUE(t.Translate(Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), WINDOW, WINDOW).empty());
}

TEST(InputTranslatorTest, CancelAllEndsEveryHeldPointerOnce) {
    InputTranslator t;
    t.Translate(MouseButton(true, 1, 1), WINDOW, WINDOW);
    t.Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), WINDOW, WINDOW);
    auto cancels = t.CancelAll();
    ASSERT_EQ(cancels.size(), 2u);
    // Cancels come in id order, mouse first, and carry a default position, because no event
    // supplies one.
    EXPECT_EQ(cancels[0], (InputAction{Kind::PointerCancel, 0, {}}));
    EXPECT_EQ(cancels[1], (InputAction{Kind::PointerCancel, 1, {}}));
    EXPECT_TRUE(t.CancelAll().empty());
    // After the cancel the finger is no longer followed, so its late release must not come through
    // as a click.
    EXPECT_TRUE(t.Translate(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f), WINDOW, WINDOW).empty());
}

TEST(InputTranslatorTest, AppliedActionsReachInputAsPointersAndKeys) {
    // Input is shared by the whole process, so it is reset before the test and again at the end,
    // to keep the held finger and key out of other tests.
    engine::Engine::Reset();
    InputTranslator t;
    InputTranslator::Apply(t.Translate(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.75f), WINDOW, WINDOW));
    InputTranslator::Apply(t.Translate(Key(true, SDLK_F12), WINDOW, WINDOW));
    // Both actions are applied before one step, and the finger and the key must then show in the
    // same frame.
    engine::Engine::Step(1.0f / 60.0f);
    const auto* finger = engine::Input::GetPointer(1);
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->down);
    // 0.25 * 540 = 135, and 960 - 0.75 * 960 = 240.
    EXPECT_FLOAT_EQ(finger->position.x, 135);
    EXPECT_FLOAT_EQ(finger->position.y, 240);
    EXPECT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::F12));
    engine::Engine::Reset();
}

}  // namespace
