#pragma once
// Where the polled input state comes from: the player asks its source once a frame (phase 1)
// for what happened since the previous poll. Tests and the autoplay inject a scripted source.

#include <optional>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool pressed = false;  // false: released
};

// What one poll delivers.
struct InputFrame {
    std::vector<KeyEvent> keyEvents;         // in order since the previous poll
    std::vector<Touch> touches;              // the touches of this frame with their phases
    std::optional<Vector2> pointerPosition;  // pointer (mouse) position in pixels, when it moved
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills in what happened since the previous poll.
    virtual void poll(InputFrame& frame) = 0;
};

}  // namespace engine
