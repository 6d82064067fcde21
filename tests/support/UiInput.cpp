/*
 * Turns a component into the screen point at the centre of its rectangle, scripts pointer input
 * there, then runs the player so the frames consume it. Pointer calls make sure an event system is
 * current before they script anything, because the frames run at once.
 */
#include "tests/support/UiInput.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

namespace testing_support {

using engine::Ref;

Ref<engine::EventSystem> UiInput::ensureEventSystem() {
    if (Ref<engine::EventSystem> current = engine::EventSystem::current()) return current;
    Ref<engine::SceneObject> o = engine::World::createObject("EventSystem");
    return o->addComponent<engine::EventSystem>();
}

std::optional<engine::Vector2> UiInput::centerOf(const engine::Component& target) {
    // The pointer form of dynamic_cast gives null, not an exception, for a transform that is not a
    // RectTransform.
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&target.transform());
    if (!rt) return std::nullopt;
    return engine::ScreenSpace::screenCenter(*rt);
}

bool UiInput::isHittable(const engine::Component& target) {
    const std::optional<engine::Vector2> at = centerOf(target);
    if (!at) return false;
    const auto hits = engine::GraphicRaycaster::raycastAll(*at);
    if (hits.empty() || !hits.front().object) return false;
    // The test goes one way: a label hit inside a target button counts, but a button hit when the
    // target is its label does not.
    return hits.front().object->transform().isChildOf(target.transform());
}

bool UiInput::click(const engine::Component& target) {
    const std::optional<engine::Vector2> at = centerOf(target);
    if (!at) return false;
    tap(*at);
    return true;
}

void UiInput::tap(engine::Vector2 point) {
    ensureEventSystem();
    m_input->click(point);
    m_player->runFrames(2);
}

bool UiInput::press(const engine::Component& target) {
    const std::optional<engine::Vector2> at = centerOf(target);
    if (!at) return false;
    ensureEventSystem();
    m_input->pointerDown(*at);
    m_player->runFrames(1);
    return true;
}

bool UiInput::release(const engine::Component& target) {
    // The centre is worked out again here, so a target that moved since press() gets the release
    // at its new place.
    const std::optional<engine::Vector2> at = centerOf(target);
    if (!at) return false;
    ensureEventSystem();
    m_input->pointerUp(*at);
    m_player->runFrames(1);
    return true;
}

void UiInput::pressAndReleaseInOneFrame(engine::Vector2 point) {
    ensureEventSystem();
    m_input->pointerDown(point);
    m_input->pointerUp(point);
    m_player->runFrames(1);
}

void UiInput::backKey() {
    m_input->backKey();
    m_player->runFrames(1);
}

}  // namespace testing_support
