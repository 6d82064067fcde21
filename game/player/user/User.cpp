/*
 * Gives the player's parts their defaults, fills them from a store, saves them, and hooks the
 * player into two services during static initialization. Call initialize before deserialize: the
 * aquarium part, for one, ignores a null record and so keeps what initialize built. The status is
 * the one part without a record, so it is worked out again after each load. The pause handler
 * works on the same User instance.
 */
#include "game/player/user/User.h"

#include <optional>

#include "game/data/save/UserDataSerializer.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/scene/NotificationHelper.h"
#include "game/services/social/GameSocialGoogle.h"

namespace tidewake {

namespace {

// On resume the timers are re-synchronised with the wall clock and the reminders cancelled; on
// pause the reminder times go to the notification helper.
void onApplicationPause(bool pause) {
    User& user = User::instance();
    if (!pause) {
        user.userAquarium().syncScheduler();
        user.userShopFreeGold().syncScheduler();
        NotificationHelper::cancelAllNotify();
        return;
    }
    // Each part decides whether it has something to announce; an empty optional schedules no
    // reminder. The resume branch above cancels them all, so they stand only while the application
    // is paused.
    if (const std::optional<engine::DateTime> daily = user.userDailyReserve().getNotifyTime())
        NotificationHelper::sendDailyReserveNotify(*daily);
    if (const std::optional<engine::DateTime> gold = user.userAquarium().getNotifyTime())
        NotificationHelper::sendAquariumGoldNotify(*gold);
}

// The comma expression registers the handler as a side effect of initializing the constant; the
// value true is never read.
const bool kPauseJoined = (GameSceneManager::setPauseHandler(&onApplicationPause), true);

// The lambda fetches the User when the count is asked for, not when it is registered, so
// registration does not depend on the player's state being loaded.
const bool kCaughtCountJoined =
    (GameSocialGoogle::setCaughtFishCountSource([] { return User::instance().userInfo().caughtFishCount(); }), true);

}  // namespace

// Carry, catalog, free gold and status get no call here; the first three are filled by
// deserialize, the status by its calculate.
void User::initialize() {
    m_userInfo.initialize();
    m_userCurrency.initialize();
    m_userOptionItem.initialize();
    m_userChest.initialize();
    m_userCrew.initialize();
    m_userBoat.initialize();
    m_userMap.initialize();
    m_userQuest.initialize();
    m_userRod.initialize();
    m_userReel.initialize();
    m_userFishLine.initialize();
    m_userAquarium.initialize();
    m_userDailyReserve.initialize();
    m_userTutorial.initialize();
}

void User::deserialize(const UserDataSerializer& deserializer, bool isCloudData) {
    (void)isCloudData;
    const UserDataSerializer& store = deserializer;
    m_userInfo.setData(store.getData<UserInfoData, UserInfoData::Data>(eUserDataKey::Info));
    m_userCurrency.setData(store.getData<UserCurrencyData, UserCurrencyData::Data>(eUserDataKey::Currency));
    m_userOptionItem.setData(store.getData<UserOptionItemData, UserOptionItemData::Data>(eUserDataKey::OptionItem));
    m_userChest.setData(store.getData<UserChestData, UserChestData::Data>(eUserDataKey::Chest));
    m_userCrew.setData(store.getData<UserCrewData, UserCrewData::Data>(eUserDataKey::Crew));
    m_userBoat.setData(store.getData<UserBoatData, UserBoatData::Data>(eUserDataKey::Boat));
    m_userCarry.setData(store.getData<UserCarryData, UserCarryData::Data>(eUserDataKey::Carry));
    m_userMap.setData(store.getData<UserMapData, UserMapData::Data>(eUserDataKey::Map));
    m_userQuest.setData(store.getData<UserQuestData, UserQuestData::Data>(eUserDataKey::Quest));
    m_userRod.setData(store.getData<UserRodData, UserRodData::Data>(eUserDataKey::Rod));
    m_userReel.setData(store.getData<UserReelData, UserReelData::Data>(eUserDataKey::Reel));
    m_userFishLine.setData(store.getData<UserFishLineData, UserFishLineData::Data>(eUserDataKey::FishLine));
    m_userAquarium.setData(store.getData<UserAquariumData, UserAquariumData::Data>(eUserDataKey::Aquarium));
    m_userCatalog.setData(store.getData<UserCatalogData, UserCatalogData::Data>(eUserDataKey::Catalog));
    m_userDailyReserve.setData(store.getData<UserDailyReserveData, UserDailyReserveData::Data>(eUserDataKey::DailyReserve));
    m_userTutorial.setData(store.getData<UserTutorialData, UserTutorialData::Data>(eUserDataKey::Tutorial));
    m_userShopFreeGold.setData(store.getData<UserShopFreeGoldData, UserShopFreeGoldData::Data>(eUserDataKey::ShopFreeGold));
    // Must stay last: the status is to be calculated from the loaded parts, not from the defaults
    // they replace.
    m_userStatus.calculate();
}

// Writes the same seventeen records that deserialize reads, so a part added to one list has to be
// added to the other.
void User::saveAll() const {
    m_userInfo.saveData();
    m_userCurrency.saveData();
    m_userOptionItem.saveData();
    m_userChest.saveData();
    m_userCrew.saveData();
    m_userBoat.saveData();
    m_userCarry.saveData();
    m_userMap.saveData();
    m_userQuest.saveData();
    m_userRod.saveData();
    m_userReel.saveData();
    m_userFishLine.saveData();
    m_userAquarium.saveData();
    m_userCatalog.saveData();
    m_userDailyReserve.saveData();
    m_userTutorial.saveData();
    m_userShopFreeGold.saveData();
}

}  // namespace tidewake
