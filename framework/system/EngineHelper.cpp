/*
 * Places scene objects in the hierarchy, spreads a layer over a whole subtree and tests the
 * screen's proportions.
 */
#include "framework/system/EngineHelper.h"

#include "engine/ui/Screen.h"

namespace Zelkor {

namespace {
void setLayerRecursive(engine::SceneObject& obj, int32_t layer) {
    obj.setLayer(layer);
    for (engine::SceneObject* child : obj.children()) setLayerRecursive(*child, layer);
}
}  // namespace

void EngineHelper::setParent(engine::Transform* parent, engine::Transform* child, bool isResetLocalPosition,
                             bool isResetLocalScale, bool isResetLocalRotation) {
    Console::assert_(child != nullptr, "child is null");
    if (!child) return;
    // Comes before the resets: keeping the world placement rewrites the local values, so a reset
    // done earlier would be overwritten.
    child->setParent(parent, true);
    if (isResetLocalPosition) child->setLocalPosition(engine::Vector3::zero());
    if (isResetLocalScale) child->setLocalScale(engine::Vector3::one());
    if (isResetLocalRotation) child->setLocalRotation(engine::Quaternion::identity());
}

void EngineHelper::setLayer(engine::SceneObject* obj, int32_t layer) {
    Console::assert_(obj != nullptr);
    if (!obj) return;
    setLayerRecursive(*obj, layer);
}

bool EngineHelper::isIphoneX() {
    return isIphoneX(static_cast<float>(engine::Screen::width()),
                     static_cast<float>(engine::Screen::height()));
}

bool EngineHelper::isIphoneX(float screenWidth, float screenHeight) {
    // 1125 x 2436 gives about 0.46 and passes, 1080 x 1920 gives 0.5625 and does not. The height
    // test comes first to avoid dividing by zero.
    return screenHeight > 0.0f && screenWidth / screenHeight < 0.5f;
}

}  // namespace Zelkor
