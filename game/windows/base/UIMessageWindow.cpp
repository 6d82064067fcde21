/*
 * Fills the dialog from its record and shows the buttons its type needs. Yes, no and plain close
 * each hand their own callback to the base's two-argument onClose, so a click on yes never passes
 * through onClose() and callbackClose stays unused. A toast has no button and relies on a timed
 * routine, which works together with onFadeOpenEnd.
 */
#include "game/windows/base/UIMessageWindow.h"

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace tidewake {

void UIMessageWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_btnClose.isValid(), "m_btnClose is null");
    Zelkor::Console::assert_(m_btnOk.isValid(), "m_btnOk is null");
    Zelkor::Console::assert_(m_btnYes.isValid(), "m_btnYes is null");
    Zelkor::Console::assert_(m_btnNo.isValid(), "m_btnNo is null");
    Zelkor::Console::assert_(m_desc.isValid(), "m_desc is null");
}

void UIMessageWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIMessageWindowCreateData>(createData);
    // With a wrong record the base set-up has already run, but the text, the callbacks and the
    // button states stay as they were.
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIMessageWindowCreateData", sceneObject().name());
        return;
    }
    m_callbackYes = data->callbackYes;
    m_callbackNo = data->callbackNo;
    m_callbackClose = data->callbackClose;
    m_closeToastDuration = data->closeToastDuration;
    if (engine::Text* desc = m_desc.get()) desc->setText(data->desc);

    auto show = [](const engine::Ref<engine::Button>& button, bool active) {
        if (engine::Button* b = button.get()) b->sceneObject().setActive(active);
    };
    switch (data->messageType) {
        case eType::None:
            show(m_btnClose, true), show(m_btnOk, false), show(m_btnYes, false), show(m_btnNo, false);
            break;
        case eType::Ok:
            show(m_btnClose, false), show(m_btnOk, true), show(m_btnYes, false), show(m_btnNo, false);
            break;
        case eType::YesNo:
            show(m_btnClose, false), show(m_btnOk, false), show(m_btnYes, true), show(m_btnNo, true);
            break;
        // With all four buttons hidden, the routine started here closes the dialog unless a tap
        // outside or the back key does so first.
        case eType::Toast:
            show(m_btnClose, false), show(m_btnOk, false), show(m_btnYes, false), show(m_btnNo, false);
            startRoutine(coCloseToast(m_closeToastDuration));
            break;
    }
}

void UIMessageWindow::onClickYes() { onClose(m_callbackYes, 0.0f); }

void UIMessageWindow::onClickNo() { onClose(m_callbackNo, 0.0f); }

void UIMessageWindow::onClose() { onClose(m_callbackClose, 0.0f); }

// Carries out the close that coCloseToast had to put off; the flag is cleared first, so it is used
// once.
void UIMessageWindow::onFadeOpenEnd() {
    UIGameWindow::onFadeOpenEnd();
    if (m_closeAfterFadeIn) {
        m_closeAfterFadeIn = false;
        onClose();
    }
}

// At normal time scale, a duration of 0.2 s runs out inside the 0.3 s fade-in, so only the flag is
// set and the fade's end closes the toast; with 2 s the fade is long over and the close happens
// here.
engine::Routine UIMessageWindow::coCloseToast(float duration) {
    co_await engine::seconds(duration);
    // A close during the fade-in would be ignored and the toast would stay for good.
    if (isWindowTwenning() && !isClosed()) {
        m_closeAfterFadeIn = true;
        co_return;
    }
    onClose();
}

}  // namespace tidewake
