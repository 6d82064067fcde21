/*
 * Adds a focus circle to the tap step; TapTutorial::begin() runs first, so the step can be tapped
 * away even when no target is found.
 */
#include "game/windows/tutorial/FocusTapTutorial.h"

#include "engine/core/World.h"
#include "game/windows/tutorial/TutorialFocus.h"

namespace tidewake {

void FocusTapTutorial::begin() {
    TapTutorial::begin();
    // The tag "null" marks a row without a control to focus, and the circle is then left alone.
    if (!m_tutorialRow || m_tutorialRow->tagName() == "null") return;
    if (engine::Ref<engine::SceneObject> target = engine::World::findWithTag(m_tutorialRow->tagName()))
        TutorialFocus::closeOnto(m_blockCircle, *target, m_tutorialRow->fadeOpenTime());
}

}  // namespace tidewake
