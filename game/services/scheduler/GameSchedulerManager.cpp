#include "game/services/scheduler/GameSchedulerManager.h"

#include "game/data/user/User.h"

namespace tidewake {

void GameSchedulerManager::saveShopScheduler() { User::instance().userShopFreeGold().saveData(); }

}  // namespace tidewake
