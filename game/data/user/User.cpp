/*
 * Passes three whole-account operations on to the parts of the user's data: resetting, loading
 * from a store and saving. The same eight parts appear in all three methods, so a new saved part
 * needs a line in each. The status is the exception, being neither initialised nor saved here but
 * worked out again at the end of every load.
 */
#include "game/data/user/User.h"

#include "game/data/save/UserDataSerializer.h"

namespace tidewake {

void User::initialize() {
    m_userInfo.initialize();
    m_userCurrency.initialize();
    m_userOptionItem.initialize();
    m_userCrew.initialize();
    m_userBoat.initialize();
    m_userRod.initialize();
    m_userReel.initialize();
    m_userFishLine.initialize();
}

void User::deserialize(const UserDataSerializer& deserializer, bool isCloudData) {
    (void)isCloudData;
    const UserDataSerializer& store = deserializer;
    // The key and the two type arguments on each line must name the same part.
    m_userInfo.setData(store.getData<UserInfoData, UserInfoData::Data>(eUserDataKey::Info));
    m_userCurrency.setData(store.getData<UserCurrencyData, UserCurrencyData::Data>(eUserDataKey::Currency));
    m_userOptionItem.setData(
        store.getData<UserOptionItemData, UserOptionItemData::Data>(eUserDataKey::OptionItem));
    m_userCrew.setData(store.getData<UserCrewData, UserCrewData::Data>(eUserDataKey::Crew));
    m_userBoat.setData(store.getData<UserBoatData, UserBoatData::Data>(eUserDataKey::Boat));
    m_userRod.setData(store.getData<UserRodData, UserRodData::Data>(eUserDataKey::Rod));
    m_userReel.setData(store.getData<UserReelData, UserReelData::Data>(eUserDataKey::Reel));
    m_userFishLine.setData(store.getData<UserFishLineData, UserFishLineData::Data>(eUserDataKey::FishLine));
    // Comes last so that the calculation runs with all eight parts already loaded.
    m_userStatus.calculate();
}

void User::saveAll() const {
    m_userInfo.saveData();
    m_userCurrency.saveData();
    m_userOptionItem.saveData();
    m_userCrew.saveData();
    m_userBoat.saveData();
    m_userRod.saveData();
    m_userReel.saveData();
    m_userFishLine.saveData();
}

}  // namespace tidewake
