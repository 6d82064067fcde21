#pragma once
// The game's title art over the sea, shown during the intro's camera move.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

namespace tidewake {

class UITitle : public engine::Behaviour {
public:
    // Authored: the title's animation (its end event calls onAnimationEndEvent).
    engine::Ref<engine::Animator> m_animator;

    // Switches the title art off.
    void onAnimationEndEvent();
};

}  // namespace tidewake
