#include "game/shell/messages/MsgUISetActiveByMovePanel.h"

namespace tidewake {

MsgUISetActiveByMovePanel::MsgUISetActiveByMovePanel(bool active, bool useFade) : Msg(0, 0.0f) {
    // UIPlayScene::setActiveMainPanelByMove belongs to the play HUD, which is not on main yet.
    (void)active;
    (void)useFade;
}

}  // namespace tidewake
