/*
 * Tests the boat's bounds against the port trigger's and has the trigger show the port or the sea
 * title.
 */
#include "game/services/messages/MsgUIShowAreaTitleByPortAreaTrigger.h"

#include "game/fishing/area/PortAreaTrigger.h"
#include "game/fishing/area/eAreaType.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    FishingManager* fishing = currentFishingManager().get();
    Player* player = currentPlayer();
    PortAreaTrigger* port = fishing ? fishing->portAreaTrigger().get() : nullptr;
    const Boat* boat = player ? player->boat().get() : nullptr;
    if (!port || !boat) return;
    // Touching bounds are enough for Port: a boat halfway out still gets the port title, and Sea
    // needs no overlap at all.
    port->showAreaTitle(boat->bounds().intersects(port->bounds()) ? eAreaType::Port : eAreaType::Sea);
}

const bool kWorkJoined = (MsgUIShowAreaTitleByPortAreaTrigger::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
