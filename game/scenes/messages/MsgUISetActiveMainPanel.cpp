/*
 * Switches the main panel of the play HUD or, failing that, of the aquarium UI. The aquarium is
 * asked only without a play HUD, so one message never reaches both.
 */
#include "game/services/messages/MsgUISetActiveMainPanel.h"

#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

namespace {

void work(bool active, bool useFade) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        ui->setActiveMainPanel(active, useFade);
    else if (engine::Ref<UIAquariumScene> aquarium = UIAquariumScene::current())
        aquarium->setActiveMainPanel(active, useFade);
}

const bool kWorkJoined = (MsgUISetActiveMainPanel::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
