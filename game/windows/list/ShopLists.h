#pragma once
// The gear lists of the open shop window, for the refresh messages: none when the shop is not
// open or holds no such list.

#include <string>

#include "engine/core/Ref.h"
#include "game/shell/names/eWindow.h"
#include "game/shell/window/GameUIManager.h"

namespace tidewake {

class ShopLists {
public:
    template <class L>
    static engine::Ref<L> find() {
        engine::Ref<GameUIManager> ui = GameUIManager::instance();
        if (!ui) return {};
        engine::Ref<UIGameWindow> shop = ui->getWindowByPath<UIGameWindow>(std::string(eWindow::ShopWindow));
        if (!shop) return {};
        return shop->template getComponentInChildren<L>(true);
    }
};

}  // namespace tidewake
