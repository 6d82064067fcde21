#pragma once
// The fishing line's length: one level of the FishLine chain (saved under "FishLine").

#include "game/data/records/UserFishLineData.h"
#include "game/data/tables/FishLineTable.h"
#include "game/player/user/UserUpgradeChain.h"

namespace tidewake {

class UserFishLine : public UserUpgradeChain<FishLineRow, FishLineTable, UserFishLineData, eTable::FishLine, eUserDataKey::FishLine, &FishLineRow::length> {
public:
    // The current row's length.
    float length() const { return value(); }
};

}  // namespace tidewake
