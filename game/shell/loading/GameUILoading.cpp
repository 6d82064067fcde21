/*
 * Fades the loading overlay in and takes it away through the alpha of one canvas group. Waking
 * makes it transparent, coShow returns only once it is opaque, and coHide clears it at once.
 */
#include "game/shell/loading/GameUILoading.h"

#include <memory>

#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/console/Console.h"

namespace tidewake {

void GameUILoading::onAwake() {
    Zelkor::Console::assert_(m_canvasGroup.isValid(), "m_canvasGroup is null");
    setAlpha(0.0f);
}

void GameUILoading::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(alpha);
}

engine::Routine GameUILoading::coShow() {
    engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) co_return;
    // Shared with the completion callback, which may outlive this coroutine's frame; a captured
    // reference to a local could dangle.
    auto faded = std::make_shared<bool>(false);
    // Killed first so that a fade still running gives way, as every canvas-group fade does.
    engine::Tweens::kill(*group);
    group->setAlpha(0.0f);
    engine::UiTweens::fade(*group, 1.0f, FadeSeconds)
        .setEase(engine::Ease::Linear)
        .setUnscaledTime(true)
        .onComplete([faded] { *faded = true; });
    while (!*faded) co_await engine::nextFrame();
}

engine::Routine GameUILoading::coHide() {
    setAlpha(0.0f);
    co_await engine::nextFrame();
}

}  // namespace tidewake
