/*
 * Refreshes the upgrade level on the play HUD's bottom bar; without the HUD or the bar nothing
 * happens.
 */
#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshUpgradeLevel();
}

const bool kWorkJoined = (MsgUIRefreshUpgradeLevel::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
