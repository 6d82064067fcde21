#include "game/windows/shop/UIShopWindowTabItem.h"

#include "game/player/user/User.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake {

void UIShopWindowTabItem::initialize(engine::Ref<Zelkor::UITab> tab) {
    UIWindowTabItem::initialize(tab);
    // Runs when the tab item is set up, not when it is selected, and for the option item tab
    // alone.
    if (static_cast<eShopTab>(id()) == eShopTab::OptionItem) TutorialManager::instance().runTutorial(eTutorial::OptionItem);
}

void UIShopWindowTabItem::refreshMarker() {
    User& user = User::instance();
    switch (static_cast<eShopTab>(id())) {
        // The marker follows what the player can acquire at the moment of the call, so it must be
        // refreshed again after that changes.
        case eShopTab::OptionItem: setActiveMarker(user.userOptionItem().canAcquires()); break;
        case eShopTab::Boat: setActiveMarker(user.userBoat().canAcquires()); break;
        case eShopTab::Crew: break;  // as authored
        case eShopTab::Special: setActiveMarker(false); break;
    }
}

}  // namespace tidewake
