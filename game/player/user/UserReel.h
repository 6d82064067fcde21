#pragma once
// The reel's line-length bonus, a fraction: one level of the Reel chain (saved under "Reel").

#include "game/data/records/UserReelData.h"
#include "game/data/tables/ReelTable.h"
#include "game/player/user/UserUpgradeChain.h"

namespace tidewake {

class UserReel : public UserUpgradeChain<ReelRow, ReelTable, UserReelData, eTable::Reel, eUserDataKey::Reel, &ReelRow::lengthPercent> {
public:
    // The current row's lengthPercent.
    float lengthPercent() const { return value(); }
};

}  // namespace tidewake
