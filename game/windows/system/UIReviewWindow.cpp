/*
 * Connects the star row to the store page. initialize must run first, since it is what makes the
 * stars react to taps.
 */
#include "game/windows/system/UIReviewWindow.h"

#include "engine/device/Application.h"
#include "framework/system/ApplicationHelper.h"

namespace tidewake {

void UIReviewWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIReviewGradeController* stars = m_uiReviewGradeController.get()) stars->initialize();
}

void UIReviewWindow::onRateIt() {
    // The rating is read before closing, so it does not depend on the stars outliving the window.
    // Without a star row it is 0, and the window just closes.
    const int32_t count = m_uiReviewGradeController ? m_uiReviewGradeController->getSelectedCount() : 0;
    onClose();
    if (count > 3) Zelkor::ApplicationHelper::openUrl("market://details?id=" + engine::Application::identifier());
}

}  // namespace tidewake
