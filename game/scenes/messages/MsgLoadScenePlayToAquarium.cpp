/*
 * Leaves the play scene for the user's current aquarium. The work saves where the player stands
 * and the state of the day, starts the load, and then moves the play state machine to MoveScene.
 */
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"

#include <memory>

#include "game/player/user/User.h"
#include "game/fishing/rig/Player.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetPlayState.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/AquariumLoadSceneData.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/loading/SceneLoads.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<PlayScene> play = currentPlayScene();
    if (!play) return;
    // A second tap while the first load runs would start a second one.
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance(); scenes && scenes->isLoading())
        return;
    UserInfo& info = User::instance().userInfo();
    // Saved before the load starts, while the rig and the day controller can still be read; if
    // either is missing, its old saved value stays.
    if (const Player* player = currentPlayer()) info.setCurPlayerPosX(player->position().x);
    if (const DayController* day = play->dayController().get()) info.setCurDayEvaluate(day->dayEvaluate());
    auto block = std::make_shared<AquariumLoadSceneData>();
    // The aquarium id travels in the scene data, so the target is fixed at this moment.
    block->aquariumId = info.curAquariumId();
    SceneLoads::loadBehindOverlay(eScene::Aquarium, block);
    GameMsgManager::post<MsgSetPlayState>(PlayStateMachine::eCase::MoveScene);
}

const bool kWorkJoined = (MsgLoadScenePlayToAquarium::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
