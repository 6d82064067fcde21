#include "game/services/messages/MsgUISetActiveMainPanel.h"

#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

MsgUISetActiveMainPanel::MsgUISetActiveMainPanel(bool active, bool useFade)
    : Msg(0, 0.0f), m_active(active), m_useFade(useFade) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        ui->setActiveMainPanel(active, useFade);
    else if (engine::Ref<UIAquariumScene> aquarium = UIAquariumScene::current())
        aquarium->setActiveMainPanel(active, useFade);
}

}  // namespace tidewake
