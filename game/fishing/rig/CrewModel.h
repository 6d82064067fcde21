#pragma once
// One angler's model (a template per crew row): its skeleton, the rod tip's body and the
// callback that the "casting" animation event releases.

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace tidewake {

class CrewModel : public Zelkor::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Authored.
    engine::Ref<engine::Rigidbody> m_rodEndRigidbody;
    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    // Run at the "casting" event; set anew by every cast.
    std::function<void()> m_castingCallback;

    void onAwake() override;
    // Destroys the model's object.
    void Dispose(bool disposing) override;

    // Listens to the skeleton's events and plays "idle".
    void initialize();
    // "idle" and "reeling" loop; any other plays once; "hook" is followed by a looping "idle".
    void setAni(std::string_view name);
    // Name of the animation playing; empty when none.
    std::string animationName() const;
    void skeletonEventHandler(engine::TrackEntry& entry, const engine::SkeletonEvent& ev);

private:
    engine::SkeletonAnimation::ListenerId m_eventListener = 0;
};

}  // namespace tidewake
