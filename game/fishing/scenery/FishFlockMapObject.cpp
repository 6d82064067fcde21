/*
 * Replays a skeleton animation with a pause between runs. onStart hooks the completion event, each
 * completion starts coReplay, and the unlooped run it plays completes in turn and keeps the cycle
 * going.
 */
#include "game/fishing/scenery/FishFlockMapObject.h"

#include <string>

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace tidewake {

void FishFlockMapObject::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_skeleton)); }

void FishFlockMapObject::onStart() {
    engine::SkeletonAnimation* skeleton = m_skeleton.get();
    if (!skeleton) return;
    engine::Ref<FishFlockMapObject> self(this);
    m_listener = skeleton->addCompleteListener([self](engine::TrackEntry&) {
        // A completion that arrives while the object is inactive in the hierarchy starts no
        // replay.
        if (FishFlockMapObject* flock = self.get(); flock && flock->sceneObject().activeInHierarchy())
            flock->startRoutine(flock->coReplay());
    });
    m_listening = true;
}

void FishFlockMapObject::onDestroy() {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.get(); skeleton && m_listening) skeleton->removeListener(m_listener);
    m_listening = false;
}

engine::Routine FishFlockMapObject::coReplay() {
    co_await engine::seconds(m_delay);
    if (engine::SkeletonAnimation* skeleton = m_skeleton.get()) {
        // Read after the wait, so a clip changed during the delay is the one replayed.
        const std::string name = skeleton->currentAnimationName();
        if (!name.empty()) skeleton->setAnimation(name, false);
    }
}

}  // namespace tidewake
