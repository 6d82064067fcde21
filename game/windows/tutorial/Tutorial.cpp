/*
 * Carries a step through its life: delay, fade in, begin(), complete(), close(), fade out, delay,
 * close callback. Routines do the waiting and tween callbacks move it on, so each callback checks
 * that the step still exists. The close callback doubles as state: while it is held, the step has
 * not yet reached the end of its own close. Dispose() can cut in at any point and uses that to
 * decide whether time must be given back.
 */
#include "game/windows/tutorial/Tutorial.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"
#include "game/player/user/User.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayBottom.h"
#include "game/windows/hud/UIPlayFishingButton.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/hud/UIPlayTop.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgOpenReserveWindow.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

namespace {
constexpr float kMainUIFadeTime = 0.5f;
}

void Tutorial::initialize(const TutorialCreateData& createData) {
    m_tutorialRow = createData.tutorialRow;
    m_closeCallback = createData.closeCallback;
    // Has to be read before the next line can stop time. If the scale was already 0 the flag is
    // set and restoreTimeScale() leaves time stopped; if it was 1 the flag stays false and time
    // runs again afterwards.
    if (engine::Time::timeScale() <= 0.0f) m_isPrevTimeStop = true;
    if (m_tutorialRow && m_tutorialRow->isTimeStop()) engine::Time::setTimeScale(0.0f);
    startRoutine(coOpen());
}

engine::Routine Tutorial::coOpen() {
    // Hidden before the delay starts, or the step would show at full strength until its fade
    // began.
    setCanvasAlpha(0.0f);
    m_isDelay = true;
    co_await Zelkor::RoutineHelper::coWaitUnscaleDeltaTimeWait(m_tutorialRow ? m_tutorialRow->openDelayTime() : 0.0f);
    m_isDelay = false;
    m_isTweening = true;
    // With no canvas group there is nothing to fade, and the fade's end callback that normally
    // calls begin() would not come, so it is called here.
    if (!m_canvasGroup) {
        m_isTweening = false;
        begin();
        co_return;
    }
    engine::Ref<Tutorial> self(this);
    TweenHelper::fadeCanvasGroup(m_canvasGroup, 0.0f, 1.0f, m_tutorialRow ? m_tutorialRow->fadeOpenTime() : 0.0f,
                                 true, engine::Ease::Linear, nullptr, [self] {
                                     // Stopping the routines in Dispose() does not cover this
                                     // tween callback, so it checks for itself that a disposed
                                     // step does not begin.
                                     if (!self || self->m_isDisposed) return;
                                     self->m_isTweening = false;
                                     self->begin();
                                 });
}

void Tutorial::complete() {
    // A step without a row has no id to record, so nothing is saved.
    if (m_tutorialRow) User::instance().userTutorial().complete(m_tutorialRow->id());
}

void Tutorial::close() {
    // m_isClosing is never cleared, so a repeated close(), such as from a second input during the
    // fade, cannot start another fade or run the callback twice.
    if (m_isClosing || m_isDisposed) return;
    m_isClosing = true;
    m_isTweening = true;
    engine::Ref<Tutorial> self(this);
    const float fade = m_tutorialRow ? m_tutorialRow->fadeCloseTime() : 0.0f;
    auto end = [self] {
        if (!self) return;
        self->m_isTweening = false;
        // coClose() reads the row and calls the callback, so both must be there. Dispose() clears
        // the callback, so a fade that ends later starts nothing.
        if (self->m_closeCallback && self->m_tutorialRow) self->startRoutine(self->coClose());
    };
    if (m_canvasGroup)
        TweenHelper::fadeCanvasGroup(m_canvasGroup, 1.0f, 0.0f, fade, true, engine::Ease::Linear, nullptr, end);
    else
        end();
}

engine::Routine Tutorial::coClose() {
    m_isDelay = true;
    // The delay adds to the fade: a fade of 0.3 s and a delay of 0.2 s bring the callback about
    // 0.5 s after close().
    co_await Zelkor::RoutineHelper::coWaitUnscaleDeltaTimeWait(m_tutorialRow->closeDelayTime());
    m_isDelay = false;
    // Done before the callback, so whatever the callback opens next reads the restored scale and
    // not this step's stop.
    restoreTimeScale();
    // The callback disposes this step: nothing of it is touched afterwards.
    std::function<void(Tutorial&)> callback = std::move(m_closeCallback);
    // A moved-from function has no guaranteed state, so it is emptied explicitly. Dispose(),
    // called from the callback, then sees that the close was reached and does not restore time a
    // second time.
    m_closeCallback = nullptr;
    if (callback) callback(*this);
}

void Tutorial::restoreTimeScale() {
    // Running time is taken as a scale of 1.0; no earlier value is kept.
    if (!m_isPrevTimeStop) engine::Time::setTimeScale(1.0f);
}

void Tutorial::setCanvasAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(alpha);
}

void Tutorial::Dispose(bool disposing) {
    if (!disposing || m_isDisposed) return;
    m_isDisposed = true;
    // Disposed before its own close (a skip, a replacement): time must not stay stopped.
    if (m_closeCallback && m_tutorialRow && m_tutorialRow->isTimeStop()) restoreTimeScale();
    // Cleared only after the test above, which needs it. From here on a closing fade that ends
    // late finds no callback.
    m_closeCallback = nullptr;
    // Ends a pending open or close delay, so neither can resume on a disposed step.
    stopAllRoutines();
    // Runs while the step's object still exists, so handlers can use it.
    if (m_disposeEvent) m_disposeEvent();
    // onDestroy() also calls this, so the manager can be asked to forget the same step twice.
    TutorialManager::instance().forget(*this);
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

void Tutorial::onDestroy() {
    // A scene change destroys the step without disposing it; the manager must not keep it.
    TutorialManager::instance().forget(*this);
}

void Tutorial::onEventCloseWindow() {
    // Acts on the window that getLastWindow() returns; with no manager or no window nothing
    // happens.
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        if (engine::Ref<UIGameWindow> window = windows->getLastWindow<UIGameWindow>()) window->onClose();
}

void Tutorial::onEventOpenReserveWindow() { GameMsgManager::post<MsgOpenReserveWindow>(); }

void Tutorial::onEventActiveFishingButton() {
    engine::Ref<UIPlayScene> ui = HudState::playUI();
    // Each link from the play UI to the button can be missing, for instance outside the play
    // scene, and the event then does nothing.
    UIPlayBottom* bottom = ui ? ui->uiPlayBottom().get() : nullptr;
    if (UIPlayFishingButton* button = bottom ? bottom->uiPlayFishingButton().get() : nullptr) button->setActive(true);
}

void Tutorial::onEventActiveMainUI() {
    engine::Ref<UIPlayScene> ui = HudState::playUI();
    if (!ui) return;
    if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->setActivePanel(true, true, kMainUIFadeTime);
    if (UIPlayTop* top = ui->uiPlayTop().get()) top->setActivePanel(true, true, kMainUIFadeTime);
}

// Only opens the window; the step itself goes on until something else closes or disposes it.
void Tutorial::onSkipAll() {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openTutorialSkipWindow(std::make_shared<UIGameWindowCreateData>());
}

void Tutorial::forceDisposeEvent() {
    // The event is not cleared here, so a later Dispose() runs it again; handlers must cope with a
    // second call.
    if (m_disposeEvent) m_disposeEvent();
}

}  // namespace tidewake
