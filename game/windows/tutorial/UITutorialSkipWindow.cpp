/*
 * Holds play still behind the skip question; onSkip also ends in onClose, so time is restored on
 * either way out.
 */
#include "game/windows/tutorial/UITutorialSkipWindow.h"

#include "engine/core/Time.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace tidewake {

void UITutorialSkipWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (engine::Ref<Tutorial> step = TutorialManager::instance().current()) step->setCanvasAlpha(0.0f);
    // A time scale already at 0 was stopped elsewhere, so onClose must leave it stopped.
    if (engine::Time::timeScale() <= 0.0f)
        m_isPrevTimeStop = true;
    else
        engine::Time::setTimeScale(0.0f);
}

void UITutorialSkipWindow::onSkip() {
    TutorialManager::instance().skipAll();
    // Dropped before onClose, which then finds no step to show again.
    TutorialManager::instance().Dispose();
    onClose();
}

void UITutorialSkipWindow::onClose() {
    if (engine::Ref<Tutorial> step = TutorialManager::instance().current()) step->setCanvasAlpha(1.0f);
    if (!m_isPrevTimeStop) engine::Time::setTimeScale(1.0f);
    UIGameWindow::onClose();
}

}  // namespace tidewake
