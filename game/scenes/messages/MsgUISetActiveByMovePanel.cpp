/*
 * Switches the play HUD's main panel on or off on behalf of movement, with an optional fade; it
 * needs the HUD.
 */
#include "game/services/messages/MsgUISetActiveByMovePanel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

namespace {

void work(bool active, bool useFade) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByMove(active, useFade);
}

const bool kWorkJoined = (MsgUISetActiveByMovePanel::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
