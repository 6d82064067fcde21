/*
 * Plays the angler's clips and turns the skeleton's casting event into a callback. initialize
 * subscribes to the skeleton and starts idle; after that setAni picks the clips, and events come
 * back through skeletonEventHandler to whatever callback is stored at that moment.
 */
#include "game/fishing/rig/CrewModel.h"

#include "engine/core/World.h"
#include "framework/console/Console.h"
#include "game/fishing/rig/eCrewAni.h"

namespace tidewake {

void CrewModel::onAwake() {
    Zelkor::Console::assert_(m_rodEndRigidbody.isValid(), "m_rodEndRigidbody is null");
    Zelkor::Console::assert_(m_skeleton.isValid(), "m_skeleton is null");
}

void CrewModel::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (disposing) engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

void CrewModel::initialize() {
    engine::SkeletonAnimation* skeleton = m_skeleton.get();
    // The listener id doubles as the "already subscribed" mark, so a second initialize restarts
    // idle without making the callback run twice per event.
    if (skeleton && m_eventListener == 0) {
        engine::Ref<CrewModel> self(this);
        m_eventListener = skeleton->addEventListener([self](engine::TrackEntry& entry, const engine::SkeletonEvent& ev) {
            if (CrewModel* model = self.get()) model->skeletonEventHandler(entry, ev);
        });
    }
    setAni(eCrewAni::Idle);
}

void CrewModel::setAni(std::string_view name) {
    engine::SkeletonAnimation* skeleton = m_skeleton.get();
    if (!skeleton) return;
    const bool loop = name == eCrewAni::Idle || name == eCrewAni::Reeling;
    skeleton->setAnimation(name, loop);
    // Queued behind the hook clip, so the angler falls back to idle without another setAni call.
    if (name == eCrewAni::Hook) skeleton->addAnimation(eCrewAni::Idle, true, 0.0f);
}

std::string CrewModel::animationName() const {
    const engine::SkeletonAnimation* skeleton = m_skeleton.get();
    return skeleton ? skeleton->currentAnimationName() : std::string();
}

void CrewModel::skeletonEventHandler(engine::TrackEntry& entry, const engine::SkeletonEvent& ev) {
    (void)entry;
    if (ev.name == eCrewAniEvent::Casting && m_castingCallback) m_castingCallback();
}

}  // namespace tidewake
