#include "game/windows/hud/UIMoveGuide.h"

#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/hud/HudState.h"

namespace tidewake {

void UIMoveGuide::refresh() {
    FishingManager* fishing = SceneMaps::playFishing().get();
    Player* player = fishing ? fishing->player().get() : nullptr;
    if (!player) return;
    const float x = player->position().x;
    const bool atStart = x == 0.0f;
    const bool atEnd = x == player->moveEndPosX();
    HudState::show(m_objRight, !(atEnd && !atStart));
    HudState::show(m_objLeft, !atStart);
}

}  // namespace tidewake
