// The scheduler: timed works that survive restarts.
#include "game/services/scheduler/GameSchedulerManager.h"

namespace tidewake {

void GameSchedulerManager::saveShopScheduler() {
    if (s_shopSaver) s_shopSaver();
}

}  // namespace tidewake
