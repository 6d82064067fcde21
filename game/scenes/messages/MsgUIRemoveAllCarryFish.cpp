/*
 * Clears the items from the carry window when it is found; the user's data is not touched here.
 */
#include "game/services/messages/MsgUIRemoveAllCarryFish.h"

#include <string>

#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/carry/UICarryWindow.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    if (engine::Ref<UICarryWindow> window = ui->getWindowByPath<UICarryWindow>(std::string(eWindow::CarryWindow))) {
        window->removeItems();
        // The refresh comes after the removal so that it works on the emptied window.
        window->refresh();
    }
}

const bool kWorkJoined = (MsgUIRemoveAllCarryFish::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
