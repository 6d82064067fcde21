#include "game/shell/messages/MsgUISetActiveByFishingPanel.h"

namespace tidewake {

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool active, bool useFade) : Msg(0, 0.0f) {
    // UIPlayScene::setActiveMainPanelByFishing belongs to the play HUD, which is not on main yet.
    (void)active;
    (void)useFade;
}

}  // namespace tidewake
