#pragma once

#include <cstdint>

namespace tidewake {

// Ids of the tuning constants in the Common table (how each is read in a comment).
enum class eCommon : int32_t {
    None = 0,
    MaxChest = 1,                 // int: chests held at once
    BaitHp = 2,                   // int: bait hit points
    HangedReelSpeed = 3,          // float: reel speed with a fish on the hook
    ReelReturnSpeed = 4,          // float: speed of the empty reel-back
    VersionCheckCount = 5,        // int: store checks per store version
    BoatMaxMove = 6,              // float: full scale of the boat card's move gauge
    BoatMaxCarry = 7,             // float: full scale of the carry gauge
    BoatMaxSpeed = 8,             // float: full scale of the speed gauge
    ReelSpeed = 9,                // float: reel speed without a fish
    DailyReserveTime = 10,        // int: minute of the day the daily gift comes
    DefaultGold = 11,             // int: a new player's gold
    AquariumGoldNotifyTime = 12,  // int: minute of the day of the aquarium notification
};

}  // namespace tidewake
