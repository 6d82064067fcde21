#pragma once
// Every window of the game: the framework's window with a 0.3 s fade in and out (unscaled),
// dimming of the window below, the camera blur and the main HUD switched through game
// messages, closing by a tap outside the body, a block of the back key, and main windows that
// replace the window below.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/window/UIWindow.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/base/UIWindowBlock.h"

namespace tidewake {

class UIGameWindow : public Zelkor::UIWindow {
public:
    using Zelkor::UIWindow::Dispose;
    using Zelkor::UIWindow::initialize;
    using Zelkor::UIWindow::onClose;

    // Authored: covers the window and swallows input while it fades (required).
    engine::Ref<engine::SceneObject> m_screenBlock;
    // Authored: the catcher behind the body (may be absent).
    engine::Ref<UIWindowBlock> m_windowBlock;
    // Authored: the window body (required).
    engine::Ref<engine::RectTransform> m_windowTransform;

    // The record must be a UIGameWindowCreateData: framework set-up, then blur, HUD, fade and
    // the window below.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Every close fades out (a second close, or one during the fade-in, is ignored).
    void onClose(LastCallback lastCallback, float delay) override;
    void onClose() override { fadeClose(nullptr, 0.0f); }
    void onClose(float delay) override { fadeClose(nullptr, delay); }
    // Straight to the window manager: no fade, no messages, nothing restored below.
    virtual void onCloseImmediate();
    // When the fade-in ends; nothing in the base.
    virtual void onFadeOpenEnd() {}

    bool isWindowTwenning() const { return m_isWindowTwenning; }
    bool isPrevWindowTwenning() const { return m_isPrevWindowTwenning; }
    bool isMainWindow() const { return m_isMainWindow; }
    bool useBlur() const { return m_useBlur; }
    bool useFade() const { return m_useFade; }
    bool useBlockEscapeKey() const { return m_useBlockEscapeKey; }
    bool isClosed() const { return m_isClosed; }
    engine::Ref<UIGameWindow> prevWindow() const { return m_prevWindow; }

protected:
    void onAwake() override;

    void fadeOpen();
    void fadeDeactivePrevWindow();
    void fadeActivePrevWindow();
    void fadeClose(LastCallback lastCallback, float delay);

private:
    // The window below, when it is still open: a main window may have ended it.
    UIGameWindow* livePrevWindow() const;
    void fadePrevWindow(float from, float to);
    // The end of the fade-in: block hidden, onFadeOpenEnd (nothing once closing).
    void endFadeOpen();
    void setActiveScreenBlock(bool active);

    engine::Ref<UIGameWindow> m_prevWindow;
    bool m_isWindowTwenning = false;
    bool m_isPrevWindowTwenning = false;
    bool m_useBlur = false;
    bool m_useFade = true;
    bool m_isMainWindow = false;
    bool m_useBlockEscapeKey = false;
    bool m_isClosed = false;
};

}  // namespace tidewake
