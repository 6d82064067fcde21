/*
 * Refreshes the book marker on the play HUD's bottom bar, and does nothing when either is absent.
 */
#include "game/shell/messages/MsgUIRefreshBookMarker.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshBookMarker::MsgUIRefreshBookMarker() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshBookMarker();
}

}  // namespace tidewake
