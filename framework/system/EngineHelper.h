#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/console/Console.h"

namespace Zelkor {

// Re-parenting and layering of scene objects, a field-of-view product, a named child lookup and
// a tall-screen test. Operations with a missing object assert and do nothing.
class EngineHelper {
public:
    // Puts child under parent (the roots when parent is null) keeping its world placement, then
    // resets the local position, scale and rotation whose flags are true, in that order.
    static void setParent(engine::Transform* parent, engine::Transform* child, bool isResetLocalPosition,
                          bool isResetLocalScale, bool isResetLocalRotation);
    // Sets layer (0..31) on obj and on every descendant, in child order.
    static void setLayer(engine::SceneObject* obj, int32_t layer);
    // The camera's vertical field of view in degrees times its aspect (width / height); 0 when
    // the camera is missing.
    template <class Camera>
    static float getHorizontalFov(const Camera* camera) {
        Console::assert_(camera != nullptr, "camera is null");
        if (!camera) return 0.0f;
        return camera->fieldOfView() * camera->aspect();
    }
    // The first T on obj or its descendants (inactive ones included, depth-first) whose object
    // is named exactly goName; empty when none.
    template <class T>
    static engine::Ref<T> GetComponentInChildren(const engine::SceneObject* obj, std::string_view goName) {
        Console::assert_(obj != nullptr);
        if (!obj) return {};
        for (const engine::Ref<T>& component : obj->getComponentsInChildren<T>(true))
            if (component->name() == goName) return component;
        return {};
    }
    // Whether the screen (engine::Screen) is taller than twice its width.
    static bool isIphoneX();
    // The same test for a screen of that size in pixels.
    static bool isIphoneX(float screenWidth, float screenHeight);
};

}  // namespace Zelkor
