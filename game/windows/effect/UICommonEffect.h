#pragma once
// A pooled timed effect placed on the game's root canvas (the tap tutorial's ring).

#include "game/fishing/effect/CommonEffect.h"

namespace tidewake {

class UICommonEffect : public CommonEffect {
public:
    using CommonEffect::Dispose;

    // With a rectangle: under the root canvas at world pos, local Euler angles rotation, local
    // scale scale. The pooled lifetime is the base's.
    void initialize(engine::Vector3 pos, engine::Vector3 rotation, engine::Vector3 scale) override;
};

}  // namespace tidewake
