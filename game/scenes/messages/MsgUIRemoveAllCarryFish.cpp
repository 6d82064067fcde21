#include "game/services/messages/MsgUIRemoveAllCarryFish.h"

#include <string>

#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/carry/UICarryWindow.h"

namespace tidewake {

MsgUIRemoveAllCarryFish::MsgUIRemoveAllCarryFish() : Msg(0, 0.0f) {
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    if (engine::Ref<UICarryWindow> window = ui->getWindowByPath<UICarryWindow>(std::string(eWindow::CarryWindow))) {
        window->removeItems();
        window->refresh();
    }
}

}  // namespace tidewake
