#include "game/shell/scheduler/GameSchedulerManager.h"

namespace tidewake {

void GameSchedulerManager::saveShopScheduler() {
    // UserShopFreeGold::saveData() goes here once the player state has its shop free-gold part.
}

}  // namespace tidewake
