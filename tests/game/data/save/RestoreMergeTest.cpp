/*
 * Checks how the store's own crew, boat, map, aquarium and info records are merged with a loaded
 * set. fillStore provides the store's side and loadedRecord the other; the two overlap on purpose,
 * so the expected JSON shows which side a value came from. getCompareRestoreData does the merge on
 * typed records, and getRestoreData is compared against it as the same operation on JSON text. In
 * the merge, the store's choices stand and the loaded side adds entries or raises slot counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/save/UserDataSerializer.h"
#include "tests/game/data/save/SaveStoreTest.h"

namespace tidewake::samples {
namespace {

using RestoreMergeTest = SaveStoreTest;

// A store holding crew 1 and 2 (2 equipped), boat 1, map 1 (entered, current), aquarium 1 with 3
// slots and gold, and an info record with no-ads.
void fillStore(UserDataSerializer& store) {
    UserCrewData::Data crew;
    crew.m_equipId = 2;
    crew.crewDatas = {{1}, {2}};
    store.setData<UserCrewData>(eUserDataKey::Crew, crew);
    UserBoatData::Data boat;
    boat.equipId = 1;
    boat.boatDatas = {{1}};
    store.setData<UserBoatData>(eUserDataKey::Boat, boat);
    UserMapData::Data map;
    map.mapDatas = {{1, true}};
    map.curMapId = 1;
    store.setData<UserMapData>(eUserDataKey::Map, map);
    UserAquariumData::Data aquarium;
    UserAquariumData::AquariumData first;
    first.tableId = 1;
    first.slotCount = 3;
    first.safeGold = 50;
    first.fishDatas = {{9, "a", "b"}};
    // Aquarium 3 has more slots here than in loadedRecord, 4 against 2, so taking the loaded count
    // would lower it.
    UserAquariumData::AquariumData second;
    second.tableId = 3;
    second.slotCount = 4;
    aquarium.aquariumDatas = {first, second};
    store.setData<UserAquariumData>(eUserDataKey::Aquarium, aquarium);
    UserInfoData::Data info;
    info.isNoAds = true;
    info.caughtFishCount = 77;
    store.setData<UserInfoData>(eUserDataKey::Info, info);
}

// The loaded side of the merge. Crew 2, map 1 and aquariums 1 and 3 also exist in fillStore, while
// crew 3, boat 5, map 4 and aquarium 2 are new to it. A default RestoreData already has these
// records present, so they can be filled in place.
RestoreData loadedRecord() {
    RestoreData loaded;
    loaded.userCrewData->m_equipId = 3;
    // Crew 2 is already in the store and crew 3 comes twice; both must end up in the merge once.
    loaded.userCrewData->crewDatas = {{2}, {3}, {3}};
    loaded.userBoatData->boatDatas = {{5}};
    loaded.userMapData->mapDatas = {{1, false}, {4, true}};
    loaded.userMapData->curMapId = 4;
    UserAquariumData::AquariumData raised;
    raised.tableId = 1;
    raised.slotCount = 5;
    UserAquariumData::AquariumData lower;
    lower.tableId = 3;
    lower.slotCount = 2;
    UserAquariumData::AquariumData added;
    added.tableId = 2;
    added.slotCount = 2;
    // Gold that must not come along: the merge adds aquarium 2 with its slots but with a safeGold
    // of 0.
    added.safeGold = 999;
    loaded.userAquariumData->aquariumDatas = {raised, lower, added};
    loaded.userInfoData->isNoAds = true;
    loaded.userInfoData->caughtFishCount = 5;
    return loaded;
}

TEST_F(RestoreMergeTest, WithoutALoadedRecordTheStoresRecordsStandUnchanged) {
    UserDataSerializer store;
    fillStore(store);
    const RestoreData result = store.getCompareRestoreData(std::nullopt);
    EXPECT_EQ(engine::toJson(*result.userCrewData),
              R"({"m_equipId":2,"crewDatas":[{"tableId":1},{"tableId":2}]})");
    // The count comes from the store's info record, which stands as a whole here.
    EXPECT_EQ(result.userInfoData->caughtFishCount, 77);

    // Absent records stay absent.
    UserDataSerializer empty;
    // A store that has read and set nothing has no records to give, so the result has five nulls
    // instead of default records.
    EXPECT_EQ(engine::toJson(empty.getCompareRestoreData(std::nullopt)),
              R"({"userCrewData":null,"userBoatData":null,"userMapData":null,"userAquariumData":null,)"
              R"("userInfoData":null})");
}

TEST_F(RestoreMergeTest, BothSidesExtendTheStoresRecords) {
    UserDataSerializer store;
    fillStore(store);
    const RestoreData result = store.getCompareRestoreData(loadedRecord());
    // Store crew 1, 2 and loaded crew 2, 3, 3 give 1, 2, 3: the store's order first, then new ids
    // without duplicates. The equipped crew stays 2 although the loaded side says 3.
    EXPECT_EQ(engine::toJson(*result.userCrewData),
              R"({"m_equipId":2,"crewDatas":[{"tableId":1},{"tableId":2},{"tableId":3}]})");
    EXPECT_EQ(engine::toJson(*result.userBoatData),
              R"({"equipId":1,"boatDatas":[{"tableId":1},{"tableId":5}]})");
    // Map 1 stays entered although the loaded side says false. Map 4 is added as not entered,
    // although it was loaded as entered, and the current map remains 1.
    EXPECT_EQ(engine::toJson(*result.userMapData),
              R"({"mapDatas":[{"tableId":1,"isEntry":true},{"tableId":4,"isEntry":false}],"curMapId":1})");
    // Slot counts take the larger side: 5 of 3 and 5 for aquarium 1, 4 of 4 and 2 for aquarium 3.
    // Gold and fish of aquarium 1 remain the store's.
    EXPECT_EQ(
        engine::toJson(*result.userAquariumData),
        R"({"aquariumDatas":[{"tableId":1,"slotCount":5,"safeGold":50,"feedSchedulerTime":null,)"
        R"("fishDatas":[{"fishId":9,"fishEndStartSchedulerTime":"a","fishCollectFinalSchedulerTime":"b"}]},)"
        R"({"tableId":3,"slotCount":4,"safeGold":0,"feedSchedulerTime":null,"fishDatas":[]},)"
        R"({"tableId":2,"slotCount":2,"safeGold":0,"feedSchedulerTime":null,"fishDatas":[]}]})");
    EXPECT_TRUE(result.userInfoData->isNoAds);
    EXPECT_EQ(result.userInfoData->caughtFishCount, 77);
}

TEST_F(RestoreMergeTest, NoAdsSurvivesOnlyWhenBothSidesHaveIt) {
    struct Case {
        bool mine, loaded, result;
    };
    // The four combinations form a logical AND; a flag set on one side alone is lost in the merge.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.mine) + std::to_string(c.loaded));
        UserDataSerializer store;
        UserInfoData::Data info;
        info.isNoAds = c.mine;
        // Info is the single record this store has; the merge has to cope with the other four
        // being absent.
        store.setData<UserInfoData>(eUserDataKey::Info, info);
        RestoreData loaded;
        loaded.userInfoData->isNoAds = c.loaded;
        EXPECT_EQ(store.getCompareRestoreData(loaded).userInfoData->isNoAds, c.result);
    }
}

TEST_F(RestoreMergeTest, WhenEitherSideLacksARecordTheLoadedOneIsTaken) {
    UserDataSerializer store;
    fillStore(store);
    // Passing nullptr leaves the Boat key without a record, which makes the store the lacking side
    // for boats.
    store.setData<UserBoatData, UserBoatData::Data>(eUserDataKey::Boat, nullptr);
    RestoreData loaded = loadedRecord();
    // Here the loaded side lacks the records. The store's crew and info are dropped as well,
    // unlike the case with no loaded set at all, where the store's records stand.
    loaded.userCrewData.reset();
    loaded.userInfoData.reset();
    const RestoreData result = store.getCompareRestoreData(loaded);
    EXPECT_FALSE(result.userCrewData.has_value());
    EXPECT_FALSE(result.userInfoData.has_value());
    // The loaded boat record is taken whole, so equipId is its default 0 and the store's boat 1 is
    // gone.
    EXPECT_EQ(engine::toJson(*result.userBoatData), R"({"equipId":0,"boatDatas":[{"tableId":5}]})");
}

TEST_F(RestoreMergeTest, RestoreTextGivesTheMergeAsJson) {
    UserDataSerializer store;
    fillStore(store);
    EXPECT_EQ(store.getRestoreData(""), std::nullopt);
    EXPECT_EQ(store.getRestoreData("{broken"), std::nullopt);
    EXPECT_TRUE(logged(engine::LogType::Error, "Failed getRestoreData()"));
    // The text null is valid JSON and counts as having no loaded set, so it yields the store's own
    // records, while empty or broken text yields no result.
    EXPECT_EQ(store.getRestoreData("null"), engine::toJson(store.getCompareRestoreData(std::nullopt)));
    EXPECT_EQ(store.getRestoreData(engine::toJson(loadedRecord())),
              engine::toJson(store.getCompareRestoreData(loadedRecord())));
}

}  // namespace
}  // namespace tidewake::samples
