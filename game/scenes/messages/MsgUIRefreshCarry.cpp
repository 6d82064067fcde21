/*
 * Refreshes the carry display in the play HUD's info block and then in the carry window, each only
 * if it is found.
 */
#include "game/services/messages/MsgUIRefreshCarry.h"

#include <string>

#include "game/windows/hud/UIPlayScene.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/carry/UICarryWindow.h"

namespace tidewake {

namespace {

void work() {
    // This lookup goes by the type of the current UI and not by the scene's name.
    if (engine::Ref<UIPlayScene> ui = currentPlayUI())
        if (UIPlayTop* top = ui->uiPlayTop().get())
            if (UIPlayInfo* info = top->uiPlayInfo().get()) info->refreshCarry();
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    if (engine::Ref<UICarryWindow> window = windows->getWindowByPath<UICarryWindow>(std::string(eWindow::CarryWindow)))
        window->refresh();
}

const bool kWorkJoined = (MsgUIRefreshCarry::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
