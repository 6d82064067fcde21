/*
 * Builds player states in memory and writes one through a store, so that callers can compare what
 * comes back with what went in. limitState fills a CloudData, takes its aquariums from
 * sampleAquarium and then overwrites a few of their fields; saveState hands the members to setData
 * one by one. Values derive from loop indexes and the given date, so equal arguments give equal
 * states as long as the culture is the same: dates become text while the state is built.
 */
#pragma once
// Sample player states for the save store's tests and benchmark: one with every record at its
// limits, and an aquarium record of a given size.

#include <cstdint>
#include <limits>

#include "engine/text/DateTime.h"
#include "game/data/save/CloudData.h"
#include "game/data/save/DateText.h"
#include "game/data/save/UserDataSerializer.h"

namespace tidewake::samples {

// An aquarium record: `aquariums` aquariums of `fishPerAquarium` fish each, all with dates.
inline UserAquariumData::Data sampleAquarium(int aquariums, int fishPerAquarium,
                                             const engine::DateTime& when) {
    UserAquariumData::Data record;
    for (int a = 1; a <= aquariums; ++a) {
        UserAquariumData::AquariumData aquarium;
        aquarium.tableId = a;
        aquarium.slotCount = fishPerAquarium;
        // The LL suffix makes this a 64-bit product; aquarium 3 already gets 3,000,000,021, which
        // is past the 32-bit range.
        aquarium.safeGold = 1'000'000'007LL * a;
        aquarium.feedSchedulerTime = DateText::toText(when);
        for (int f = 1; f <= fishPerAquarium; ++f) {
            UserAquariumData::AquariumFishData fish;
            // Fish 5 of aquarium 2 becomes 205. Ids stay distinct across aquariums up to 100 fish
            // each.
            fish.fishId = 100 * a + f;
            fish.fishEndStartSchedulerTime = DateText::toText(when.addSeconds(f));
            // Twice the offset of the first date, so the two texts of a fish differ and a swap
            // would show: fish 5 has +5 and +10 seconds.
            fish.fishCollectFinalSchedulerTime = DateText::toText(when.addSeconds(2 * f));
            aquarium.fishDatas.push_back(fish);
        }
        record.aquariumDatas.push_back(aquarium);
    }
    return record;
}

// Every record with values at their limits: extreme 64-bit counts, empty and full lists, dates,
// null and empty texts, every boolean away from its default.
inline CloudData limitState(const engine::DateTime& when) {
    constexpr int32_t intMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t intMin = std::numeric_limits<int32_t>::min();
    // The records of a default CloudData are present, which is what allows the member access below
    // without creating them first.
    CloudData s;
    s.userInfoData->isActiveBgm = false;
    s.userInfoData->isActiveSE = false;
    s.userInfoData->isAskReview = true;
    s.userInfoData->isNoAds = true;
    s.userInfoData->caughtFishCount = std::numeric_limits<int64_t>::max();
    s.userInfoData->isShowCartoon = true;
    s.userCurrencyData->gold = std::numeric_limits<int64_t>::max();
    for (int32_t id = 1; id <= 40; ++id) {
        // The remainders give the two flags all four combinations: 1 has neither, 2 the first, 3
        // the second and 6 both. Item 40 carries the largest 32-bit value.
        s.userOptionItemData->items.push_back({id, id == 40 ? intMax : id, id % 2 == 0, id % 3 == 0});
    }
    s.userChestData->chestDatas = {{1, 7, intMax, false}, {2, intMin, 0, true}};
    s.userCrewData->m_equipId = 3;
    s.userCrewData->crewDatas = {{1}, {2}, {3}};
    s.userBoatData->equipId = intMax;
    s.userBoatData->boatDatas = {{1}, {intMax}};
    s.userCarryData->carryDatas = {};  // an empty hold
    // One quest has an empty list and one a filled list, under different slots.
    s.userQuestData->quests = {{11, eQuestSlot::Normal, {}}, {12, eQuestSlot::Hard, {5, 6, 7}}};
    s.userRodData->tableId = intMax;
    s.userReelData->tableId = intMin;
    s.userFishLineData->tableId = 0;
    s.userAquariumData = sampleAquarium(2, 5, when);
    // Overwrites the computed gold, so both ends of the 64-bit range occur in the state; the upper
    // one is in the info and currency records.
    s.userAquariumData->aquariumDatas[0].safeGold = std::numeric_limits<int64_t>::min();
    s.userAquariumData->aquariumDatas[1].feedSchedulerTime.reset();                    // null
    // An empty text and an absent one must stay distinct through saving, so the first fish of the
    // second aquarium has one of each.
    s.userAquariumData->aquariumDatas[1].fishDatas[0].fishEndStartSchedulerTime = "";  // empty
    s.userAquariumData->aquariumDatas[1].fishDatas[0].fishCollectFinalSchedulerTime.reset();
    for (int32_t id = 1; id <= 300; ++id) s.userCatalogData->fishIds.push_back(id);
    s.userMapData->mapDatas = {{1, true}, {2, false}, {3, true}};
    s.userMapData->curMapId = 3;
    s.userDailyReserveData->curTableId = -1;
    // The text carries whole seconds, so this date reads back as 9999-12-31 23:59:59.
    s.userDailyReserveData->reserveEndTime = DateText::toText(engine::DateTime::maxValue());
    s.userDailyReserveData->isGetReward = true;
    s.userTutorialData->tutorialDatas = {{1, true}, {2, false}};
    s.userShopFreeGold->startTime.reset();  // no cool-down
    return s;
}

// Writes every record of the state through the store, one setData per key in key order.
inline void saveState(UserDataSerializer& store, const CloudData& s) {
    // Each member is dereferenced without a check, so a state with a member reset must not be
    // passed in. Each setData also commits, which makes 17 commits for one call; tests count on
    // both that number and the order of the keys.
    store.setData<UserInfoData>(eUserDataKey::Info, *s.userInfoData);
    store.setData<UserCurrencyData>(eUserDataKey::Currency, *s.userCurrencyData);
    store.setData<UserOptionItemData>(eUserDataKey::OptionItem, *s.userOptionItemData);
    store.setData<UserChestData>(eUserDataKey::Chest, *s.userChestData);
    store.setData<UserCrewData>(eUserDataKey::Crew, *s.userCrewData);
    store.setData<UserBoatData>(eUserDataKey::Boat, *s.userBoatData);
    store.setData<UserCarryData>(eUserDataKey::Carry, *s.userCarryData);
    store.setData<UserQuestData>(eUserDataKey::Quest, *s.userQuestData);
    store.setData<UserRodData>(eUserDataKey::Rod, *s.userRodData);
    store.setData<UserReelData>(eUserDataKey::Reel, *s.userReelData);
    store.setData<UserFishLineData>(eUserDataKey::FishLine, *s.userFishLineData);
    store.setData<UserAquariumData>(eUserDataKey::Aquarium, *s.userAquariumData);
    store.setData<UserCatalogData>(eUserDataKey::Catalog, *s.userCatalogData);
    store.setData<UserMapData>(eUserDataKey::Map, *s.userMapData);
    store.setData<UserDailyReserveData>(eUserDataKey::DailyReserve, *s.userDailyReserveData);
    store.setData<UserTutorialData>(eUserDataKey::Tutorial, *s.userTutorialData);
    store.setData<UserShopFreeGoldData>(eUserDataKey::ShopFreeGold, *s.userShopFreeGold);
}

}  // namespace tidewake::samples
