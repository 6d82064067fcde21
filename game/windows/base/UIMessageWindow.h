#pragma once
// The game's dialog: close only, Ok, Yes/No, or a toast that closes itself. The chosen action
// runs after the fade-out, once the window is gone; at most one action runs.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIMessageWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    enum class eType : int32_t {
        None = 0,   // close button only
        Ok = 1,
        YesNo = 2,
        Toast = 3,  // no button; closes after closeToastDuration
    };

    // Authored (required).
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnOk;
    engine::Ref<engine::Button> m_btnYes;
    engine::Ref<engine::Button> m_btnNo;
    engine::Ref<engine::Text> m_desc;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Bound to the yes and Ok buttons: closes, then runs callbackYes.
    void onClickYes();
    // Bound to the no button: closes, then runs callbackNo.
    void onClickNo();
    // The close button, a tap outside and the back key: closes, then runs callbackClose.
    void onClose() override;

protected:
    void onAwake() override;
    void open() override { UIGameWindow::open(); }
    void onFadeOpenEnd() override;

private:
    engine::Routine coCloseToast(float duration);

    float m_closeToastDuration = 0.0f;
    std::function<void()> m_callbackYes;
    std::function<void()> m_callbackNo;
    std::function<void()> m_callbackClose;
    // The toast's time ran out during the fade-in; it closes when the fade-in ends.
    bool m_closeAfterFadeIn = false;
};

class UIMessageWindowCreateData : public UIGameWindowCreateData {
public:
    UIMessageWindow::eType messageType = UIMessageWindow::eType::None;
    std::string desc;
    std::function<void()> callbackYes;
    std::function<void()> callbackNo;
    std::function<void()> callbackClose;
    // Seconds of scaled time a Toast dialog stays.
    float closeToastDuration = 0.0f;
};

}  // namespace tidewake
