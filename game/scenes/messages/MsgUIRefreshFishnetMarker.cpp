#include "game/services/messages/MsgUIRefreshFishnetMarker.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshFishnetMarker::MsgUIRefreshFishnetMarker() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshFishnetMarker();
}

}  // namespace tidewake
