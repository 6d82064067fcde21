#pragma once
// The input state as updates read it this frame, polled once a frame (phase 1) from the
// injected source: keys held, pressed this frame (down) and released this frame (up); touches;
// the pointer position. Mouse buttons are the keys Mouse0..Mouse2.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/InputSource.h"

namespace engine {

class Input {
public:
    // True while the key is held.
    static bool getKey(KeyCode key);
    // True in the frame the key went down.
    static bool getKeyDown(KeyCode key);
    // True in the frame the key went up.
    static bool getKeyUp(KeyCode key);
    // Pointer button 0 (primary), 1, 2.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Pointer position in pixels (bottom-left origin).
    static Vector2 mousePosition();
    static int32_t touchCount();
    // Touch i of this frame; out of range logs an error and gives a default touch.
    static Touch getTouch(int32_t index);
    static const std::vector<Touch>& touches();
    // Multi-touch switch (on by default): while off, only the first finger down is reported, as
    // touch 0, until it lifts; other fingers are ignored.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // Installs the source polled each frame (nullptr: no input).
    static void setSource(std::shared_ptr<InputSource> source);
    static std::shared_ptr<InputSource> source();
    // Phase 1: takes this frame's state from the source.
    static void poll();
    // Clears every state and drops the source (between tests).
    static void reset();
};

}  // namespace engine
