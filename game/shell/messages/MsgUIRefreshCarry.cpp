#include "game/shell/messages/MsgUIRefreshCarry.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshCarry::MsgUIRefreshCarry() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayTop* top = ui->uiPlayTop().get())
            if (UIPlayInfo* info = top->uiPlayInfo().get()) info->refreshCarry();
    // The open hold window refreshes here once it is built.
}

}  // namespace tidewake
