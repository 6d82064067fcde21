/*
 * Drives the general keyed store directly, naming holder and record classes as template arguments.
 * Two local subclasses expose what the store keeps to itself: how often it initialises a holder
 * and how many it has. The first two tests mostly look at one store's memory, while the last
 * writes with one store and reads with another, so the record has to pass through the preferences.
 */
#include "game/data/save/DataSerializer.h"

#include <gtest/gtest.h>

#include "game/data/records/UserCurrencyData.h"
#include "game/data/records/UserRodData.h"
#include "game/data/records/UserStatusData.h"
#include "tests/game/data/save/SaveStoreTest.h"

namespace tidewake::samples {
namespace {

// A holder that counts its initialisations.
class CountingHolder : public DataSerializerData {
public:
    // Static because the store creates the holder itself; the count outlives a test and has to be
    // zeroed before use.
    static inline int initialized = 0;
    void initialize() override { ++initialized; }
};

// Exposes the holder map's size.
class InspectableSerializer : public DataSerializer {
public:
    std::size_t holderCount() const { return m_serializeDatas.size(); }
};

using DataSerializerTest = SaveStoreTest;

TEST_F(DataSerializerTest, GetDataGivesNoneForAMissingOrMismatchedRecord) {
    DataSerializer store;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((store.getData<UserCurrencyData, UserCurrencyData::Data>("Currency")), nullptr);

    UserCurrencyData::Data gold;
    gold.gold = 8;
    ASSERT_TRUE(store.setData<UserCurrencyData>("Currency", gold));
    EXPECT_EQ((store.getData<UserCurrencyData, UserCurrencyData::Data>("Currency")->gold), 8);
    // Another record type, or another holder type, under the same key.
    EXPECT_EQ((store.getData<UserCurrencyData, UserRodData::Data>("Currency")), nullptr);
    EXPECT_EQ((store.getData<UserRodData, UserCurrencyData::Data>("Currency")), nullptr);
    // The base holder class matches any holder.
    EXPECT_NE((store.getData<DataSerializerData, UserCurrencyData::Data>("Currency")), nullptr);
}

TEST_F(DataSerializerTest, HoldersAreCreatedOnceAndInitialised) {
    CountingHolder::initialized = 0;
    InspectableSerializer store;
    store.checkData<CountingHolder>("Status");
    // The second check finds the holder made under this key, so neither the count nor the map
    // grows.
    store.checkData<CountingHolder>("Status");
    EXPECT_EQ(CountingHolder::initialized, 1);
    EXPECT_EQ(store.holderCount(), 1u);
    // A holder without a record writes null.
    EXPECT_TRUE((store.writeData<CountingHolder, UserStatusData::Data>("Status")));
    EXPECT_EQ(storedJson("Status"), "null");

    store.Dispose();
    EXPECT_EQ(store.holderCount(), 0u);
}

TEST_F(DataSerializerTest, AnyKeyCanHoldAnyRecord) {
    UserStatusData::Data status;
    status.power = 3;
    status.baitHp = -1;
    ASSERT_TRUE(DataSerializer().setData<UserStatusData>("Status", status));
    // length was not set above and is still written, with its default 0.
    EXPECT_EQ(storedJson("Status"), R"({"power":3,"length":0,"baitHp":-1})");

    DataSerializer reader;
    reader.readData<UserStatusData, UserStatusData::Data>("Status");
    EXPECT_EQ((reader.getData<UserStatusData, UserStatusData::Data>("Status")->baitHp), -1);
}

}  // namespace
}  // namespace tidewake::samples
