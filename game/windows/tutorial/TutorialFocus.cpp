/*
 * Snaps a ring to twice its final scale at the target's position and eases it down on unscaled
 * time, so it also plays while the time scale is 0.
 */
#include "game/windows/tutorial/TutorialFocus.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace tidewake {

namespace {
constexpr float kSizeFactor = 1.5f;
constexpr float kStartFactor = 2.0f;
}  // namespace

void TutorialFocus::closeOnto(engine::Ref<engine::RectTransform> circle, engine::SceneObject& target, float duration) {
    engine::RectTransform* ring = circle.get();
    if (!ring) return;
    engine::Vector3 size{0.0f, 0.0f, 0.0f};
    if (engine::Ref<engine::RectTransform> rect = target.getComponent<engine::RectTransform>()) {
        const engine::Vector2 s = rect->rect().size();
        size = {s.x * kSizeFactor, s.y * kSizeFactor, 0.0f};
    }
    // A 100 by 40 target ends at scale 150 by 60 and starts at 300 by 120.
    ring->setLocalScale(size * kStartFactor);
    engine::TransformTweens::localScale(*ring, size, duration).setEase(engine::Ease::OutQuad).setUnscaledTime(true);
    ring->setPosition(target.transform().position());
}

}  // namespace tidewake
