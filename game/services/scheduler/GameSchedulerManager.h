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
    // Saves the shop's free-gold part, which stores that work's start time.
    void saveShopScheduler();
};

}  // namespace tidewake
