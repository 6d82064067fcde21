#pragma once
// The move arrows: only the way the boat can still sail shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

class UIMoveGuide : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::SceneObject> m_objRight;
    engine::Ref<engine::SceneObject> m_objLeft;

    // In "Play": at x 0 only the right arrow, at the move end only the left, else both.
    void refresh();
};

}  // namespace tidewake
