#include "game/windows/hud/UIMoveGuide.h"

#include "game/fishing/map/SceneMaps.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/hud/HudState.h"

namespace tidewake {

// Compares the play boat's x with both ends of its path and switches the arrows; without a player
// they keep their state. If the move end is 0 too, the right arrow still shows.
void UIMoveGuide::refresh() {
    engine::Ref<Player> playerRef = SceneMaps::playPlayer();
    const Player* player = playerRef.get();
    if (!player) return;
    const float x = player->position().x;
    const bool atStart = x == 0.0f;
    const bool atEnd = x == player->moveEndPosX();
    HudState::show(m_objRight, !(atEnd && !atStart));
    HudState::show(m_objLeft, !atStart);
}

}  // namespace tidewake
