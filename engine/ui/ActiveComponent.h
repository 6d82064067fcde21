#pragma once
// Whether a component takes part in UI work now: a behaviour when active and enabled, any
// other component while its object is active in the hierarchy.

#include "engine/core/Behaviour.h"

namespace engine {

inline bool isActiveComponent(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    return b ? b->isActiveAndEnabled() : component.sceneObject().activeInHierarchy();
}

}  // namespace engine
