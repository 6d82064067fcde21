/*
 * Turns input asked for by code into the frames that the engine polls. The asking methods write
 * into a queue of steps, one per coming frame, and each poll takes the front step and hands over
 * its keys and pointer. The touch edges of the step drive m_touch, which outlives the poll so that
 * a held touch is reported again in later frames.
 */
#include "engine/core/ScriptedInput.h"

namespace engine {

// Adds empty steps until the offset exists, so a tap on an empty queue makes two. The reference
// holds only until poll takes that step out.
ScriptedInput::Step& ScriptedInput::at(size_t frameOffset) {
    while (m_steps.size() <= frameOffset) m_steps.emplace_back();
    return m_steps[frameOffset];
}

void ScriptedInput::press(KeyCode key) { at(0).keys.push_back({key, true}); }
void ScriptedInput::release(KeyCode key) { at(0).keys.push_back({key, false}); }
void ScriptedInput::tap(KeyCode key) {
    at(0).keys.push_back({key, true});
    at(1).keys.push_back({key, false});
}
void ScriptedInput::movePointer(Vector2 position) { at(0).pointer = position; }

void ScriptedInput::pointerDown(Vector2 position) {
    Step& s = at(0);
    s.pointer = position;
    s.keys.push_back({KeyCode::Mouse0, true});
    s.touchEdges.push_back({true, position});
}

void ScriptedInput::pointerUp(Vector2 position) {
    Step& s = at(0);
    s.pointer = position;
    s.keys.push_back({KeyCode::Mouse0, false});
    s.touchEdges.push_back({false, position});
}

void ScriptedInput::click(Vector2 position) {
    pointerDown(position);
    Step& s = at(1);
    s.pointer = position;
    s.keys.push_back({KeyCode::Mouse0, false});
    s.touchEdges.push_back({false, position});
}

void ScriptedInput::poll(InputFrame& frame) {
    // With nothing queued the step stays empty: no key events, no pointer position, and a held
    // touch continues.
    Step step;
    if (!m_steps.empty()) {
        step = std::move(m_steps.front());
        m_steps.pop_front();
    }
    frame.keyEvents = std::move(step.keys);
    frame.pointerPosition = step.pointer;
    // Touch 0 follows the pointer: began, stationary/moved while held, ended. The edges apply in
    // order, like the key events: a down while held and an up while not held change nothing.
    bool began = false, ended = false;
    for (const TouchEdge& edge : step.touchEdges) {
        if (edge.down) {
            if (m_touch) continue;
            m_touch = Touch{0, edge.position, {}, TouchPhase::Began};
            began = true;
        } else if (m_touch) {
            // Began is reported here only if the touch started in this same poll; otherwise an
            // earlier poll did it. Down at (10, 10) and up at (14, 10) in one frame give Began at
            // (10, 10), then Ended with a delta of (4, 0).
            if (began) frame.touches.push_back(*m_touch);
            m_touch->deltaPosition = edge.position - m_touch->position;
            m_touch->position = edge.position;
            m_touch->phase = TouchPhase::Ended;
            frame.touches.push_back(*m_touch);
            m_touch.reset();
            began = false;
            ended = true;
        }
    }
    if (!m_touch) return;
    if (!began && !ended) {
        // Held from an earlier frame: it moves with the pointer.
        const Vector2 to = step.pointer ? *step.pointer : m_touch->position;
        m_touch->deltaPosition = to - m_touch->position;
        m_touch->position = to;
        m_touch->phase = m_touch->deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // Reports the touch still held after all edges, including one that began after another ended
    // in this frame.
    frame.touches.push_back(*m_touch);
}

}  // namespace engine
