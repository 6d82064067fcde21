/*
 * Applies the user's equipped crew to the play scene's rig, then ties hook and line to that crew's
 * rod end. A missing crew or hook ends the work at that point, keeping the steps already done.
 */
#include "game/shell/messages/MsgChangeCrew.h"

#include "game/data/user/User.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgChangeCrew::MsgChangeCrew() : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* rig = fishing ? fishing->player().get() : nullptr;
    Crew* crew = rig ? rig->crew().get() : nullptr;
    if (!crew) return;
    crew->setCrew(User::instance().userCrew().equipId());
    // Read after setCrew, so that the hook and line are attached to the rod end the crew has once
    // the new id is applied.
    const engine::Ref<engine::Rigidbody> rodEnd = crew->rodEndRigidbody();
    FishHook* hook = rig->fishHook().get();
    if (!hook) return;
    hook->setJointConnectBody(rodEnd);
    if (FishLine* line = rig->fishLine().get())
        line->setLine(rodEnd ? engine::Ref<engine::Transform>(&rodEnd->transform()) : engine::Ref<engine::Transform>(),
                      engine::Ref<engine::Transform>(&hook->transform()));
}

}  // namespace tidewake
