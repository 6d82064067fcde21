// The shop: its window, tabs and goods, and the not-enough-gold window that leads to it.
#pragma once
// The gear lists of the open shop window, for the refresh messages: none when the shop is not
// open. Reached through the shop window's own list properties.

#include "engine/core/Ref.h"
#include "game/windows/list/UIBoatLayoutGroup.h"
#include "game/windows/list/UICrewLayoutGroup.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"
#include "game/windows/shop/UIShopWindow.h"

namespace tidewake {

class ShopLists {
public:
    // L is one of UIBoatLayoutGroup, UICrewLayoutGroup, UIOptionItemLayoutGroup.
    template <class L>
    static engine::Ref<L> find() {
        engine::Ref<UIShopWindow> shop = UIShopWindow::openWindow();
        const UIShopWindow* window = shop.get();
        return window ? listOf(*window, static_cast<L*>(nullptr)) : engine::Ref<L>();
    }

private:
    static engine::Ref<UIBoatLayoutGroup> listOf(const UIShopWindow& shop, UIBoatLayoutGroup*) {
        return shop.uiBoatLayoutGroup();
    }
    static engine::Ref<UICrewLayoutGroup> listOf(const UIShopWindow& shop, UICrewLayoutGroup*) {
        return shop.uiCrewLayoutGroup();
    }
    static engine::Ref<UIOptionItemLayoutGroup> listOf(const UIShopWindow& shop, UIOptionItemLayoutGroup*) {
        return shop.uiOptionItemLayoutGroup();
    }
};

}  // namespace tidewake
