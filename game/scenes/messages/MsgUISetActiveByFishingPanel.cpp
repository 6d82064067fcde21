/*
 * Switches the play HUD's main panel on or off on behalf of fishing, with an optional fade;
 * without the HUD nothing happens.
 */
#include "game/services/messages/MsgUISetActiveByFishingPanel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

namespace {

void work(bool active, bool useFade) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByFishing(active, useFade);
}

const bool kWorkJoined = (MsgUISetActiveByFishingPanel::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
