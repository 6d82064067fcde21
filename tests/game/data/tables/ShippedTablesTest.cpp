// The tables as shipped: enciphered in the build's resource folder and read through the registry
// with the build's key pair. Fails when a designer breaks the data contract the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/table/ITable.h"
#include "framework/table/KeyNotFound.h"
#include "game/data/enums/eAdsSystem.h"
#include "game/data/enums/eChest.h"
#include "game/data/enums/eString.h"
#include "game/data/tables/AchievementsTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AquariumSlotTable.h"
#include "game/data/tables/AquariumTable.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/CommonTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/DailyReserveTable.h"
#include "game/data/tables/FishLineTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/InAppTable.h"
#include "game/data/tables/MapTable.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/tables/QuestTable.h"
#include "game/data/tables/ReelTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/RodTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/StringTable.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake {
namespace {

// Loads the tables from the build's resource folder through GameTableManager and checks that they
// are enciphered, arrive in the expected order and agree with each other and with the ids the code
// uses. The set-up points the resources at that folder, then takes the key constants and the
// settings from it before it loads the tables. The contract checks do not stop at the first fault:
// the need helpers collect messages in a list, and the test turns each into a failure at its end.
// A test that uses those helpers therefore has to finish with that loop.
constexpr const char* kShippedResources = TIDEWAKE_BINARY_DIR "/app/Resources";

// Every eString value, for the check that the string table names them all.
constexpr eString kNamedStrings[] = {
#define X(name) eString::name,
    X(Gold) X(GoldRange) X(Power) X(Length) X(HideBait) X(BaitHp) X(NeedBiggerBait) X(MsgEquip) X(Success)
        X(ChestFull) X(NeedMoreRodLevel) X(Small) X(Large) X(Big) X(Huge) X(FishnetFull) X(NoMoreMove) X(Lv)
            X(Move) X(Carry) X(Speed) X(Item) X(Boat) X(Costume) X(MsgSaveSuccess) X(MsgSaveFailed)
                X(MsgLoadSuccess) X(MsgLoadFailed) X(MsgAskLoad) X(MsgAskSave) X(MsgNoSaveData)
                    X(MsgNotLoginGPGS) X(LoginFailed) X(DailyReserveNotifyTitle) X(ReserveComplete)
                        X(MsgNotEnoughGold) X(MsgNotConnectNetWork) X(MsgAdsNoStop) X(MsgAdsLoading) X(Pause)
                            X(Get) X(MsgAskLoadRestore) X(CanAcquireGold) X(GiftReserveTitle) X(GoldRate)
                                X(Rod) X(Reel) X(FishLine) X(Max) X(MsgNewVersion) X(AquariumFull)
                                    X(NoMoreSell) X(Slot) X(AskBuy) X(MsgAcquire) X(AquariumEmpty)
                                        X(SuccessUpgradeBaitGrade) X(AskExpandSlot) X(CollectComplete) X(Port)
                                            X(Sea) X(AskGoToShop) X(FishnetEmpty) X(LengthPercent)
                                                X(MsgAskQuit) X(DailyReserveNotifyDesc) X(MsgChangedQuest)
                                                    X(MsgFishnetHasFish) X(ChangeEquipped) X(Feeding)
                                                        X(TipRod) X(TipReel) X(TipFishLine) X(Connected)
                                                            X(Login) X(Aquarium) X(AquariumGoldeNotifyDesc)
                                                                X(AquariumGoldeNotifyTitle)
                                                                    X(OpenMapCondition) X(MsgAskMoveMap)
                                                                        X(MsgQuestComplete)
                                                                            X(UseBaitToCaughtFish) X(NoAds)
#undef X
};

class ShippedTablesTest : public game_data_test::GameDataTest {
protected:
    // The order matters. The base set-up runs first and its resource root is then replaced, which
    // must happen before the key pair, the settings and the tables are read.
    // GameSettings::initialize() forces the language to Cn and has to precede loadTables(),
    // because string rows keep one column from the moment they are loaded.
    void SetUp() override {
        GameDataTest::SetUp();
        engine::Resources::setRoot(kShippedResources);
        GameConstants::reset();  // the build's pair, through the engine's resources
        GameSettings::initialize();
        tables = &loadTables();
    }

    // Turns a null result into KeyNotFound, so the helpers can use the reference unchecked. Such a
    // throw ends the test at once, unlike fail(), which only records.
    template <class T>
    const T& table(eTable key) const {
        const T* t = tables->getTable<T>(key);
        if (!t) throw Zelkor::KeyNotFound("no table of that type");
        return *t;
    }
    // Notes a problem; the test lists them all at the end.
    void fail(const std::string& what) { problems.push_back(what); }
    // An id of 0 or below counts as missing, so this suits references that must be filled. Where 0
    // means "none", as for the next step of a tutorial, the caller tests for that first.
    template <class T>
    void needRow(eTable key, int32_t id, const std::string& what) {
        if (id <= 0 || !table<T>(key).existRow(id)) fail(what + " names missing row " + std::to_string(id));
    }
    // Checks only that the row exists, not that its text is filled;
    // EveryNamedTextExistsInChineseAndEnglish looks at the contents of the texts named in eString.
    void needText(int32_t id, const std::string& what) {
        if (!table<StringTable>(eTable::String).existRow(id))
            fail(what + " names missing text " + std::to_string(id));
    }
    void needResource(int32_t id, const std::string& what) {
        needRow<ResourceTable>(eTable::Resource, id, what);
    }
    // ids 1..N, each nextId the next id and 0 on the last.
    template <class TTable, class TRow>
    void needChain(eTable key, const std::string& what) {
        // For three rows the ids must be 1, 2, 3 and the next ids 2, 3, 0: at k = 0 the row must
        // have id 1 and next id 2, at k = 2 id 3 and next id 0. The ids must therefore come in
        // ascending order. An empty table passes this loop, but the check that a new player's row
        // 1 exists catches it.
        const auto ids = table<TTable>(key).getIds();
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // The word template is needed because the table's type depends on a template
            // parameter; without it the < would be parsed as less-than.
            const auto row = table<TTable>(key).template getRow<TRow>(ids[k]);
            const int32_t expectedNext = k + 1 < ids.size() ? static_cast<int32_t>(k + 2) : 0;
            if (ids[k] != static_cast<int32_t>(k + 1) || row->nextId() != expectedNext)
                fail(what + " row " + std::to_string(ids[k]) + " breaks the chain 1..N");
        }
    }

    // Points at the registry that loadTables() returns by reference. The fixture does not own it
    // and must not delete it.
    GameTableManager* tables = nullptr;
    // Messages here fail nothing by themselves; the test has to pass them to ADD_FAILURE.
    std::vector<std::string> problems;
};

TEST_F(ShippedTablesTest, ShippedTablesAreEnciphered) {
    // Binary mode keeps the bytes as they are on disk, where text mode may translate line ends on
    // some platforms.
    std::ifstream in(std::string(kShippedResources) + "/Table/FishTable.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::string header, line;
    std::getline(in, header);
    std::getline(in, line);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. The header stays readable, while the data line below it must show no tab, the
    // separator of the plain form.
    EXPECT_EQ(header.rfind("id\t", 0), 0u);
    EXPECT_EQ(line.find('\t'), std::string::npos) << "a data line ships in plain text";
    std::ifstream plain(std::string(kShippedResources) + "/Table/FishTable.tsv");
    EXPECT_FALSE(plain) << "the plain source ships next to the enciphered table";
}

TEST_F(ShippedTablesTest, AllTablesLoadCleanlyInTheirOrder) {
    EXPECT_TRUE(tables->isLoaded());
    EXPECT_EQ(tables->tableCount(), 24);
    // Each logged error becomes a failure of its own, so one run shows them all.
    for (const std::string& line : log().of(engine::LogType::Error)) ADD_FAILURE() << line;
    // MainQuest is a key in the enum with no table behind it. The lookup throws and does not
    // return null.
    EXPECT_THROW(tables->getTable<StringTable>(eTable::MainQuest), Zelkor::KeyNotFound);

    // A second start-up reloads rather than failing on the first key. The loading callback runs
    // after each table is registered, so it sees the tables arrive one by one in load order.
    const auto registered = [&](eTable key) {
        // Asks for the common base ITable, so the same call works for every key. A key that is not
        // registered shows itself only by the exception.
        try {
            tables->getTable<Zelkor::ITable>(key);
            return true;
        } catch (const Zelkor::KeyNotFound&) {
            return false;
        }
    };
    std::vector<int32_t> order;  // keys as numbers, for a readable failure
    int loadedDuringLoad = 0;    // isLoaded is set only after the last table
    // This works only if initialize() empties the registry before it loads. Were the old tables
    // still there, the first callback would find all of them and list them by key number, not in
    // load order.
    tables->initialize([&] {
        if (tables->isLoaded()) ++loadedDuringLoad;
        // Earlier tables are still registered at each later callback, so only keys not yet in the
        // list are added. Keys without a table are skipped, and a key numbered above Tutorial
        // would not be looked for.
        for (int32_t k = 0; k <= static_cast<int32_t>(eTable::Tutorial); ++k) {
            if (registered(static_cast<eTable>(k)) && std::find(order.begin(), order.end(), k) == order.end())
                order.push_back(k);
        }
    });
    // The comparison is exact, so adding, dropping or moving a table in the registry needs the
    // same change here.
    const eTable loadOrder[] = {
        eTable::String,       eTable::Fish,         eTable::Map,          eTable::OptionItem,
        eTable::Boat,         eTable::Resource,     eTable::Common,       eTable::Chest,
        eTable::Crew,         eTable::Quest,        eTable::AdsId,        eTable::AdsSystem,
        eTable::InApp,        eTable::Shop,         eTable::Reward,       eTable::RewardPackage,
        eTable::Rod,          eTable::Reel,         eTable::FishLine,     eTable::Aquarium,
        eTable::AquariumSlot, eTable::Achievements, eTable::DailyReserve, eTable::Tutorial,
    };
    std::vector<int32_t> expected;
    for (eTable key : loadOrder) expected.push_back(static_cast<int32_t>(key));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(loadedDuringLoad, 0);
    EXPECT_EQ(tables->tableCount(), 24);
    EXPECT_TRUE(tables->isLoaded());
    // The earlier lambda holds order and loadedDuringLoad by reference. Both end with this test,
    // so the registry must not keep that callback.
    tables->initialize(nullptr);  // the registry outlives this test's callback
}

TEST_F(ShippedTablesTest, TheDataContractHolds) {
    // A new player starts on the rows with id 1.
    needRow<BoatTable>(eTable::Boat, 1, "a new player");
    needRow<CrewTable>(eTable::Crew, 1, "a new player");
    needRow<MapTable>(eTable::Map, 1, "a new player");
    needRow<RodTable>(eTable::Rod, 1, "a new player");
    needRow<ReelTable>(eTable::Reel, 1, "a new player");
    needRow<FishLineTable>(eTable::FishLine, 1, "a new player");
    needRow<QuestTable>(eTable::Quest, 1, "a new player");
    needRow<DailyReserveTable>(eTable::DailyReserve, 1, "a new player");
    needRow<AquariumTable>(eTable::Aquarium, 1, "a new player");

    const auto& fish = table<FishTable>(eTable::Fish);
    for (const auto& [id, row] : fish) {
        const std::string what = "fish " + std::to_string(id);
        // A fish outside this range still loads but lands in none of the size groups, so a lookup
        // by size would never find it.
        if (row->eSizeType() < eSizeType::Small || row->eSizeType() > eSizeType::Huge)
            fail(what + " has no size class");
        if (row->power() <= 0 || row->price() <= 0) fail(what + " has no power or price");
        needResource(row->resId(), what);
        needText(row->nameId(), what);
        needText(row->descId(), what);
    }
    // The lookup returns a list for each of these four sizes even when it has no rows, so the
    // pointer can be used directly and an empty list is what reveals the gap.
    for (eSizeType size : {eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge})
        if (fish.getRowsBySizeType(size)->empty())
            fail("no fish of size " + std::to_string(static_cast<int>(size)));

    const auto slotIds = table<AquariumSlotTable>(eTable::AquariumSlot).getIds();
    // Ids must run from 1 without gaps: with 1, 2, 4 the third position expects 3 and is reported.
    for (std::size_t k = 0; k < slotIds.size(); ++k)
        if (slotIds[k] != static_cast<int32_t>(k + 1)) fail("aquarium slot ids do not run 1, 2, 3");
    for (const auto& [id, row] : table<AquariumTable>(eTable::Aquarium)) {
        needResource(row->bgMapResId(), "aquarium " + std::to_string(id));
        // This also catches a typing error, because one bad entry in the cell empties the whole
        // list.
        if (row->defaultSlotIds().empty()) fail("aquarium " + std::to_string(id) + " has no default slots");
        for (int32_t slot : row->defaultSlotIds())
            needRow<AquariumSlotTable>(eTable::AquariumSlot, slot, "aquarium " + std::to_string(id));
    }

    // Common values are whole numbers (a fraction would have logged and read 0).
    for (const auto& [id, row] : table<CommonTable>(eTable::Common))
        if (std::to_string(row->intValue()) != row->stringValue())
            fail("Common " + std::to_string(id) + " is no integer");
    // A missing row reads as 0, so the test for a positive value catches an absent entry as well
    // as one set to 0.
    for (eCommon id : {eCommon::MaxChest, eCommon::BaitHp, eCommon::HangedReelSpeed, eCommon::ReelReturnSpeed,
                       eCommon::VersionCheckCount, eCommon::BoatMaxMove, eCommon::BoatMaxCarry,
                       eCommon::BoatMaxSpeed, eCommon::ReelSpeed, eCommon::DailyReserveTime,
                       eCommon::DefaultGold, eCommon::AquariumGoldNotifyTime})
        if (tables->getCommonIntValue(id) <= 0)
            fail("Common " + std::to_string(static_cast<int>(id)) + " is not set");

    needChain<RodTable, RodRow>(eTable::Rod, "rod");
    needChain<ReelTable, ReelRow>(eTable::Reel, "reel");
    needChain<FishLineTable, FishLineRow>(eTable::FishLine, "line");
    needChain<DailyReserveTable, DailyReserveRow>(eTable::DailyReserve, "daily gift");
    // Together with the unbroken chain above, this means that ids 1 to 10 all exist.
    if (table<RodTable>(eTable::Rod).rowCount() < 10) fail("fewer than 10 rod levels");

    // Quests: three distinct existing fish on an existing map; both slots drawable on map 1.
    for (const auto& [id, row] : table<QuestTable>(eTable::Quest)) {
        const std::string what = "quest " + std::to_string(id);
        const auto targets = row->getFishList();
        // The list has three entries even when a target is left at 0. Targets 1, 2, 2 shrink the
        // set to two and fail here; 1, 2, 0 are still three different numbers and pass, but
        // needRow then refuses the 0.
        if (std::set<int32_t>(targets.begin(), targets.end()).size() != 3)
            fail(what + " has no three distinct fish");
        for (int32_t f : targets) needRow<FishTable>(eTable::Fish, f, what);
        needRow<MapTable>(eTable::Map, row->mapId(), what);
        needText(row->nameId(), what);
        needText(row->descId(), what);
    }
    const auto& quests = table<QuestTable>(eTable::Quest);
    // A draw gives null only when no quest fits, so a single draw of each kind is enough despite
    // the randomness.
    if (!quests.getRandRowBySlotIdx(eQuestSlot::Normal, {1}) ||
        !quests.getRandRowBySlotIdx(eQuestSlot::Hard, {1}))
        fail("map 1 lacks a Normal or a Hard quest");

    for (const auto& [id, row] : table<MapTable>(eTable::Map)) {
        const std::string what = "map " + std::to_string(id);
        for (int32_t res : {row->fishMapResId(), row->bgMapResId(), row->dayResId(), row->bgmResId()})
            needResource(res, what);
        needText(row->mapNameId(), what);
        // Every map needs a real fish here, the first one included, because needRow does not
        // accept 0 as "no condition".
        needRow<FishTable>(eTable::Fish, row->openConditionFishId(), what);
    }
    for (const auto& [id, row] : table<BoatTable>(eTable::Boat)) {
        needResource(row->resId(), "boat " + std::to_string(id));
        needText(row->nameId(), "boat " + std::to_string(id));
    }
    for (const auto& [id, row] : table<CrewTable>(eTable::Crew)) {
        needResource(row->resId(), "crew " + std::to_string(id));
        needText(row->nameId(), "crew " + std::to_string(id));
    }
    for (const auto& [id, row] : table<OptionItemTable>(eTable::OptionItem)) {
        needResource(row->resId(), "option item " + std::to_string(id));
        needText(row->nameId(), "option item " + std::to_string(id));
        needText(row->descId(), "option item " + std::to_string(id));
    }
    for (const auto& [id, row] : table<ChestTable>(eTable::Chest)) {
        needResource(row->resId(), "chest " + std::to_string(id));
        needRow<RewardTable>(eTable::Reward, row->rewardId(), "chest " + std::to_string(id));
        needText(row->nameId(), "chest " + std::to_string(id));
    }
    // The code uses the enum values as row ids, so renumbering the chest table breaks this even
    // when its rows agree with each other.
    needRow<ChestTable>(eTable::Chest, static_cast<int32_t>(eChest::Silver), "the silver chest");
    needRow<ChestTable>(eTable::Chest, static_cast<int32_t>(eChest::Gold), "the gold chest");

    // Rewards and what names them.
    for (const auto& [id, row] : table<RewardTable>(eTable::Reward)) {
        const std::string what = "reward " + std::to_string(id);
        // The reference is followed only for the reward type that uses it, so other rewards may
        // leave the column at 0. The same holds for packages below.
        if (row->rewardType() == eRewardType::OptionItem)
            needRow<OptionItemTable>(eTable::OptionItem, row->optionItemId(), what);
        if (row->rewardType() == eRewardType::Package)
            needRow<RewardPackageTable>(eTable::RewardPackage, row->rewardPackageId(), what);
        // Equal bounds are allowed and give a fixed count.
        if (row->minCount() > row->maxCount()) fail(what + " has min above max");
    }
    // The enumerator has already left out entries whose id is 0 or below, so what can fail here is
    // an id that points at no reward row.
    for (const auto& [id, row] : table<RewardPackageTable>(eTable::RewardPackage))
        for (const auto& entry : row->getPackageEnumerator())
            needRow<RewardTable>(eTable::Reward, entry.rewardItemId, "package " + std::to_string(id));
    for (const auto& [id, row] : table<DailyReserveTable>(eTable::DailyReserve)) {
        // A reward that does not exist and a reward of another type are reported with the same
        // message.
        const auto reward = tables->getRow<RewardRow>(eTable::Reward, row->rewardId());
        if (!reward || reward->rewardType() != eRewardType::Gold)
            fail("daily gift " + std::to_string(id) + " is no gold");
    }
    for (const auto& [id, row] : table<ShopTable>(eTable::Shop)) {
        const std::string what = "shop card " + std::to_string(id);
        needRow<RewardTable>(eTable::Reward, row->rewardId(), what);
        needText(row->titleId(), what);
        needText(row->descId(), what);
        // The ads and in-app ids are looked up only for the price type that uses them; cards with
        // another price type are not checked for either.
        if (row->priceType() == ePriceType::Ads)
            needRow<AdsSystemTable>(eTable::AdsSystem, row->adsSystemId(), what);
        if (row->priceType() == ePriceType::InApp) needRow<InAppTable>(eTable::InApp, row->inAppId(), what);
    }
    // Every number from 1 to Upgrade needs a row. A value added to the enum after Upgrade is
    // covered only once this bound moves.
    for (int32_t ads = 1; ads <= static_cast<int32_t>(eAdsSystem::Upgrade); ++ads)
        needRow<AdsSystemTable>(eTable::AdsSystem, ads, "eAdsSystem");

    // Tutorial chains end, and every step names its text.
    for (const auto& [id, row] : table<TutorialTable>(eTable::Tutorial)) {
        needText(row->descId(), "tutorial " + std::to_string(id));
        // A next id of 0 ends the chain, so only positive ids are looked up.
        if (row->nextId() > 0)
            needRow<TutorialTable>(eTable::Tutorial, row->nextId(), "tutorial " + std::to_string(id));
    }

    // Resources the code names by id.
    for (int32_t id : {10000, 10001, 10002, 20000, 30007}) needResource(id, "the code");
    // Both ends are included, which makes ten ids.
    for (int32_t id = 11000; id <= 11009; ++id) needResource(id, "the code");

    // The one place where the collected problems fail the test; leaving early would lose them.
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(ShippedTablesTest, EveryNamedTextExistsInChineseAndEnglish) {
    std::set<int32_t> ids;
    for (eString id : kNamedStrings) ids.insert(static_cast<int32_t>(id));
    // A set holds each number once, so two names with the same value would bring the count below
    // 83. A text added to the list needs this number raised.
    EXPECT_EQ(ids.size(), 83u);
    for (int32_t id : ids) {
        // The registry's string table was loaded under Cn, so this reads the Chinese column. A
        // result equal to the id's own digits is treated as missing, like an empty one.
        const std::string text = StringHelper::get(id);
        if (text.empty() || text == std::to_string(id))
            fail("text " + std::to_string(id) + " is missing in Cn");
    }
    EXPECT_EQ(StringHelper::get(eString::Gold), "金币");

    // The English column, read as the table would with En set.
    GameSettings::instance().app().language = eLanguage::En;
    // A separate table, because the registry's own keeps the column it was loaded with. The
    // language has to be En before load() below; the next test's set-up forces Cn again.
    StringTable english;
    // The initialization vector comes first and the key second.
    english.load("Table/StringTable", GameConstants::AESIv(), GameConstants::AESKey());
    for (int32_t id : ids) {
        // Both an absent row and an empty English cell count as missing, since a text may exist in
        // one language only.
        const auto row = english.getRow<StringRow>(id);
        if (!row || row->text().empty()) fail("text " + std::to_string(id) + " is missing in En");
    }
    EXPECT_EQ(english.getRow<StringRow>(static_cast<int32_t>(eString::Gold))->text(), "Gold");
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(ShippedTablesTest, RegistryLookups) {
    // This and the next five checks pin values of the shipped tables, so a deliberate change to
    // one of those rows needs the same change here.
    EXPECT_EQ(tables->getResourceFullPath(10000), "Sound/Bgm/Bgm_Main1");
    EXPECT_EQ(tables->getResourceFileName(10000), "Bgm_Main1");
    EXPECT_EQ(tables->getOptionItemType(1), eAbilityType::BaitGuard);
    EXPECT_EQ(tables->getCommonIntValue(eCommon::MaxChest), 5);
    EXPECT_EQ(tables->getCommonFloatValue(eCommon::BoatMaxSpeed), 10.0f);
    EXPECT_EQ(tables->getCommonStringValue(eCommon::DailyReserveTime), "540");
    // Clears the log so that the messages checked below come from the failed lookups that follow.
    log().clear();
    // A failed row lookup gives a neutral value (an empty path, None or 0) and logs an error. It
    // does not throw, unlike asking for a table whose key is not registered.
    EXPECT_EQ(tables->getResourceFullPath(99), "");
    EXPECT_EQ(tables->getOptionItemType(9999), eAbilityType::None);
    EXPECT_EQ(tables->getCommonIntValue(eCommon::None), 0);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed ResourceTable getRow(), 99 is not found"));
    // eCommon::None stands for id 0, which has no row, so the message names row 0.
    EXPECT_TRUE(log().contains(engine::LogType::Error, "row 0"));
}

}  // namespace
}  // namespace tidewake
