/*
 * Ties a drawable to its scene object: the rectangle and canvas are looked up on each call, and
 * the graphic stays in UiRegistry from onAwake to onDestroy, where raycasts find it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return Canvas::nearest(sceneObject()); }

float Graphic::visibleAlpha() const {
    if (!isActiveAndEnabled()) return 0.0f;
    // Starts at the object itself and climbs to the root, so a disabled canvas at any level hides
    // the graphic, not just a disabled nearest one.
    for (const SceneObject* o = &sceneObject(); o; o = o->parent())
        if (Ref<Canvas> c = o->getComponent<Canvas>(); c && !c->enabled()) return 0.0f;
    return m_color.a * CanvasGroup::combinedAlpha(sceneObject());
}

bool Graphic::raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && ScreenSpace::containsScreenPoint(*rt, screenPoint);
}

void Graphic::onAwake() {
    UiRegistry<Graphic>::add(*this);
    UiSystem::ensureInstalled();
}

void Graphic::onDestroy() { UiRegistry<Graphic>::remove(*this); }

}  // namespace engine
