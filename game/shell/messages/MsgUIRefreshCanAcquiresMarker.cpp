#include "game/shell/messages/MsgUIRefreshCanAcquiresMarker.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshCanAcquiresMarker::MsgUIRefreshCanAcquiresMarker() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) {
            bottom->refreshShopMarker();
            bottom->refreshUpgradeMarker();
        }
    }
    // The box menu, shop and book windows' markers refresh here once those windows are built.
}

}  // namespace tidewake
