#include "game/services/messages/MsgUISetActiveByFishingPanel.h"

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

MsgUISetActiveByFishingPanel::MsgUISetActiveByFishingPanel(bool active, bool useFade) : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) ui->setActiveMainPanelByFishing(active, useFade);
}

}  // namespace tidewake
