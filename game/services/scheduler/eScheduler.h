#pragma once
// The kinds of timed works, the keys of the game scheduler's schedulers. Each kind's works are
// keyed by an int chosen by its owner.

#include <cstdint>

namespace tidewake {

enum class eScheduler : int32_t {
    RespawnFish = 0,          // a caught fish's uid
    RespawnChest = 1,         // a taken chest's uid
    AquariumFishCollect = 2,  // an aquarium fish's uid; looped
    AquariumFishEnd = 3,      // an aquarium fish's uid
    AdsAquariumFeed = 4,      // the aquarium's table id
    AdsShop = 5,              // 2, the shop's free gold
    AdsMovePresent = 6,       // declared; no work of this kind is made
};

}  // namespace tidewake
