#pragma once
// An input source driven by code (tests, the autoplay): what is asked for before a frame shows
// in that frame's poll; a tap shows its press in one frame and its release in the next.
// Touch 0 follows pointer button 0. Pointer edges asked for one frame apply in the order asked:
// a down and an up in one frame show touch 0 twice in that frame (Began, then Ended), so both
// edges are seen and nothing stays held.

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
    void backKey() { tap(kBackKey); }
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
    struct TouchEdge {
        bool down = false;
        Vector2 position;
    };
    struct Step {
        std::vector<KeyEvent> keys;
        std::optional<Vector2> pointer;
        std::vector<TouchEdge> touchEdges;  // in the order asked
    };
    Step& at(size_t frameOffset);

    std::deque<Step> m_steps;      // front: what the next poll delivers
    std::optional<Touch> m_touch;  // touch 0 while held
};

}  // namespace engine
