/*
 * Keeps the count of running loads from going below zero, and swaps between live timers and device
 * notifications as the app is paused and resumed.
 */
#include "game/scenes/scene/GameSceneManager.h"

#include <optional>

#include "game/data/user/User.h"

#include "game/scenes/scene/NotificationHelper.h"

namespace tidewake {

void GameSceneManager::endLoading() {
    // An unmatched call is ignored: 1 goes to 0, and 0 stays 0.
    if (m_loadingCount > 0) --m_loadingCount;
}

void GameSceneManager::onApplicationPause(bool pause) {
    User& user = User::instance();
    if (!pause) {
        user.userAquarium().syncScheduler();
        user.userShopFreeGold().syncScheduler();
        NotificationHelper::cancelAllNotify();
        return;
    }
    // An empty time means there is nothing to announce.
    if (const std::optional<engine::DateTime> daily = user.userDailyReserve().getNotifyTime())
        NotificationHelper::sendDailyReserveNotify(*daily);
    if (const std::optional<engine::DateTime> gold = user.userAquarium().getNotifyTime())
        NotificationHelper::sendAquariumGoldNotify(*gold);
}

}  // namespace tidewake
