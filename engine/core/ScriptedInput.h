#pragma once
// An input source driven by code (tests, the autoplay): what is asked for before a frame shows
// in that frame's poll; a tap shows its press in one frame and its release in the next.

#include <deque>
#include <map>

#include "engine/core/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    // The key goes down in the next frame and stays held.
    void press(KeyCode key);
    // The key goes up in the next frame.
    void release(KeyCode key);
    // Down in the next frame, up in the frame after.
    void tap(KeyCode key);
    // The device's back key, tapped.
    void backKey() { tap(BackKey); }
    // Moves the pointer (shows in the next frame).
    void movePointer(Vector2 position);
    // Pointer button 0 goes down at a position (also touch 0 begins there).
    void pointerDown(Vector2 position);
    // Pointer button 0 goes up at a position (also touch 0 ends there).
    void pointerUp(Vector2 position);
    // Down in the next frame, up in the frame after, at one position.
    void click(Vector2 position);

    void poll(InputFrame& frame) override;

private:
    struct Step {
        std::vector<KeyEvent> keys;
        std::optional<Vector2> pointer;
        std::optional<Vector2> touchDown, touchUp;
    };
    Step& at(size_t frameOffset);

    std::deque<Step> m_steps;  // front: what the next poll delivers
    std::optional<Touch> m_touch;
};

}  // namespace engine
