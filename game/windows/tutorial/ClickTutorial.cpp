// Tutorials: the steps, their focus and the skip window.
#include "game/windows/tutorial/ClickTutorial.h"

#include "engine/core/World.h"
#include "framework/console/Console.h"
#include "game/windows/tutorial/TutorialFocus.h"

namespace tidewake {

void ClickTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    const std::string tag = m_tutorialRow ? m_tutorialRow->tagName() : std::string();
    engine::Ref<engine::SceneObject> target = engine::World::findWithTag(tag);
    m_button = target ? target->getComponent<engine::Button>() : engine::Ref<engine::Button>();
    Zelkor::Console::assert_(m_button.isValid(), "Failed ClickTutorial, no button tagged {0}", tag);
    engine::Button* button = m_button.get();
    // m_button stays empty here, which begin() later takes as the sign to finish the step at once.
    if (!button) return;
    m_buttonCanvas = button->getComponent<engine::Canvas>();
    // The flag records that the canvas was added by this step, so Dispose() leaves a canvas the
    // button already had in place.
    if (!m_buttonCanvas) {
        m_buttonCanvas = button->sceneObject().addComponent<engine::Canvas>();
        m_addedCanvas = true;
    }
    m_buttonCanvas->setPixelPerfect(false);
    // Without the override the nested canvas would sort with its parent and the order of 1 below
    // would have no effect.
    m_buttonCanvas->setOverrideSorting(true);
    m_buttonCanvas->setSortingOrder(1);
    // A button on its own canvas needs a raycaster on that canvas too, or clicks would not reach
    // it.
    m_buttonRaycaster = button->getComponent<engine::GraphicRaycaster>();
    if (!m_buttonRaycaster) {
        m_buttonRaycaster = button->sceneObject().addComponent<engine::GraphicRaycaster>();
        m_addedRaycaster = true;
    }
}

void ClickTutorial::begin() {
    engine::Button* button = m_button.get();
    if (!button) {
        // Nothing to click: the step must not block the game for good.
        complete();
        close();
        return;
    }
    TutorialFocus::closeOnto(m_blockCircle, button->sceneObject(), m_tutorialRow ? m_tutorialRow->fadeOpenTime() : 0.0f);
    engine::Ref<ClickTutorial> self(this);
    // The button can outlive the step, so the listener checks its reference before calling. The id
    // is kept because it is the only way to take the listener off again.
    m_clickId = button->onClick().addListener([self] { if (self) self->onClick(); });
}

void ClickTutorial::onClick() {
    complete();
    // Removed before the fade-out starts, so a second click while the step fades does not record
    // it again.
    removeClickHandler();
    close();
}

void ClickTutorial::removeClickHandler() {
    // An id of 0 means no handler is attached. Resetting it lets onClick() and Dispose() both call
    // this in turn.
    if (engine::Button* button = m_button.get(); button && m_clickId != 0) button->onClick().removeListener(m_clickId);
    m_clickId = 0;
}

void ClickTutorial::Dispose(bool disposing) {
    if (disposing) {
        removeClickHandler();
        // The raycaster works on the canvas, so it is destroyed first.
        if (m_addedRaycaster && m_buttonRaycaster) engine::World::destroy(engine::Ref<engine::Component>(m_buttonRaycaster.get()));
        if (m_addedCanvas && m_buttonCanvas) engine::World::destroy(engine::Ref<engine::Component>(m_buttonCanvas.get()));
        m_buttonRaycaster.reset();
        m_buttonCanvas.reset();
    }
    // Comes last because the base destroys the step's own object.
    Tutorial::Dispose(disposing);
}

}  // namespace tidewake
