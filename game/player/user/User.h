#pragma once
// The player's state for the whole run: eighteen parts, one per concern, each saving its own
// record at once when it changes. User only creates the parts, gives them their defaults, fills
// them from a loaded store and can save them all.

#include "framework/singleton/PlainSingleton.h"
#include "game/player/user/UserAquarium.h"
#include "game/player/user/UserBoat.h"
#include "game/player/user/UserCarry.h"
#include "game/player/user/UserCatalog.h"
#include "game/player/user/UserChest.h"
#include "game/player/user/UserCrew.h"
#include "game/player/user/UserCurrency.h"
#include "game/player/user/UserDailyReserve.h"
#include "game/player/user/UserFishLine.h"
#include "game/player/user/UserInfo.h"
#include "game/player/user/UserMap.h"
#include "game/player/user/UserOptionItem.h"
#include "game/player/user/UserQuest.h"
#include "game/player/user/UserReel.h"
#include "game/player/user/UserRod.h"
#include "game/player/user/UserShopFreeGold.h"
#include "game/player/user/UserStatus.h"
#include "game/player/user/UserTutorial.h"

namespace tidewake {

class UserDataSerializer;

class User : public Zelkor::PlainSingleton<User> {
public:
    // The parts, empty; no table is read until initialize.
    User() = default;

    // Every part's defaults from the tables.
    void initialize();
    // Overlays the store's records part by part (an absent record hands none), then recomputes
    // the status. isCloudData changes nothing.
    void deserialize(const UserDataSerializer& deserializer, bool isCloudData);
    // Saves every stored part, in key order.
    void saveAll() const;

    UserInfo& userInfo() { return m_userInfo; }
    UserCurrency& userCurrency() { return m_userCurrency; }
    UserOptionItem& userOptionItem() { return m_userOptionItem; }
    UserStatus& userStatus() { return m_userStatus; }
    UserChest& userChest() { return m_userChest; }
    UserCrew& userCrew() { return m_userCrew; }
    UserBoat& userBoat() { return m_userBoat; }
    UserCarry& userCarry() { return m_userCarry; }
    UserQuest& userQuest() { return m_userQuest; }
    UserRod& userRod() { return m_userRod; }
    UserReel& userReel() { return m_userReel; }
    UserFishLine& userFishLine() { return m_userFishLine; }
    UserAquarium& userAquarium() { return m_userAquarium; }
    UserCatalog& userCatalog() { return m_userCatalog; }
    UserMap& userMap() { return m_userMap; }
    UserDailyReserve& userDailyReserve() { return m_userDailyReserve; }
    UserTutorial& userTutorial() { return m_userTutorial; }
    UserShopFreeGold& userShopFreeGold() { return m_userShopFreeGold; }

private:
    UserInfo m_userInfo;
    UserCurrency m_userCurrency;
    UserOptionItem m_userOptionItem;
    UserStatus m_userStatus;
    UserChest m_userChest;
    UserCrew m_userCrew;
    UserBoat m_userBoat;
    UserCarry m_userCarry;
    UserQuest m_userQuest;
    UserRod m_userRod;
    UserReel m_userReel;
    UserFishLine m_userFishLine;
    UserAquarium m_userAquarium;
    UserCatalog m_userCatalog;
    UserMap m_userMap;
    UserDailyReserve m_userDailyReserve;
    UserTutorial m_userTutorial;
    UserShopFreeGold m_userShopFreeGold;
};

}  // namespace tidewake
