#include "game/windows/hud/UIMoveGuide.h"

#include "game/fishing/manager/FishingManager.h"
#include "game/windows/hud/HudState.h"
#include "game/scenes/scene/PlayScene.h"

namespace tidewake {

void UIMoveGuide::refresh() {
    engine::Ref<PlayScene> play = HudState::playScene();
    if (!play) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* player = fishing ? fishing->player().get() : nullptr;
    if (!player) return;
    const float x = player->position().x;
    const bool atStart = x == 0.0f;
    const bool atEnd = x == player->moveEndPosX();
    HudState::show(m_objRight, !(atEnd && !atStart));
    HudState::show(m_objLeft, !atStart);
}

}  // namespace tidewake
