#include "game/shell/messages/MsgRespawnHangedFish.h"

#include "game/fishing/fish/Fish.h"
#include "game/fishing/hook/FishHook.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgRespawnHangedFish::MsgRespawnHangedFish() : Msg(0, 0.0f) {
    Player* player = currentPlayer();
    FishHook* hook = player ? player->fishHook().get() : nullptr;
    if (!hook) return;
    if (Fish* fish = hook->hangedFish().get()) {
        fish->reserveRespawn();
        hook->setHangedFish({});
    }
}

}  // namespace tidewake
