#pragma once
// The autoplay's finger: taps, holds and the back key through the engine's scripted input, as a
// touch screen gives them. One gesture at a time; a tap takes two frames.

#include <cstdint>
#include <optional>

#include "engine/core/ScriptedInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"

namespace tidewake {

class TouchInjector {
public:
    explicit TouchInjector(engine::ScriptedInput& input) : m_input(&input) {}

    // Taps the centre of an object's rectangle; false when it has none.
    bool tap(const engine::SceneObject& object);
    // Puts the finger down at the object's centre and keeps it there; false without a rectangle.
    bool hold(const engine::SceneObject& object);
    // Puts the finger down at a screen point and keeps it there.
    void holdAt(engine::Vector2 point);
    // Moves the held finger to a screen point.
    void moveTo(engine::Vector2 point);
    // Lifts a held finger where it is; nothing when none is down.
    void lift();
    // The device's back key.
    void back();
    bool isHolding() const { return m_held.has_value(); }

private:
    engine::ScriptedInput* m_input;
    std::optional<engine::Vector2> m_held;
};

}  // namespace tidewake
