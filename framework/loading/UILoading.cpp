/*
 * Runs a loading panel as nested routines. The container stored by start is what the later
 * routines read, and coRun awaits the show step, each item and the hide step in turn. An item's
 * progress comes back through a callback, which also sets the flag that coRunItem polls once a
 * frame.
 */
#include "framework/loading/UILoading.h"

#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/ui/CanvasHelper.h"

namespace Zelkor {

void UILoading::start(LoadingContainerPtr loadingContainer) {
    Console::assert_(loadingContainer != nullptr, "loadingContainer is null");
    if (!loadingContainer) return;
    m_loadingContainer = std::move(loadingContainer);
    attachToLoadingCanvas();
    // Started last, since coRun reads the stored container.
    startRoutine(coRun());
}

void UILoading::attachToLoadingCanvas() {
    engine::Ref<engine::SceneObject> canvas = engine::World::findWithTag(LOADING_CANVAS_TAG);
    if (!canvas) {
        Console::error("{0} 태그를 가진 Canvas(DontDestroyObject를 가진)를 찾을 수 없습니다.",
                       LOADING_CANVAS_TAG);
        // Without a canvas the panel stays where it is, and start still goes on to run the items.
        return;
    }
    CanvasHelper::setParent(engine::Ref<engine::Transform>(&canvas->transform()),
                            engine::Ref<engine::Transform>(&transform()), true, true, true, true);
}

engine::Routine UILoading::coShow() { co_await engine::nextFrame(); }

engine::Routine UILoading::coHide() { co_await engine::nextFrame(); }

engine::Routine UILoading::coRun() {
    co_await coShow();
    // The count is read again before every step: a running step may add more.
    for (int32_t i = 0; i < m_loadingContainer->itemCount(); ++i) co_await coRunItem(i);
    co_await coHide();
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

engine::Routine UILoading::coRunItem(int32_t index) {
    // Shared with the callback, so the flag outlives this routine if a report comes later.
    auto done = std::make_shared<bool>(false);
    engine::Ref<UILoading> self(this);
    m_loadingContainer->run(index, [self, done](float progress) {
        // The panel may be gone when a late report arrives.
        if (UILoading* panel = self.get()) panel->setProgress(progress);
        // Only a report of 1 or more ends the wait: 0.99 keeps it going, while a 1 reported inside
        // run skips it altogether.
        if (progress >= 1.0f) *done = true;
    });
    while (!*done) co_await engine::nextFrame();
}

}  // namespace Zelkor
