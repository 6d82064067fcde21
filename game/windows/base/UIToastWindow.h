#pragma once
// The one-line notice that closes itself: fade-in, m_closeDelay seconds of unscaled time, then
// the fade-out, so it also goes while the time scale is 0. The close callback runs once the
// window is gone.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIToastWindowCreateData : public UIGameWindowCreateData {
public:
    std::string desc;
    std::function<void()> closeCallback;
};

class UIToastWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    // Authored: seconds shown between the fades.
    float m_closeDelay = 1.0f;
    // Authored (required).
    engine::Ref<engine::Text> m_desc;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Fades out and runs the close callback after.
    void onClose() override;
    // Starts the close delay.
    void onFadeOpenEnd() override;

protected:
    void onAwake() override;

private:
    engine::Routine coCloseDelay();

    std::function<void()> m_closeCallback;
};

}  // namespace tidewake
