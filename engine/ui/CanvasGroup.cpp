#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {
// Calls f(group) for every enabled group that applies to the object, nearest first.
template <class F>
void forEachGroup(const SceneObject& object, F&& f) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        // In place, not through a copied list: f only reads, so the components cannot change.
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            const auto* g = dynamic_cast<const CanvasGroup*>(&o->componentAt(i));
            if (!g || !g->enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::setAlpha(float alpha) { m_alpha = std::isnan(alpha) ? 0.0f : Mathf::clamp01(alpha); }

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::combinedAlpha(const SceneObject& object) {
    float a = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

}  // namespace engine
