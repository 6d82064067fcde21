#pragma once

#include <cstdint>

namespace tidewake {

// Row ids of the advertisement-system table: one per rewarded advertisement offer.
enum class eAdsSystem : int32_t {
    None = 0,
    OpenGoldChest = 1,
    ShopFreeGold = 2,
    SellCarryFish = 3,
    FishingSuccess = 4,
    AquariumFeed = 5,
    ExpandAquariumSlot = 6,
    RecoveryBait = 7,
    SkipQuest = 8,
    CompleteQuest = 9,
    Upgrade = 10,
};

}  // namespace tidewake
