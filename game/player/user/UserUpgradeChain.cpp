/*
 * Connects the upgrade chains to User: the status is recalculated before the refresh message is
 * posted, and prices are checked against the gold.
 */
#include "game/player/user/UserUpgradeChain.h"

#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"

namespace tidewake {

void UserUpgradeLinks::upgraded() {
    User::instance().userStatus().calculate();
    GameMsgManager::post<MsgUIRefreshUpgradeLevel>();
}

bool UserUpgradeLinks::canPay(int64_t price) { return User::instance().userCurrency().canDecreaseGold(price); }

}  // namespace tidewake
