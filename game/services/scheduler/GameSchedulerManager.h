#pragma once
// The game's scheduler service (respawns, aquarium earnings and lives, feed and free-gold
// cool-downs).

#include "game/services/scheduler/SchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"

namespace tidewake {

class GameSchedulerManager : public SchedulerManager<GameSchedulerManager> {
public:
    using SchedulerManager<GameSchedulerManager>::Dispose;

    void Initialize() override { SchedulerManager<GameSchedulerManager>::Initialize(); }
    using ShopSaver = void (*)();

    // Saves the shop's free-gold part, which stores that work's start time; nothing while no
    // saver is registered.
    void saveShopScheduler();
    // The player's state registers how its free-gold part is saved.
    static void setShopSaver(ShopSaver saver) { s_shopSaver = saver; }

private:
    static inline ShopSaver s_shopSaver = nullptr;
};

}  // namespace tidewake
