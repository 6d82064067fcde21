/*
 * Shows the wait overlay with a tween that coShow turns into a wait by polling a completion flag,
 * and hides it without a fade, taking one more frame.
 */
#include "game/services/loading/GameUILoading.h"

#include <memory>

#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "framework/console/Console.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

void GameUILoading::onAwake() {
    Zelkor::Console::assert_(m_canvasGroup.isValid(), "m_canvasGroup is null");
    setAlpha(0.0f);
}

void GameUILoading::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(alpha);
}

engine::Routine GameUILoading::coShow() {
    // With no group there is nothing to fade, so the show ends at once.
    if (!m_canvasGroup) co_return;
    // Shared with the tween's callback, so the flag stays valid even if this coroutine is
    // destroyed first.
    auto faded = std::make_shared<bool>(false);
    TweenHelper::fadeCanvasGroup(m_canvasGroup, 0.0f, 1.0f, FadeSeconds, true, engine::Ease::Linear, nullptr,
                                 [faded] { *faded = true; });
    while (!*faded) co_await engine::nextFrame();
}

engine::Routine GameUILoading::coHide() {
    setAlpha(0.0f);
    co_await engine::nextFrame();
}

}  // namespace tidewake
