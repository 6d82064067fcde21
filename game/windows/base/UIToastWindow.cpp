/*
 * Shows one line of text and closes the window after a delay. The delay starts from exactly one of
 * two places: onFadeOpenEnd when the window fades in, or initialize when it does not.
 */
#include "game/windows/base/UIToastWindow.h"

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace tidewake {

void UIToastWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_desc.isValid(), "m_desc is null");
}

void UIToastWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (auto data = std::dynamic_pointer_cast<UIToastWindowCreateData>(createData)) {
        if (engine::Text* desc = m_desc.get()) desc->setText(data->desc);
        m_closeCallback = data->closeCallback;
    } else {
        Zelkor::Console::error("Failed initialize(), {0} has no UIToastWindowCreateData", sceneObject().name());
    }
    // Runs for a wrong record too, so a toast without a fade still goes away.
    if (!useFade()) startRoutine(coCloseDelay());
}

void UIToastWindow::onClose() {
    if (m_closeCallback)
        UIGameWindow::onClose(m_closeCallback, 0.0f);
    else
        UIGameWindow::onClose();
}

void UIToastWindow::onFadeOpenEnd() { startRoutine(coCloseDelay()); }

// The frame's time is added before the wait: with a delay of 1 s and frames of 0.25 s, the loop
// waits four frames. A delay of zero closes at once.
engine::Routine UIToastWindow::coCloseDelay() {
    float sum = 0.0f;
    while (sum < m_closeDelay) {
        sum += engine::Time::unscaledDeltaTime();
        co_await engine::nextFrame();
    }
    onClose();
}

}  // namespace tidewake
