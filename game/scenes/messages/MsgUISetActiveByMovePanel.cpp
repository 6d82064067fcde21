#include "game/services/messages/MsgUISetActiveByMovePanel.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool active, bool useFade) : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByMove(active, useFade);
}

}  // namespace tidewake
