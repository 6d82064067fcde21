#pragma once
// Settings shared by a subtree: alpha (multiplies the drawn alpha of everything under it),
// whether its selectables are interactable, and whether its graphics take part in hit-testing.
// Groups combine up the hierarchy until one that ignores its parent groups. A disabled group
// has no effect.

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    // 0..1 (clamped); 1 by default.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool on) { m_ignoreParentGroups = on; }

    // True unless an enabled group on the object or above it (up to one that ignores its
    // parents) is not interactable.
    static bool allowsInteraction(const SceneObject& object);
    // True unless such a group does not block raycasts.
    static bool allowsRaycasts(const SceneObject& object);
    // Product of the alphas of those groups.
    static float combinedAlpha(const SceneObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
