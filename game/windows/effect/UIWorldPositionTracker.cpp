/*
 * Finds its rectangles and the main camera once on waking, then turns the target's world position
 * into a canvas position in each late update.
 */
#include "game/windows/effect/UIWorldPositionTracker.h"

#include "framework/console/Console.h"
#include "framework/ui/CanvasHelper.h"

namespace tidewake {

void UIWorldPositionTracker::onAwake() {
    // The canvas rectangle comes from the authored root canvas, so it stays unset when that canvas
    // is missing.
    if (engine::Canvas* canvas = m_rootCanvas.get())
        m_rectCanvas = canvas->sceneObject().getComponent<engine::RectTransform>();
    m_rectTransform = sceneObject().getComponent<engine::RectTransform>();
    m_mainCamera = engine::Camera::main();
    Zelkor::Console::assert_(m_worldTransform.isValid(), "m_worldTransform is null");
    Zelkor::Console::assert_(m_rootCanvas.isValid(), "m_rootCanvas is null");
    Zelkor::Console::assert_(m_rectCanvas.isValid(), "m_rectCanvas is null");
    Zelkor::Console::assert_(m_rectTransform.isValid(), "m_rectTransform is null");
    Zelkor::Console::assert_(m_mainCamera.isValid(), "m_mainCamera is null");
}

void UIWorldPositionTracker::onLateUpdate() {
    const engine::Transform* world = m_worldTransform.get();
    engine::Camera* camera = m_mainCamera.get();
    engine::RectTransform* rect = m_rectTransform.get();
    // With any link missing the element keeps its last position.
    if (!world || !camera || !rect || !m_rectCanvas) return;
    // Two steps: world to viewport through the camera, then viewport to canvas through the canvas
    // rectangle. Depth is dropped.
    const engine::Vector3 p =
        Zelkor::CanvasHelper::viewportToCanvasPosition(m_rectCanvas, camera->worldToViewportPoint(world->position()));
    rect->setAnchoredPosition({p.x, p.y});
}

}  // namespace tidewake
