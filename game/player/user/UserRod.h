#pragma once
// The rod's pulling power: one level of the Rod chain (saved under "Rod").

#include "game/data/records/UserRodData.h"
#include "game/data/tables/RodTable.h"
#include "game/player/user/UserUpgradeChain.h"

namespace tidewake {

class UserRod : public UserUpgradeChain<RodRow, RodTable, UserRodData, eTable::Rod, eUserDataKey::Rod, &RodRow::power> {
public:
    // The current row's power.
    float power() const { return value(); }
};

}  // namespace tidewake
