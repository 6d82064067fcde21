/*
 * Flies the camera by moving the player's camera target along a tweened path. coObserve() waits
 * for the boat to slow, pauses the player's tween, switches the main panel off and starts the
 * path; onPathEnd() undoes all of this and closes the step. The two share m_cameraTargetPosition,
 * the place to return to, and m_pathRoot, the temporary object the path hangs from.
 */
#include "game/windows/tutorial/ObserveFishTutorial.h"

#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/fishing/rig/Player.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void ObserveFishTutorial::onAwake() {
    Zelkor::Console::assert_(!m_observePathTemplate.waypoints.empty(), "m_observePathTemplate is null");
}

void ObserveFishTutorial::initialize(const TutorialCreateData& createData) { Tutorial::initialize(createData); }

void ObserveFishTutorial::begin() {
    engine::Ref<Player> player = SceneMaps::playPlayer();
    if (player) startRoutine(coObserve(player));
}

engine::Routine ObserveFishTutorial::coObserve(engine::Ref<Player> player) {
    while (player && player->acceleration() > kWaitAcceleration) co_await engine::nextFrame();
    // Without a player or a camera target there is nothing to fly, so the step is completed at
    // once and nothing has been paused yet that would need undoing.
    engine::Transform* target = player ? player->defaultCameraDummy().get() : nullptr;
    if (!target) {
        complete();
        close();
        co_return;
    }
    player->pauseTwenner();
    GameMsgManager::post<MsgUISetActiveMainPanel>(false, false);
    // Must be read before the tween starts moving the target: the waypoints are offsets from it
    // and onPathEnd() puts the target back on it.
    m_cameraTargetPosition = target->position();
    m_pathRoot = engine::World::createObject("TutorialObservePathRootDummy");
    m_pathRoot->transform().setPosition(m_cameraTargetPosition);
    engine::Ref<engine::SceneObject> path = engine::World::createObject("ObservePath", &m_pathRoot->transform());
    std::vector<engine::Vector3> waypoints;
    // With the target at (10, 5, -20), an authored point (2, 0, 0) becomes (12, 5, -20).
    for (const engine::Vector3& p : m_observePathTemplate.waypoints) waypoints.push_back(m_cameraTargetPosition + p);
    engine::Ref<engine::Transform> cameraTarget(target);
    engine::Ref<engine::SceneObject> mover = path;
    engine::Ref<ObserveFishTutorial> self(this);
    // The tween moves the path object and not the camera target, which follows by copying its
    // position on each update.
    engine::Tweens::path(path->transform(), waypoints, m_observePathTemplate.duration)
        .setEase(engine::Ease::Linear)
        .onUpdate([cameraTarget, mover] {
            // Either object can be destroyed while the tween runs, so both are checked each time.
            if (cameraTarget && mover) cameraTarget->setPosition(mover->transform().position());
        })
        .onComplete([self, player] {
            if (self) self->onPathEnd(player);
        });
}

void ObserveFishTutorial::onPathEnd(engine::Ref<Player> player) {
    if (player) {
        // The target goes back before the player's tween resumes, so the boat carries on from the
        // state it was paused in.
        if (engine::Transform* target = player->defaultCameraDummy().get()) target->setPosition(m_cameraTargetPosition);
        player->resumeTwenner();
    }
    GameMsgManager::post<MsgUISetActiveMainPanel>(true, false);
    // Destroying the root takes the path object with it, since that was created as its child.
    if (m_pathRoot) engine::World::destroy(m_pathRoot);
    m_pathRoot.reset();
    complete();
    close();
}

}  // namespace tidewake
