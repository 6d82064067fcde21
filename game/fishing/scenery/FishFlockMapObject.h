#pragma once
// A fish flock: after each run of its animation it waits its delay and swims the same
// animation once more.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tidewake {

class FishFlockMapObject : public engine::Behaviour {
public:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

    // Authored: seconds of scaled time between two runs.
    float m_delay = 0.0f;
    engine::Ref<engine::SkeletonAnimation> m_skeleton;

private:
    engine::Routine coReplay();

    engine::SkeletonAnimation::ListenerId m_listener{};
    bool m_listening = false;
};

}  // namespace tidewake
