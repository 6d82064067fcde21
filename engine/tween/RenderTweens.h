#pragma once
// Tween shortcuts on render targets: the camera (killed by the camera) and materials (killed by
// the material, held weakly so a released material ends its tweens silently).

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Material;

class RenderTweens {
public:
    // Orthographic size from its value at start-up to `end` over `duration` seconds.
    static Tween orthoSize(Camera& camera, float end, float duration);
    // A named colour property ("_Color" by default) from its value at start-up to `end`.
    static Tween color(const std::shared_ptr<Material>& material, Color end, float duration,
                       const std::string& property = "_Color");
    // Only the alpha of a named colour property.
    static Tween fade(const std::shared_ptr<Material>& material, float endAlpha, float duration,
                      const std::string& property = "_Color");
};

}  // namespace engine
