/*
 * Moves an effect under the root canvas and places it there; an object without a rectangle is left
 * untouched.
 */
#include "game/windows/effect/UICommonEffect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void UICommonEffect::initialize(engine::Vector3 pos, engine::Vector3 rotation, engine::Vector3 scale) {
    if (!sceneObject().getComponent<engine::RectTransform>()) return;
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    engine::Ref<engine::Canvas> canvas = windows ? windows->getCanvas() : engine::Ref<engine::Canvas>();
    engine::Transform& t = sceneObject().transform();
    if (canvas) t.setParent(&canvas->sceneObject().transform(), true);
    // Placed after the reparenting, because the local angles and scale count relative to the
    // parent held at that moment.
    t.setPosition(pos);
    t.setLocalEulerAngles(rotation);
    t.setLocalScale(scale);
}

}  // namespace tidewake
