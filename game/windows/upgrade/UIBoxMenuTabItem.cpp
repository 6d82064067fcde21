// The upgrade and box menu windows.
#include "game/windows/upgrade/UIBoxMenuTabItem.h"

#include "game/player/user/User.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/eBoxMenuTab.h"

namespace tidewake {

void UIBoxMenuTabItem::select() {
    UIWindowTabItem::select();
    // Asked for on each selection of this tab; without forceRun it does nothing once the step is
    // cleared.
    if (static_cast<eBoxMenuTab>(id()) == eBoxMenuTab::Upgrade) TutorialManager::instance().runTutorial(eTutorial::Upgrade);
}

void UIBoxMenuTabItem::refreshMarker() {
    if (static_cast<eBoxMenuTab>(id()) != eBoxMenuTab::Upgrade) return;
    User& user = User::instance();
    // One upgradable part of the three is enough; a tab other than Upgrade has already returned.
    setActiveMarker(user.userRod().canUpgrade() || user.userReel().canUpgrade() || user.userFishLine().canUpgrade());
}

}  // namespace tidewake
