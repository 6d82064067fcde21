#include "game/services/messages/MsgUISetActiveByMovePanel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool active, bool useFade) : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByMove(active, useFade);
}

}  // namespace tidewake
