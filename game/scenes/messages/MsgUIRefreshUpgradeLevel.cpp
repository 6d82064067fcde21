#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshUpgradeLevel::MsgUIRefreshUpgradeLevel() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshUpgradeLevel();
}

}  // namespace tidewake
