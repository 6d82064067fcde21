#include "game/shell/messages/MsgUISetActiveMainPanel.h"

namespace tidewake {

MsgUISetActiveMainPanel::MsgUISetActiveMainPanel(bool active, bool useFade)
    : Msg(0, 0.0f), m_active(active), m_useFade(useFade) {
    // UIPlayScene and UIAquariumScene (the HUDs) are not built yet: no main panel to show or hide.
}

}  // namespace tidewake
