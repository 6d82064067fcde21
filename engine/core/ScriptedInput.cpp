#include "engine/core/ScriptedInput.h"

namespace engine {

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
    s.touchDown = position;
}

void ScriptedInput::pointerUp(Vector2 position) {
    Step& s = at(0);
    s.pointer = position;
    s.keys.push_back({KeyCode::Mouse0, false});
    s.touchUp = position;
}

void ScriptedInput::click(Vector2 position) {
    pointerDown(position);
    Step& s = at(1);
    s.pointer = position;
    s.keys.push_back({KeyCode::Mouse0, false});
    s.touchUp = position;
}

void ScriptedInput::poll(InputFrame& frame) {
    Step step;
    if (!m_steps.empty()) {
        step = std::move(m_steps.front());
        m_steps.pop_front();
    }
    frame.keyEvents = std::move(step.keys);
    frame.pointerPosition = step.pointer;
    // Touch 0 follows the pointer: began, stationary/moved while held, ended.
    if (m_touch && (m_touch->phase == TouchPhase::Ended || m_touch->phase == TouchPhase::Canceled))
        m_touch.reset();
    if (step.touchDown && !m_touch) {
        m_touch = Touch{0, *step.touchDown, {}, TouchPhase::Began};
    } else if (m_touch) {
        Vector2 to = step.touchUp ? *step.touchUp : (step.pointer ? *step.pointer : m_touch->position);
        m_touch->deltaPosition = to - m_touch->position;
        m_touch->position = to;
        m_touch->phase =
            step.touchUp ? TouchPhase::Ended
                         : (m_touch->deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved);
    }
    if (m_touch) frame.touches.push_back(*m_touch);
}

}  // namespace engine
