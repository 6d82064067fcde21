#pragma once
// The resource ids the code names (rows of the Resource table): music, effects and two
// templates.

#include <cstdint>

namespace tidewake {

enum class eResource : int32_t {
    None = 0,
    BgmMain1 = 10000,
    BgmMain2 = 10001,
    BgmCartoon = 10002,
    SeSeaWave = 11000,
    SeInWater = 11001,
    SePositive = 11002,
    SeSuccess = 11003,
    SeWhip = 11004,
    SeFail = 11005,
    SeGetCoin = 11006,
    SeBite = 11007,
    SeUpgrade = 11008,
    SeFishFlap = 11009,
    UICartoon = 20000,
    UITutorialFishLayoutGroupItem = 30007,
};

}  // namespace tidewake
