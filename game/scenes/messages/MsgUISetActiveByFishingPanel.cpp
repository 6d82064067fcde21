#include "game/services/messages/MsgUISetActiveByFishingPanel.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool active, bool useFade) : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByFishing(active, useFade);
}

}  // namespace tidewake
