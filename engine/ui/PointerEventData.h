#pragma once
// What a pointer event handler learns: where the pointer is and was pressed, which pointer it
// is, and which objects it pressed and is over.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"

namespace engine {

struct PointerEventData {
    // Which mouse button the event is of; a touch counts as the primary (Left) button.
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

    // The primary mouse button's pointer; touches use their finger id (0 and up).
    static constexpr int32_t kMousePointerId = -1;

    InputButton button = InputButton::Left;

    int32_t pointerId = kMousePointerId;
    // Screen position now, pixels from the lower-left corner.
    Vector2 position;
    // Screen position of the press.
    Vector2 pressPosition;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    // The object that took the press (nearest handler of down, else of click), empty when none.
    Ref<SceneObject> pointerPress;
    // The object hit at the press, handler or not.
    Ref<SceneObject> rawPointerPress;
    // The object hit at the current position.
    Ref<SceneObject> pointerCurrentRaycast;
    // True from the press until the release or until the press is taken over.
    bool eligibleForClick = false;
    // Clicks in a row on the same object (within 0.3 s of unscaled time each).
    int32_t clickCount = 0;
    // Unscaled time of the last click, seconds.
    double clickTime = 0.0;
};

}  // namespace engine
