/*
 * Saves what play needs for the way back, then starts the aquarium load and posts the state
 * change. The order matters: the position and time of day are read from play's own objects before
 * the load is requested.
 */
#include "game/shell/messages/MsgLoadScenePlayToAquarium.h"

#include <memory>

#include "game/data/user/User.h"
#include "game/shell/hud/HudState.h"
#include "game/shell/messages/GameMsgManager.h"
#include "game/shell/messages/MsgSetPlayState.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/AquariumLoadSceneData.h"
#include "game/shell/scene/PlayScene.h"
#include "game/shell/scene/SceneLoads.h"

namespace tidewake {

MsgLoadScenePlayToAquarium::MsgLoadScenePlayToAquarium() : Msg(0, 0.0f) {
    engine::Ref<PlayScene> play = HudState::playScene();
    if (!play) return;
    UserInfo& info = User::instance().userInfo();
    // A missing player or day controller leaves its stored value as it was; the move to the
    // aquarium still goes ahead.
    if (FishingManager* fishing = play->fishingMgr().get())
        if (Player* player = fishing->player().get()) info.setCurPlayerPosX(player->position().x);
    if (DayController* day = play->dayController().get()) info.setCurDayEvaluate(day->dayEvaluate());
    auto data = std::make_shared<AquariumLoadSceneData>();
    data->aquariumId = info.curAquariumId();
    SceneLoads::loadBehindOverlay(eScene::Aquarium, data);
    GameMsgManager::post<MsgSetPlayState>(PlayStateMachine::eCase::MoveScene, Zelkor::Args{});
}

}  // namespace tidewake
