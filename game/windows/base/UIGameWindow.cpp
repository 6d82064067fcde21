/*
 * Runs a game window from opening to closing. initialize() copies the flags of the record, hides
 * the main panel, starts the fade-in, and closes or dims the window below. onClose() fades out,
 * brightens the window below and lets the base class end the window once the fade is over.
 * m_isWindowTwenning and m_isClosed guard the window's own fades, and m_isPrevWindowTwenning
 * guards the one it runs on the window below.
 */
#include "game/windows/base/UIGameWindow.h"

#include "framework/console/Console.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetActiveBlur.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {
constexpr float kFadeTime = 0.3f;
// Shorter than kFadeTime: a fading window refuses to close for 0.3 s, and by then the 0.28 s
// dimming of the window below is over, so the brightening is not turned away by
// m_isPrevWindowTwenning.
constexpr float kPrevFadeTime = 0.28f;
constexpr float kPrevDimAlpha = 0.05f;
}  // namespace

void UIGameWindow::onAwake() {
    Zelkor::Console::assert_(m_windowTransform.isValid(), "m_windowTransform is null, {0}", sceneObject().name());
    Zelkor::Console::assert_(m_screenBlock.isValid(), "m_screenBlock is null, {0}", sceneObject().name());
    setActiveScreenBlock(false);
}

void UIGameWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    Zelkor::UIWindow::initialize(createData);
    // A null record or one of another type is logged and replaced by a default one, so the reads
    // below have an object to work on.
    auto gameData = std::dynamic_pointer_cast<UIGameWindowCreateData>(createData);
    if (!gameData) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIGameWindowCreateData", sceneObject().name());
        gameData = std::make_shared<UIGameWindowCreateData>();
    }
    m_prevWindow = gameData->prevWindow;
    m_useFade = gameData->useFade;
    m_useBlur = gameData->useBlur;
    m_isMainWindow = gameData->isMainWindow;
    m_useBlockEscapeKey = gameData->useBlockEscapeKey;
    if (gameData->useBlockTouchToClose && m_windowBlock) {
        engine::Ref<UIGameWindow> self(this);
        m_windowBlock->setOnClick([self] {
            if (UIGameWindow* window = self.get()) window->onClose();
        });
    }
    UIGameWindow* prev = m_prevWindow.get();
    // Posted only by the lowest blurred window of a stack; above a blurred one the blur has been
    // asked for already.
    if (m_useBlur && (!prev || !prev->useBlur())) GameMsgManager::post<MsgSetActiveBlur>(true);
    GameMsgManager::post<MsgUISetActiveMainPanel>(false, false);
    if (m_useFade) fadeOpen();
    if (m_isMainWindow) {
        // A main window takes the place of the one below, which ends without a fade; any other
        // window leaves it open, dimmed to alpha 0.05.
        if (UIGameWindow* below = livePrevWindow()) below->onCloseImmediate();
    } else {
        fadeDeactivePrevWindow();
    }
}

void UIGameWindow::onClose(LastCallback lastCallback, float delay) { fadeClose(std::move(lastCallback), delay); }

// Goes past fadeClose() and its guards, so it also ends a window in mid-fade, when onClose() would
// be refused.
void UIGameWindow::onCloseImmediate() { Zelkor::UIWindow::onClose(nullptr, 0.0f); }

void UIGameWindow::fadeOpen() {
    if (m_isWindowTwenning) return;
    // The block stays on for the length of the fade; endFadeOpen() takes it off.
    setActiveScreenBlock(true);
    m_isWindowTwenning = true;
    engine::Ref<UIGameWindow> self(this);
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&sceneObject()), 0.0f, 1.0f, kFadeTime, true,
                                 engine::Ease::Linear, nullptr, [self] {
                                     if (UIGameWindow* window = self.get()) window->endFadeOpen();
                                 });
}

void UIGameWindow::endFadeOpen() {
    // Reached from the tween's end or early from fadePrevWindow(). The first call lowers the flag,
    // so onFadeOpenEnd() runs once per fade. A closing window has the flag up too, hence the test
    // of m_isClosed.
    if (!m_isWindowTwenning || m_isClosed) return;
    m_isWindowTwenning = false;
    setActiveScreenBlock(false);
    onFadeOpenEnd();
}

void UIGameWindow::fadeDeactivePrevWindow() { fadePrevWindow(1.0f, kPrevDimAlpha); }

void UIGameWindow::fadeActivePrevWindow() { fadePrevWindow(kPrevDimAlpha, 1.0f); }

void UIGameWindow::fadePrevWindow(float from, float to) {
    UIGameWindow* prev = livePrevWindow();
    if (!prev || m_isPrevWindowTwenning) return;
    // A window that is fading out itself keeps its own fade, or it would never be handed back.
    if (prev->isClosed()) return;
    // Its canvas group's tweens die here: a fade-in still running is finished first, or the
    // window would stay "fading" (and refuse every close) for good.
    prev->endFadeOpen();
    m_isPrevWindowTwenning = true;
    engine::Ref<UIGameWindow> self(this);
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&prev->sceneObject()), from, to, kPrevFadeTime,
                                 true, engine::Ease::Linear, nullptr, [self] {
                                     if (UIGameWindow* window = self.get()) window->m_isPrevWindowTwenning = false;
                                 });
}

void UIGameWindow::fadeClose(LastCallback lastCallback, float delay) {
    // A close during the fade-in, or a second close, is ignored and its lastCallback is not
    // called.
    if (m_isClosed || m_isWindowTwenning) return;
    setActiveScreenBlock(true);
    // Set before the fade starts, so a window above that closes meanwhile leaves this one's fade
    // alone.
    m_isClosed = true;
    fadeActivePrevWindow();
    m_isWindowTwenning = true;
    engine::Ref<UIGameWindow> self(this);
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&sceneObject()), 1.0f, 0.0f, kFadeTime, true,
                                 engine::Ease::Linear, nullptr, [self, lastCallback, delay] {
                                     UIGameWindow* window = self.get();
                                     if (!window) return;
                                     window->m_isWindowTwenning = false;
                                     // The qualified name calls the base version directly. A
                                     // virtual call would come back to fadeClose(), which returns
                                     // at once because m_isClosed is set.
                                     window->Zelkor::UIWindow::onClose(lastCallback, delay);
                                 });
    if (m_useBlur) GameMsgManager::post<MsgSetActiveBlur>(false);
    engine::Ref<GameUIManager> manager = GameUIManager::instance();
    // This window still counts here, since the base close waits for the fade. A count of 1
    // therefore means it is the last one and the main panel returns; with 2 open it stays hidden.
    if (manager && manager->windowCount() <= 1) GameMsgManager::post<MsgUISetActiveMainPanel>(true, true);
}

UIGameWindow* UIGameWindow::livePrevWindow() const {
    UIGameWindow* prev = m_prevWindow.get();
    if (!prev) return nullptr;
    // Ended below a main window: its object lingers until the end of the frame, but it is no
    // longer the manager's.
    engine::Ref<GameUIManager> manager = GameUIManager::instance();
    // Comparing the pointers as well as the name keeps a newer window of the same name from being
    // taken for the old one.
    if (!manager || manager->getWindow<UIGameWindow>(prev->sceneObject().name()).get() != prev) return nullptr;
    return prev;
}

void UIGameWindow::setActiveScreenBlock(bool active) {
    if (engine::SceneObject* block = m_screenBlock.get()) block->setActive(active);
}

}  // namespace tidewake
