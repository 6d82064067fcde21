/*
 * Updates the book marker in two places, the play HUD's bottom bar and the book window. The two
 * lookups are independent: a missing HUD does not keep the book from refreshing, and a missing
 * book leaves the HUD's marker already updated.
 */
#include "game/services/messages/MsgUIRefreshBookMarker.h"

#include <string>

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/book/UIBookWindow.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) bottom->refreshBookMarker();
    // The open book's quest tab follows the same quests.
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    if (auto book = windows->getWindowByPath<UIBookWindow>(std::string(eWindow::BookWindow))) book->refreshMarker();
}

const bool kWorkJoined = (MsgUIRefreshBookMarker::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
