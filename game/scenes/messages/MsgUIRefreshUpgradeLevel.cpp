#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshUpgradeLevel::MsgUIRefreshUpgradeLevel() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshUpgradeLevel();
}

}  // namespace tidewake
