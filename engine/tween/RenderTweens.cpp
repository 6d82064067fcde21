/*
 * Wraps a camera or material property in a getter and a setter and hands them to Tweens::to with
 * the target that guards them. The lambdas hold raw pointers, so they do not keep the target
 * alive.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween RenderTweens::orthoSize(Camera& camera, float end, float duration) {
    Camera* c = &camera;  // used only after the target's liveness check
    return Tweens::to(
        TweenTarget::of(camera), [c] { return c->orthographicSize(); },
        [c](float v) { c->setOrthographicSize(v); }, end, duration);
}

Tween RenderTweens::color(const std::shared_ptr<Material>& material, Color end, float duration,
                          const std::string& property) {
    // The property name is captured by value below, because the reference may be to a temporary
    // that is gone when the tween runs.
    Material* m = material.get();
    return Tweens::to(
        TweenTarget::of(material), [m, property] { return m->getColor(property); },
        [m, property](Color v) { m->setColor(property, v); }, end, duration);
}

Tween RenderTweens::fade(const std::shared_ptr<Material>& material, float endAlpha, float duration,
                         const std::string& property) {
    Material* m = material.get();
    return Tweens::to(
        TweenTarget::of(material), [m, property] { return m->getColor(property).a; },
        [m, property](float a) { m->setColor(property, m->getColor(property).withAlpha(a)); }, endAlpha,
        duration);
}

}  // namespace engine
