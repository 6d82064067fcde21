/*
 * Refreshes the map list inside the book window. The list is reached only through that window, so
 * when the window is not found there is nothing to bring up to date.
 */
#include "game/services/messages/MsgUIRefreshMap.h"

#include <string>

#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/book/UIBookWindow.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    if (auto book = windows->getWindowByPath<UIBookWindow>(std::string(eWindow::BookWindow))) {
        if (UIMapLayoutGroup* maps = book->uiMapLayoutGroup().get()) maps->refresh();
    }
}

const bool kWorkJoined = (MsgUIRefreshMap::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
