#include "game/shell/messages/MsgUIRefreshBookMarker.h"

#include <string>

#include "game/shell/names/eWindow.h"
#include "game/shell/window/GameUIManager.h"
#include "game/windows/book/UIBookWindow.h"

namespace tidewake {

MsgUIRefreshBookMarker::MsgUIRefreshBookMarker() : Msg(0, 0.0f) {
    // UIPlayBottom's book marker is refreshed here once the play HUD is built.
    // The open book's quest tab follows the same quests.
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    if (auto book = windows->getWindowByPath<UIBookWindow>(std::string(eWindow::BookWindow))) book->refreshMarker();
}

}  // namespace tidewake
