#include "game/shell/messages/MsgUIRefreshCarry.h"

#include <string>

#include "game/shell/names/eWindow.h"
#include "game/shell/window/GameUIManager.h"
#include "game/windows/carry/UICarryWindow.h"

namespace tidewake {

MsgUIRefreshCarry::MsgUIRefreshCarry() : Msg(0, 0.0f) {
    // UIPlayInfo's refreshCarry() comes first once the play HUD is built.
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    if (engine::Ref<UICarryWindow> window = ui->getWindowByPath<UICarryWindow>(std::string(eWindow::CarryWindow)))
        window->refresh();
}

}  // namespace tidewake
