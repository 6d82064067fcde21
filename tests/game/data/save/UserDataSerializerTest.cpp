/*
 * Drives UserDataSerializer against an in-memory preference store and checks what it leaves there:
 * the enciphered JSON of the records, the order of the writes, the number of commits and the
 * logged errors. Round trips save through one serializer and read through a second, fresh one, so
 * a record held only in memory cannot pass for a stored one. Preferences, cipher settings, culture
 * and log are shared state outside the serializer, which the fixture sets up and resets around
 * each test. Plants commit their entry and clear the write log, so keys listed afterwards come
 * from the calls being tested.
 */
#include "game/data/save/UserDataSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/data/save/DateText.h"
#include "tests/game/data/save/SampleRecords.h"
#include "tests/game/data/save/SaveStoreTest.h"

namespace tidewake::samples {
namespace {

using engine::LogType;

// Copied into a vector, the type writtenKeys() returns, so one comparison checks that each key was
// written, once, and in this order.
std::vector<std::string> allKeyNames() { return {kUserDataKeyNames.begin(), kUserDataKeyNames.end()}; }

// The cloud text when no record is held: all seventeen members are present as null, none is left
// out. It is compared as text, so member order counts.
const std::string kAllNull =
    R"({"userInfoData":null,"userCurrencyData":null,"userOptionItemData":null,"userChestData":null,)"
    R"("userCrewData":null,"userBoatData":null,"userCarryData":null,"userQuestData":null,"userRodData":null,)"
    R"("userReelData":null,"userFishLineData":null,"userAquariumData":null,"userCatalogData":null,)"
    R"("userMapData":null,"userDailyReserveData":null,"userTutorialData":null,"userShopFreeGold":null})";

// The JSON of one key's record as a store holds it ("null" when it holds none).
std::string heldJson(const UserDataSerializer& store, std::string_view cloudMember) {
    // Goes through the cloud text, which needs no record type, so one table of cases can look at
    // records of different types. The name to pass is the cloud member, such as userCurrencyData,
    // not the preference key Currency.
    return engine::Json::parse(store.serializeCloudData())[std::string(cloudMember)].dump();
}

using UserDataSerializerTest = SaveStoreTest;

// The expected texts are spelled out by hand instead of taken from the serializer, so a renamed,
// moved or re-defaulted member fails here. Saves already on a player's device depend on these
// names.
TEST_F(UserDataSerializerTest, RecordsAreStoredAsCompactJsonInDeclarationOrder) {
    struct Case {
        std::string key;
        // setData is a template on the record type, so each case wraps its own call. The lambdas
        // take auto&, which makes s a dependent type and the word template necessary in the call.
        std::function<void(UserDataSerializer&)> save;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"Info", [](auto& s) { s.template setData<UserInfoData>(eUserDataKey::Info, UserInfoData::Data{}); },
         R"({"isActiveBgm":true,"isActiveSE":true,"isAskReview":false,"isNoAds":false,)"
         R"("caughtFishCount":0,"isShowCartoon":false})"},
        {"Currency",
         [](auto& s) {
             UserCurrencyData::Data r;
             // The largest 64-bit value has more digits than a double can hold; a writer that went
             // through floating point would end in 808 instead of 807.
             r.gold = std::numeric_limits<int64_t>::max();
             s.template setData<UserCurrencyData>(eUserDataKey::Currency, r);
         },
         R"({"gold":9223372036854775807})"},
        {"Crew",
         [](auto& s) {
             UserCrewData::Data r;
             r.m_equipId = 2;
             r.crewDatas = {{1}, {2}};
             s.template setData<UserCrewData>(eUserDataKey::Crew, r);
         },
         R"({"m_equipId":2,"crewDatas":[{"tableId":1},{"tableId":2}]})"},
        {"Quest",
         [](auto& s) {
             UserQuestData::Data r;
             // An enum is stored as its number, Hard as 1, so renumbering the enumerators would
             // change what saved quests mean.
             r.quests = {{12, eQuestSlot::Hard, {5, 6}}};
             s.template setData<UserQuestData>(eUserDataKey::Quest, r);
         },
         R"({"quests":[{"tableId":12,"questSlot":1,"completeFishIds":[5,6]}]})"},
        {"Aquarium",
         [](auto& s) {
             UserAquariumData::Data r;
             UserAquariumData::AquariumData a;
             a.tableId = 1;
             a.slotCount = 3;
             a.safeGold = std::numeric_limits<int64_t>::min();
             // Dates are stored as text in the current culture's form, here month first: 1 June
             // gives 06/01/2024.
             a.feedSchedulerTime = DateText::toText(engine::DateTime(2024, 6, 1, 12, 0, 0));
             // An empty text and an absent one are different values and must stay so: the first is
             // stored as "", the second as null.
             a.fishDatas = {{7, "", std::nullopt}};
             r.aquariumDatas = {a};
             s.template setData<UserAquariumData>(eUserDataKey::Aquarium, r);
         },
         R"({"aquariumDatas":[{"tableId":1,"slotCount":3,"safeGold":-9223372036854775808,)"
         R"("feedSchedulerTime":"06/01/2024 12:00:00","fishDatas":[{"fishId":7,)"
         R"("fishEndStartSchedulerTime":"","fishCollectFinalSchedulerTime":null}]}]})"},
        {"Map",
         [](auto& s) {
             UserMapData::Data r;
             r.mapDatas = {{1, true}};
             r.curMapId = 1;
             s.template setData<UserMapData>(eUserDataKey::Map, r);
         },
         R"({"mapDatas":[{"tableId":1,"isEntry":true}],"curMapId":1})"},
        {"DailyReserve",
         [](auto& s) {
             s.template setData<UserDailyReserveData>(eUserDataKey::DailyReserve,
                                                      UserDailyReserveData::Data{});
         },
         R"({"curTableId":0,"reserveEndTime":null,"isGetReward":false})"},
        {"Tutorial",
         [](auto& s) {
             s.template setData<UserTutorialData>(eUserDataKey::Tutorial, UserTutorialData::Data{});
         },
         R"({"isDoneReelTutorial":false,"tutorialDatas":[]})"},
        {"ShopFreeGold",
         [](auto& s) {
             // nullptr does not tell which record type is meant, so the second template argument
             // is written out. Saving no record still makes an entry, holding the JSON word null.
             s.template setData<UserShopFreeGoldData, UserShopFreeGoldData::Data>(eUserDataKey::ShopFreeGold,
                                                                                  nullptr);
         },
         "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case has a serializer of its own, and the check reads the store, not the
        // serializer.
        UserDataSerializer store;
        c.save(store);
        EXPECT_EQ(storedJson(c.key), c.json);
    }
}

// Saves one part at a time, then compares the state read back with the state saved, first as text
// and then value by value at the extremes.
TEST_F(UserDataSerializerTest, AllSeventeenRecordsRoundTripAtTheirLimits) {
    const CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    UserDataSerializer writer;
    saveState(writer, state);
    EXPECT_EQ(writtenKeys(), allKeyNames());
    // Each setData commits by itself, so seventeen parts make seventeen commits; writeAllData
    // needs only one.
    EXPECT_EQ(prefs().saveCount(), 17);

    UserDataSerializer reader;
    reader.readAllData();
    EXPECT_EQ(reader.serializeCloudData(), engine::toJson(state));

    // Both sides of the text comparison come from JSON writing, so a value spoiled there could
    // spoil both alike. The typed reads below check the numbers and dates themselves.
    const auto gold = reader.getData<UserCurrencyData, UserCurrencyData::Data>(eUserDataKey::Currency);
    // A fatal check, because the next line dereferences the record.
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->gold, std::numeric_limits<int64_t>::max());
    const auto aquarium = reader.getData<UserAquariumData, UserAquariumData::Data>(eUserDataKey::Aquarium);
    ASSERT_NE(aquarium, nullptr);
    EXPECT_EQ(aquarium->aquariumDatas[0].safeGold, std::numeric_limits<int64_t>::min());
    // The fifth fish ends ten seconds after the moment handed to limitState, so the seconds must
    // survive the text form too.
    EXPECT_EQ(DateText::parse(aquarium->aquariumDatas[0].fishDatas[4].fishCollectFinalSchedulerTime),
              engine::DateTime(2024, 6, 1, 12, 0, 10));
    // The absent date comes back absent and, below, the empty one comes back empty; neither turns
    // into the other.
    EXPECT_FALSE(aquarium->aquariumDatas[1].feedSchedulerTime.has_value());
    EXPECT_EQ(aquarium->aquariumDatas[1].fishDatas[0].fishEndStartSchedulerTime,
              std::optional<std::string>(""));
    const auto reserve =
        reader.getData<UserDailyReserveData, UserDailyReserveData::Data>(eUserDataKey::DailyReserve);
    ASSERT_NE(reserve, nullptr);
    // The last second of the year 9999 has to parse without running over the end of the date
    // range.
    EXPECT_EQ(DateText::parse(reserve->reserveEndTime), engine::DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_TRUE(log().of(LogType::Error).empty());
}

TEST_F(UserDataSerializerTest, DatesRoundTripInTheCurrentCulture) {
    // Saving and parsing both use the current culture, so it stays the same from here to the end
    // of the test.
    engine::Culture::setCurrent(*engine::Culture::find("de-DE"));
    UserShopFreeGoldData::Data record;
    // Day 31 cannot be read as a month, so swapped fields would fail. Hour 23 and the single
    // digits 5 and 9 check the 24-hour form and the padding: 23:05:09.
    record.startTime = DateText::toText(engine::DateTime(2024, 12, 31, 23, 5, 9));
    UserDataSerializer().setData<UserShopFreeGoldData>(eUserDataKey::ShopFreeGold, record);
    EXPECT_EQ(storedJson("ShopFreeGold"), R"({"startTime":"31.12.2024 23:05:09"})");

    UserDataSerializer reader;
    reader.readAllData();
    const auto read =
        reader.getData<UserShopFreeGoldData, UserShopFreeGoldData::Data>(eUserDataKey::ShopFreeGold);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(DateText::parse(read->startTime), engine::DateTime(2024, 12, 31, 23, 5, 9));
}

// Compares the enciphered entries themselves, so both the JSON and the enciphering must be
// repeatable for the same record and cipher pair.
TEST_F(UserDataSerializerTest, TheSameStateAlwaysGivesTheSameStoredText) {
    const CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    UserDataSerializer first;
    saveState(first, state);
    const auto firstTexts = prefs().committed();
    UserDataSerializer second;
    saveState(second, state);
    EXPECT_EQ(prefs().committed(), firstTexts);

    // A load writes every entry back unchanged.
    UserDataSerializer().readAllData();
    EXPECT_EQ(prefs().committed(), firstTexts);

    UserCurrencyData::Data other = *state.userCurrencyData;
    // Takes one away instead of adding it: the gold of limitState is already the largest 64-bit
    // value and adding would overflow.
    other.gold -= 1;
    UserDataSerializer().setData<UserCurrencyData>(eUserDataKey::Currency, other);
    // Shows that the equalities above mean something: a record differing by one gold gives a
    // different stored text. Committed values can be of several types, hence the std::get.
    EXPECT_NE(engine::Preferences::getString("Currency"), std::get<std::string>(firstTexts.at("Currency")));
}

// A load writes back only entries it finds, so an empty store must stay untouched, with no write
// and no commit.
TEST_F(UserDataSerializerTest, FirstStartFindsNothingAndWritesNothing) {
    EXPECT_TRUE(UserDataSerializer::isDataEmpty());
    UserDataSerializer store;
    store.readAllData();
    EXPECT_TRUE(prefs().writeLog().empty());
    EXPECT_EQ(prefs().saveCount(), 0);
    EXPECT_EQ(store.serializeCloudData(), kAllNull);

    // Emptiness goes by whether an entry exists, not by whether it holds a record: a stored null
    // already counts as data.
    plantJson("ShopFreeGold", "null");
    EXPECT_FALSE(UserDataSerializer::isDataEmpty());
}

TEST_F(UserDataSerializerTest, SecondStartWritesEveryEntryBackInKeyOrderInTheCurrentShape) {
    UserDataSerializer writer;
    saveState(writer, limitState(engine::DateTime(2024, 6, 1, 12, 0, 0)));
    // An older build's records: a member missing, another unknown.
    plantJson("Info", R"({"isActiveBgm":false,"retired":1})");
    // This plant also clears the write log, so the key list checked below holds the load's writes
    // and none of saveState's.
    plantJson("Rod", "{}");

    UserDataSerializer reader;
    reader.readAllData();
    EXPECT_EQ(writtenKeys(), allKeyNames());
    // isActiveBgm keeps its stored false, the members that were missing take their defaults, such
    // as isActiveSE true, and the unknown member is gone from the entry.
    EXPECT_EQ(storedJson("Info"),
              R"({"isActiveBgm":false,"isActiveSE":true,"isAskReview":false,"isNoAds":false,)"
              R"("caughtFishCount":0,"isShowCartoon":false})");
    EXPECT_EQ(storedJson("Rod"), R"({"tableId":0})");
}

// How each kind of stored entry reads, and what happens to the entry.
TEST_F(UserDataSerializerTest, StoredEntriesReadLeniently) {
    struct Case {
        const char* name;
        std::string key;
        std::string stored;  // JSON to encipher, or the raw entry when raw
        bool raw;
        std::string held;  // the record read, as JSON; "null" for none
        bool corrupt;      // logged at error level and left as it is
        // The name heldJson looks up, which differs from the preference key.
        const char* cloudMember;
    };
    // Missing, unknown, reordered and null members are tolerated, but one value of the wrong type
    // or range rejects the whole record. 4294967296 is 2 to the power 32: cut down to 32 bits it
    // would become 0 and pass for a default rod, so it must be refused.
    const std::vector<Case> cases = {
        {"missing member", "Info", R"({"isNoAds":true})", false,
         R"({"isActiveBgm":true,"isActiveSE":true,"isAskReview":false,"isNoAds":true,)"
         R"("caughtFishCount":0,"isShowCartoon":false})",
         false, "userInfoData"},
        {"extra member", "Currency", R"({"gold":5,"gem":9,"nested":{"a":[1]}})", false, R"({"gold":5})",
         false, "userCurrencyData"},
        {"members in another order", "Map", R"({"curMapId":2,"mapDatas":[{"isEntry":true,"tableId":2}]})",
         false, R"({"mapDatas":[{"tableId":2,"isEntry":true}],"curMapId":2})", false, "userMapData"},
        {"null list", "Carry", R"({"carryDatas":null})", false, R"({"carryDatas":[]})", false,
         "userCarryData"},
        {"null text", "ShopFreeGold", R"({"startTime":null})", false, R"({"startTime":null})", false,
         "userShopFreeGold"},
        {"the text null", "Currency", "null", false, "null", false, "userCurrencyData"},
        {"wrong type", "Currency", R"({"gold":"5"})", false, "null", true, "userCurrencyData"},
        {"wrong type in a list", "Carry", R"({"carryDatas":[1,true]})", false, "null", true, "userCarryData"},
        {"out of range", "Rod", R"({"tableId":4294967296})", false, "null", true, "userRodData"},
        {"fraction for an integer", "Currency", R"({"gold":1.5})", false, "null", true, "userCurrencyData"},
        {"not an object", "Currency", "[1,2]", false, "null", true, "userCurrencyData"},
        {"bad JSON", "Currency", R"({"gold":)", false, "null", true, "userCurrencyData"},
        {"bad cipher text", "Currency", "definitely not a cipher text", true, "null", true,
         "userCurrencyData"},
        {"empty entry", "Currency", "", true, "null", true, "userCurrencyData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share the key Currency, so each starts with a fresh store and an empty
        // log; otherwise an earlier error or entry could decide the result.
        engine::Preferences::useMemory();
        log().clear();
        if (c.raw) {
            plantRaw(c.key, c.stored);
        } else {
            plantJson(c.key, c.stored);
        }
        // Kept as stored, still enciphered, so the corrupt cases can show that the entry was not
        // rewritten even with equal content.
        const std::string before = engine::Preferences::getString(c.key);

        UserDataSerializer store;
        store.readAllData();
        EXPECT_EQ(heldJson(store, c.cloudMember), c.held);
        if (c.corrupt) {
            EXPECT_TRUE(logged(LogType::Error, "Failed readData(), " + c.key));
            // A damaged entry is not replaced by a default record, which would destroy the only
            // copy of the player's data.
            EXPECT_TRUE(writtenKeys().empty());
            EXPECT_EQ(engine::Preferences::getString(c.key), before);
        } else {
            EXPECT_TRUE(log().of(LogType::Error).empty());
            // Only the planted key is written back; keys without an entry do not get one.
            EXPECT_EQ(writtenKeys(), std::vector<std::string>{c.key});
            // After the load the entry and the record agree, so a second load would read the same
            // record from the tidied text.
            EXPECT_EQ(storedJson(c.key), c.held);
        }
    }
}

TEST_F(UserDataSerializerTest, AnEntryHoldingANumberIsCorruptAndKept) {
    // Preferences are typed, and this entry is no text at all. It must be reported like a damaged
    // text and keep both its value and its type.
    engine::Preferences::setInt("Currency", 7);
    UserDataSerializer store;
    store.readAllData();
    EXPECT_EQ(heldJson(store, "userCurrencyData"), "null");
    EXPECT_TRUE(logged(LogType::Error, "Failed readData(), Currency does not decipher"));
    EXPECT_EQ(engine::Preferences::getInt("Currency"), 7);
}

// What a caller keeps before the load: exactly the entries readAllData leaves unread, as stored.
TEST_F(UserDataSerializerTest, DamagedEntriesAreFoundAsStoredWithoutWriting) {
    plantJson("Info", R"({"isNoAds":true})");
    plantJson("Boat", R"({"equipId":"two"})");
    plantRaw("Currency", "garbled");
    plantJson("Quest", "null");
    engine::Preferences::setInt("Rod", 7);
    // setInt bypasses the plant helpers, so the commit and the clearing of the write log are done
    // by hand.
    engine::Preferences::save();
    prefs().clearWriteLog();

    const std::vector<DataSerializer::DamagedEntry> damaged = UserDataSerializer::findDamagedEntries();
    EXPECT_TRUE(writtenKeys().empty());
    // Five entries were planted but only three are damaged: a record with missing members and a
    // stored null both count as readable.
    ASSERT_EQ(damaged.size(), 3u);
    // The list does not follow the order of planting, in which Boat came before Currency.
    EXPECT_EQ(damaged[0].key, "Currency");
    EXPECT_EQ(damaged[0].storedText, "garbled");
    EXPECT_EQ(damaged[0].reason, "does not decipher");
    EXPECT_EQ(damaged[1].key, "Boat");
    // This entry deciphers but does not parse, yet the text reported is still the enciphered one,
    // so putting it back restores the entry exactly.
    EXPECT_EQ(damaged[1].storedText, engine::Preferences::getString("Boat"));
    EXPECT_TRUE(damaged[1].reason.starts_with("is not a readable record")) << damaged[1].reason;
    EXPECT_EQ(damaged[2].key, "Rod");
    // An entry that is not text is reported as its value written out.
    EXPECT_EQ(damaged[2].storedText, "7");

    UserDataSerializer store;
    store.readAllData();
    // The search and the load must agree on what is damaged. The space after the key stops it from
    // matching the start of a longer key name.
    for (const auto& entry : damaged) EXPECT_TRUE(logged(LogType::Error, "Failed readData(), " + entry.key + " "));
    // The two readable entries are the ones the load writes back, so no planted entry is both
    // reported and rewritten.
    EXPECT_EQ(writtenKeys(), (std::vector<std::string>{"Info", "Quest"}));
}

TEST_F(UserDataSerializerTest, ABadCipherPairNeverOverwritesARecord) {
    UserCurrencyData::Data record;
    record.gold = 1234;
    ASSERT_TRUE(UserDataSerializer().setData<UserCurrencyData>(eUserDataKey::Currency, record));
    const std::string good = engine::Preferences::getString("Currency");

    // Each pair is key first, then IV, as setCrypto takes them; Encode and Decode take the IV
    // first. The list is built before the loop body runs, so the later pairs still hold the valid
    // halves although setCrypto has replaced them by then.
    for (const auto& [key, iv] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"not base64!", GameConstants::AESIv()}, {GameConstants::AESKey(), "c2hvcnQ="}}) {
        SCOPED_TRACE(key + " / " + iv);
        GameConstants::setCrypto(key, iv);
        log().clear();
        prefs().clearWriteLog();
        // Differs from the stored 1234, so a write that slipped through would change the entry.
        record.gold = 99;
        EXPECT_FALSE(UserDataSerializer().setData<UserCurrencyData>(eUserDataKey::Currency, record));
        // Enciphering fails by giving an empty text. Storing that would wipe the record, so the
        // save must stop before it touches the entry.
        EXPECT_EQ(engine::Preferences::getString("Currency"), good);
        EXPECT_TRUE(writtenKeys().empty());
        EXPECT_TRUE(logged(LogType::Error, "Failed writeData(), Currency enciphers to an empty text"));
        EXPECT_FALSE(logged(LogType::Normal, "Save"));

        // Nor does a load under that pair destroy it.
        UserDataSerializer().readAllData();
        // A load normally writes entries back; one that does not decipher is skipped, so the
        // record is still there once the right pair returns.
        EXPECT_EQ(engine::Preferences::getString("Currency"), good);
        EXPECT_TRUE(logged(LogType::Error, "Failed readData(), Currency does not decipher"));
    }
}

TEST_F(UserDataSerializerTest, AMissingCipherSettingsFileRefusesToSave) {
    // With no settings file there is no cipher pair, so the text enciphers to nothing and the save
    // is refused. The two log lines below show both steps, and no Rod entry appears.
    GameConstants::setResourceRoot(TIDEWAKE_SOURCE_DIR "/no/such/folder");
    EXPECT_FALSE(UserDataSerializer().setData<UserRodData>(eUserDataKey::Rod, UserRodData::Data{}));
    EXPECT_FALSE(engine::Preferences::hasKey("Rod"));
    EXPECT_TRUE(logged(LogType::Error, "Failed readCryptoSettings()"));
    EXPECT_TRUE(logged(LogType::Error, "Failed writeData(), Rod enciphers to an empty text"));
}

TEST_F(UserDataSerializerTest, AFailedCommitIsReportedAndASuccessfulOneLogsSave) {
    // Only the next commit fails, so the same record saved again further down goes through.
    prefs().failNextSave();
    UserCurrencyData::Data record;
    record.gold = 10;
    EXPECT_FALSE(UserDataSerializer().setData<UserCurrencyData>(eUserDataKey::Currency, record));
    EXPECT_TRUE(logged(LogType::Error, "Failed writeData(), Currency is not committed"));
    EXPECT_FALSE(logged(LogType::Normal, "Save"));

    log().clear();
    EXPECT_TRUE(UserDataSerializer().setData<UserCurrencyData>(eUserDataKey::Currency, record));
    EXPECT_TRUE(logged(LogType::Normal, "Save"));
    // Looks at the committed entries, since a key that was merely set would not prove that the
    // commit happened.
    EXPECT_TRUE(prefs().committed().contains("Currency"));
}

TEST_F(UserDataSerializerTest, CloudBlobCarriesTheWholeState) {
    const CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    UserDataSerializer source;
    saveState(source, state);
    // The blob is the enciphered text as bytes, made with the same cipher pair as the entries,
    // which is why Decode can read it back below.
    const Zelkor::Bytes blob = source.getParseCloudDataToByte();
    const std::string blobText(blob.begin(), blob.end());
    EXPECT_EQ(Zelkor::AES::Decode(blobText, GameConstants::AESIv(), GameConstants::AESKey()),
              source.getParseCloudDataToString());
    EXPECT_EQ(source.getParseCloudDataToString(), engine::toJson(state));

    // A fresh store, so everything read afterwards can only have come from the blob.
    engine::Preferences::useMemory();
    ASSERT_TRUE(UserDataSerializer().setParseCloudData(blob));
    EXPECT_EQ(writtenKeys(), allKeyNames());

    UserDataSerializer reader;
    reader.readAllData();
    EXPECT_EQ(reader.serializeCloudData(), engine::toJson(state));
}

TEST_F(UserDataSerializerTest, CloudMembersGivenAsNullAreStoredAsNullAndReadAsAbsent) {
    CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    state.userMapData.reset();
    // The string_view form takes plain JSON, while the byte form takes the enciphered blob; the
    // cast picks between them.
    ASSERT_TRUE(UserDataSerializer().setParseCloudData(std::string_view(engine::toJson(state))));
    EXPECT_EQ(storedJson("Map"), "null");

    UserDataSerializer reader;
    reader.readAllData();
    EXPECT_EQ(heldJson(reader, "userMapData"), "null");
    EXPECT_NE(heldJson(reader, "userCurrencyData"), "null");
    // A null member is a valid way to say there is no record, so it must not be logged as damage.
    EXPECT_TRUE(log().of(LogType::Error).empty());
}

TEST_F(UserDataSerializerTest, ACloudBlobMissingAMemberWritesAnEmptyRecordForIt) {
    // Unlike a member given as null, one that is left out becomes a default record, so Rod is
    // stored as tableId 0 and not as null.
    ASSERT_TRUE(
        UserDataSerializer().setParseCloudData(std::string_view(R"({"userCurrencyData":{"gold":3}})")));
    // All keys are written, including those the blob does not name, so applying a partial blob
    // replaces the other records too.
    EXPECT_EQ(writtenKeys().size(), 17u);
    EXPECT_EQ(storedJson("Currency"), R"({"gold":3})");
    EXPECT_EQ(storedJson("Rod"), R"({"tableId":0})");
}

TEST_F(UserDataSerializerTest, AnUnreadableCloudBlobWritesNothing) {
    // Enciphers the faulty JSON properly, so those cases get past deciphering and fail in the
    // later steps.
    const auto encipher = [](std::string_view json) {
        const std::string text = Zelkor::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
        return Zelkor::Bytes(text.begin(), text.end());
    };
    const std::string garbage = "garbage";
    const std::vector<std::pair<const char*, Zelkor::Bytes>> blobs = {
        {"not a cipher text", Zelkor::Bytes(garbage.begin(), garbage.end())},
        {"empty", Zelkor::Bytes{}},
        {"bad JSON", encipher(R"({"userInfoData":)")},
        {"wrong type", encipher(R"({"userCurrencyData":{"gold":"x"}})")},
        {"the text null", encipher("null")},
    };
    for (const auto& [name, blob] : blobs) {
        SCOPED_TRACE(name);
        log().clear();
        // The whole blob must be readable before the first entry is written; otherwise a bad
        // member could leave a mixture of old and new records.
        EXPECT_FALSE(UserDataSerializer().setParseCloudData(blob));
        EXPECT_TRUE(writtenKeys().empty());
        EXPECT_FALSE(log().of(LogType::Error).empty());
    }
}

TEST_F(UserDataSerializerTest, ARestoreRecordWritesItsFiveEntriesInOrder) {
    RestoreData restore;
    // A new RestoreData already holds its crew and info records, so they can be filled in
    // directly; the map is dropped on purpose to cover null.
    restore.userCrewData->m_equipId = 4;
    restore.userCrewData->crewDatas = {{4}};
    restore.userInfoData->isNoAds = true;
    restore.userAquariumData = sampleAquarium(1, 2, engine::DateTime(2024, 6, 1, 12, 0, 0));
    restore.userMapData.reset();
    const std::string text = engine::toJson(restore);
    // The first 48 characters end just inside the first crew entry, enough to pin the crew as the
    // leading member and m_equipId as its first field.
    EXPECT_EQ(text.substr(0, 48), R"({"userCrewData":{"m_equipId":4,"crewDatas":[{"ta)");

    ASSERT_TRUE(UserDataSerializer().setRestoreData(std::string_view(text)));
    // This is the restore record's own order, not that of the cloud members, where Info comes
    // first. Boat is written too, though the test leaves it at its default.
    EXPECT_EQ(writtenKeys(), (std::vector<std::string>{"Crew", "Boat", "Info", "Map", "Aquarium"}));
    EXPECT_EQ(storedJson("Map"), "null");

    UserDataSerializer reader;
    reader.readAllData();
    // Given nothing to compare with, it returns the five records held, so the text must equal what
    // was restored.
    EXPECT_EQ(engine::toJson(reader.getCompareRestoreData(std::nullopt)), text);

    // Forgets the successful restore's writes, so the empty list below speaks for the two refused
    // ones alone.
    prefs().clearWriteLog();
    EXPECT_FALSE(UserDataSerializer().setRestoreData(std::string_view(R"({"userCrewData":[]})")));
    EXPECT_FALSE(UserDataSerializer().setRestoreData(std::string_view("null")));
    EXPECT_TRUE(writtenKeys().empty());
    EXPECT_TRUE(logged(LogType::Error, "Failed setRestoreData()"));
}

TEST_F(UserDataSerializerTest, AWholeSaveCommitsOnceAndASinglePartStillCommits) {
    const CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    UserDataSerializer store;
    saveState(store, state);  // one setData per part: one commit each
    // The counts below are all measured from here and add up: whole write 1, cloud text 2, load 3,
    // single part 4.
    const int before = prefs().saveCount();
    ASSERT_TRUE(store.writeAllData());
    EXPECT_EQ(prefs().saveCount() - before, 1);
    // One commit is enough only if nothing is left waiting after it.
    EXPECT_FALSE(prefs().hasPending());

    ASSERT_TRUE(store.deserializeCloudData(engine::toJson(state)));
    EXPECT_EQ(prefs().saveCount() - before, 2);

    UserDataSerializer reader;
    reader.readAllData();  // the records written back in their current shape: one commit
    EXPECT_EQ(prefs().saveCount() - before, 3);

    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    ASSERT_TRUE((store.writeData<UserCurrencyData, UserCurrencyData::Data>(eUserDataKey::Currency)));
    EXPECT_EQ(prefs().saveCount() - before, 4);
    EXPECT_FALSE(prefs().hasPending());
}

TEST_F(UserDataSerializerTest, AFailedWholeCommitIsReported) {
    const CloudData state = limitState(engine::DateTime(2024, 6, 1, 12, 0, 0));
    UserDataSerializer store;
    saveState(store, state);
    // Set after the parts are saved, so the failure strikes the single commit of writeAllData and
    // not one of theirs.
    prefs().failNextSave();
    EXPECT_FALSE(store.writeAllData());
    // One commit covers all records, so the message speaks of the save and names no key.
    EXPECT_TRUE(logged(LogType::Error, "the save is not committed"));
}

}  // namespace
}  // namespace tidewake::samples
