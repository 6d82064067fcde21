/*
 * Carries a window from initialize to its destruction; closing goes through the callback from the
 * create data, at once or after a routine's delay.
 */
#include "framework/window/UIWindow.h"

#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

void UIWindow::Dispose(bool disposing) {
    UIWindowEvent::Dispose(disposing);
    if (disposing) engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

void UIWindow::initialize(UIWindowCreateDataPtr createData) {
    if (createData) {
        m_isAlwaysActive = createData->isAlwaysActive;
        m_closeLastCallback = createData->closeLastCallback;
    }
    initializeEvent();
    setActiveBlock(false);
    open();
}

void UIWindow::setActive(bool active) {
    // Also leaves a pending delayed close waiting, since the check below is not reached.
    if (m_isAlwaysActive) return;
    if (!m_coDelayClose.isEmpty()) {
        RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(this), m_coDelayClose);
        // The pending close's last callback is dropped here.
        onClose();
        return;
    }
    sceneObject().setActive(active);
}

void UIWindow::onClose(LastCallback lastCallback, float delay) {
    if (delay > 0.0f) {
        RoutineHelper::startRoutine(engine::Ref<engine::Behaviour>(this), m_coDelayClose,
                                    coDelayClose(std::move(lastCallback), delay));
        return;
    }
    // Without a close callback nothing closes, and lastCallback is not run either.
    if (m_closeLastCallback) {
        // A copy: the manager may dispose this window inside the call.
        CloseCallback close = m_closeLastCallback;
        close(sceneObject().name(), std::move(lastCallback));
    }
}

void UIWindow::setActiveBlock(bool active) {
    if (engine::SceneObject* block = m_block.get()) block->setActive(active);
}

engine::Routine UIWindow::coDelayClose(LastCallback lastCallback, float delay) {
    co_await engine::seconds(delay);
    // Cleared before closing: the manager may call setActive(false) when the name is still in its
    // stack, and a handle still set would make that call close the window a second time.
    m_coDelayClose = {};
    onClose(std::move(lastCallback), 0.0f);
}

}  // namespace Zelkor
