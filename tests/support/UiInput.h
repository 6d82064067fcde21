#pragma once
// Pointer and back-key input through the UI event system, for tests and the autoplay. Each call
// scripts the input and runs the frames it takes on the player:
//   click/tap: the press shows in the first frame, the release and the click in the second;
//   press/release: one frame each (the pointer stays down in between);
//   backKey: one frame with the key down (its release shows in the next frame).
// A target is aimed at through the centre of its rectangle on the screen. An event system is
// created when none is current.

#include <optional>

#include "engine/core/Player.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/math/Vector2.h"

namespace engine {
class Component;
class EventSystem;
class RectTransform;
}  // namespace engine

namespace testing_support {

class UiInput {
public:
    UiInput(engine::Player& player, engine::ScriptedInput& input) : m_player(&player), m_input(&input) {}

    // The current event system, made on a new "EventSystem" object when there is none.
    static engine::Ref<engine::EventSystem> ensureEventSystem();
    // Screen point of the centre of a component's rectangle; nullopt without a rectangle.
    static std::optional<engine::Vector2> centerOf(const engine::Component& target);
    // True when the front-most hit at the centre of the target's rectangle is its object or
    // lies under it (so a press there reaches the target's tree).
    static bool isHittable(const engine::Component& target);

    // Clicks the centre of the target's rectangle; false (nothing scripted) without a rectangle.
    bool click(const engine::Component& target);
    // Clicks a screen point.
    void tap(engine::Vector2 point);
    // Pointer down at the centre of the target's rectangle, one frame.
    bool press(const engine::Component& target);
    // Pointer up at the centre of the target's rectangle, one frame.
    bool release(const engine::Component& target);
    // Pointer down and up at a screen point in one frame (both edges in that frame).
    void pressAndReleaseInOneFrame(engine::Vector2 point);
    // The device's back key.
    void backKey();

private:
    engine::Player* m_player;
    engine::ScriptedInput* m_input;
};

}  // namespace testing_support
