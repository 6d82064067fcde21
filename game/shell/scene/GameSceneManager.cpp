#include "game/shell/scene/GameSceneManager.h"

#include "game/shell/services/NotificationHelper.h"

namespace tidewake {

void GameSceneManager::endLoading() {
    // Held at 0: at -1 the next beginLoading would reach only 0, and isLoading would answer false
    // during a load.
    if (m_loadingCount > 0) --m_loadingCount;
}

void GameSceneManager::onApplicationPause(bool pause) {
    if (!pause) {
        // UserAquarium::syncScheduler() and UserShopFreeGold::syncScheduler() go here once the
        // player's state parts exist.
        NotificationHelper::cancelAllNotify();
        return;
    }
    // The daily-reserve and aquarium-gold times of UserDailyReserve / UserAquarium are handed to
    // NotificationHelper here once those parts exist.
}

}  // namespace tidewake
