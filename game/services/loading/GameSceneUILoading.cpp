/*
 * Drives the scene overlay through its fades and holds one load count on the scene manager from
 * waking until the hide ends or the object is destroyed. Progress and hiding meet in m_isDone: a
 * progress of 1 starts the image fade, the end of that fade sets the flag, and coHide polls it
 * before fading the whole overlay.
 */
#include "game/services/loading/GameSceneUILoading.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void GameSceneUILoading::onAwake() {
    Zelkor::Console::assert_(m_canvasGroup.isValid(), "m_canvasGroup is null");
    Zelkor::Console::assert_(m_imageCanvasGroup.isValid(), "m_imageCanvasGroup is null");
    setAlpha(0.0f);
    // The fades run on scaled time, so a scale left at 0 would stall them.
    engine::Time::setTimeScale(1.0f);
    m_counter = GameSceneManager::instance();
    if (GameSceneManager* scenes = m_counter.get()) {
        scenes->beginLoading();
        m_counted = true;
    }
}

void GameSceneUILoading::onDestroy() { endLoading(); }

void GameSceneUILoading::endLoading() {
    // Both the last hide step and onDestroy come here; the flag lets just the first one lower the
    // count.
    if (!m_counted) return;
    m_counted = false;
    // The manager that counted it: no new one is made while objects are torn down.
    if (GameSceneManager* scenes = m_counter.get()) scenes->endLoading();
}

void GameSceneUILoading::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(alpha);
}

engine::Routine GameSceneUILoading::coShow() {
    engine::Ref<GameSceneUILoading> self(this);
    engine::Routine fade = Zelkor::RoutineHelper::coFadeOutAlpha(FadeSeconds, [self](float alpha, bool) {
        if (GameSceneUILoading* overlay = self.get()) overlay->setAlpha(alpha);
    });
    co_await std::move(fade);
}

void GameSceneUILoading::setProgress(float progress) {
    // A progress of 0.9 does nothing, the first 1.0 starts the fade, and a repeated 1.0 is
    // ignored.
    if (progress < 1.0f || m_imageFadeStarted) return;
    m_imageFadeStarted = true;
    startRoutine(coImageFade());
}

engine::Routine GameSceneUILoading::coImageFade() {
    engine::Ref<engine::CanvasGroup> image = m_imageCanvasGroup;
    engine::Routine fade = Zelkor::RoutineHelper::coFadeInAlpha(FadeSeconds, [image](float alpha, bool) {
        if (engine::CanvasGroup* group = image.get()) group->setAlpha(alpha);
    });
    co_await std::move(fade);
    m_isDone = true;
}

// Waits for as long as no progress of 1 has arrived, even if hiding was requested earlier.
engine::Routine GameSceneUILoading::coHide() {
    while (!m_isDone) co_await engine::nextFrame();
    engine::Ref<GameSceneUILoading> self(this);
    engine::Routine fade = Zelkor::RoutineHelper::coFadeInAlpha(FadeSeconds, [self](float alpha, bool last) {
        GameSceneUILoading* overlay = self.get();
        if (!overlay) return;
        overlay->setAlpha(alpha);
        // The count ends with the final alpha step, so the load still counts while the overlay is
        // fading.
        if (last) overlay->endLoading();
    });
    co_await std::move(fade);
}

}  // namespace tidewake
