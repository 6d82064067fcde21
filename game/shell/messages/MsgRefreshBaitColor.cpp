#include "game/shell/messages/MsgRefreshBaitColor.h"

#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* rig = fishing ? fishing->player().get() : nullptr;
    if (FishHook* hook = rig ? rig->fishHook().get() : nullptr) hook->setColorBySizeType(type);
}

}  // namespace tidewake
