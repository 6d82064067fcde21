/*
 * Turns gestures into scripted input calls, with m_held remembering where the finger is down. tap
 * and holdAt lift a held finger first, so two presses never overlap.
 */
#include "app/TouchInjector.h"

#include "app/ScreenReader.h"

namespace tidewake {

bool TouchInjector::tap(const engine::SceneObject& object) {
    const std::optional<engine::Vector2> at = ScreenReader::centerOf(object);
    // Returns before the lift, so a failed tap leaves a held finger down.
    if (!at) return false;
    lift();
    m_input->click(*at);
    return true;
}

bool TouchInjector::hold(const engine::SceneObject& object) {
    const std::optional<engine::Vector2> at = ScreenReader::centerOf(object);
    if (!at) return false;
    holdAt(*at);
    return true;
}

void TouchInjector::holdAt(engine::Vector2 point) {
    lift();
    m_input->pointerDown(point);
    m_held = point;
}

void TouchInjector::moveTo(engine::Vector2 point) {
    if (!m_held) return;
    m_input->movePointer(point);
    // Kept so that lift releases at the last point moved to.
    m_held = point;
}

void TouchInjector::lift() {
    if (!m_held) return;
    m_input->pointerUp(*m_held);
    m_held.reset();
}

void TouchInjector::back() {
    m_input->backKey();
}

}  // namespace tidewake
