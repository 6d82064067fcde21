// The game's own row readers and table lookups, each on a small fixture table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "framework/math/SystemRandom.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AquariumTable.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/CommonTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/MapTable.h"
#include "game/data/tables/QuestTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RodTable.h"
#include "game/data/tables/StringTable.h"
#include "game/data/text/eStringGrade.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake {
namespace {

// Each test feeds a small tab-separated text straight into a table, fetches rows by id and checks
// what the typed getters make of the cells. The readers do not share one rule for bad input: some
// log an error and give 0, one gives 0 without a message, and a flag cell such as -1 is true in
// one table and false in another. The fixtures pin those differences, together with the lookups
// built over the rows: random quest draws, fish grouped by size and the rod level for a given
// power. String rows also depend on the language setting at the moment of loading, so it has to be
// set before the table is filled.
class GameTableRowsTest : public game_data_test::GameDataTest {
protected:
    // A template, so that each table is filled through its own loadText(). The text never passes
    // through a resource file, so neither the resource root nor its cache plays a part.
    template <class TTable>
    static void loadPlain(TTable& table, const std::string& text) {
        table.loadText(text, "", "");
    }
};

constexpr const char* kStringHeader = "id\tKr\tEn\tJp\tCn\tTw\n";

TEST_F(GameTableRowsTest, StringRowsKeepTheColumnOfTheSettingsLanguage) {
    // In row 8 the cells hold a backslash and the letter n as two characters. The reader must turn
    // the pair into one line break, so the cell line\none comes back as two lines.
    const std::string text =
        std::string(kStringHeader) + "7\ta\tb\tc\td\te\n8\tx\tline\\none\tz\tfirst\\nsecond\tw\n";
    struct Case {
        eLanguage language;
        const char* row7;
        const char* row8;
    };
    // Row 7 holds a, b, c, d, e under Kr, En, Jp, Cn, Tw, so Cn yields d, En yields b and Kr
    // yields a.
    for (const Case& c : {Case{eLanguage::Cn, "d", "first\nsecond"}, Case{eLanguage::En, "b", "line\none"},
                          Case{eLanguage::Kr, "a", "x"}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        useLanguage(c.language);
        // A fresh table for each language, since the column is chosen while loading.
        StringTable table;
        loadPlain(table, text);
        EXPECT_EQ(table.getRow<StringRow>(7)->text(), c.row7);
        EXPECT_EQ(table.getRow<StringRow>(8)->text(), c.row8);
    }
    // A language set after loading does not re-read the table.
    useLanguage(eLanguage::Cn);
    StringTable table;
    loadPlain(table, text);
    useLanguage(eLanguage::En);
    EXPECT_EQ(table.getRow<StringRow>(7)->text(), "d");
}

TEST_F(GameTableRowsTest, CommonCellsReadAsTextIntegerAndFloat) {
    struct Case {
        const char* cell;
        int32_t intValue;
        float floatValue;
        bool error;
    };
    // Both numbers come from reading the cell as a 32-bit integer, so "0.5" is an error even for
    // the float getter and gives 0. 2147483648 is one above the largest int32_t and fails the same
    // way.
    const Case cases[] = {
        {"2", 2, 2.0f, false},   {"-40", -40, -40.0f, false},   {"0.5", 0, 0.0f, true},
        {"word", 0, 0.0f, true}, {"2147483648", 0, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        log().clear();
        CommonTable table;
        loadPlain(table, std::string("id\tvalue\n1\t") + c.cell + "\n");
        const auto row = table.getRow<CommonRow>(1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->stringValue(), c.cell);
        EXPECT_EQ(row->intValue(), c.intValue);
        EXPECT_EQ(row->floatVlaue(), c.floatValue);
        // Loading and the three getters together may log a single error; reading the integer and
        // then the float must not report the cell twice.
        const auto errors = log().of(engine::LogType::Error);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u);
            // The comma after the cell shows that the message quotes the cell whole. The rest of
            // the message is left open.
            EXPECT_NE(errors[0].find(std::string("string value change error : ") + c.cell + ", "),
                      std::string::npos)
                << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(GameTableRowsTest, RewardPackageEntriesWithoutIdTakeOnlyTheirIdCell) {
    RewardPackageTable table;
    // After the id and the entry count come the entries, each an item id followed by its count,
    // except that an id of 0 or below has no count cell. Row 2 announces three entries: 0 and -1
    // take one cell each, then 8 and 4 form the only real entry. Row 1 ends right after its 0, so
    // looking for a count there would run past the row.
    loadPlain(table, "id\tcount\n1\t2\t5\t3\t0\n2\t3\t0\t-1\t8\t4\n3\t0\n");
    const auto one = table.getRow<RewardPackageRow>(1)->getPackageEnumerator();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rewardItemId, 5);
    EXPECT_EQ(one[0].count, 3);
    const auto two = table.getRow<RewardPackageRow>(2)->getPackageEnumerator();
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].rewardItemId, 8);
    EXPECT_EQ(two[0].count, 4);
    EXPECT_TRUE(table.getRow<RewardPackageRow>(3)->getPackageEnumerator().empty());
}

TEST_F(GameTableRowsTest, AquariumSafeLimitIs64BitAndTheSlotListSplitsAtCommas) {
    AquariumTable table;
    // 9000000000 does not fit in 32 bits (the limit is 2147483647). Row 2 has a word as its limit,
    // and row 3 a slot list with one bad entry.
    loadPlain(table,
              "id\tbg\tslots\tsafe\tfeed\n"
              "1\t53001\t1,2\t9000000000\t600\n"
              "2\t53002\t3\tlots\t900.5\n"
              "3\t53003\t1,x\t-5\t60\n");
    const auto one = table.getRow<AquariumRow>(1);
    EXPECT_EQ(one->defaultSlotIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(one->maxSafeGold(), 9000000000LL);
    EXPECT_TRUE(one->containDefaultSlotId(2));
    EXPECT_FALSE(one->containDefaultSlotId(3));
    EXPECT_EQ(one->feedTime(), 600.0f);

    // Drops whatever loading wrote, so the empty log checked below speaks only for reading row 2.
    log().clear();
    const auto two = table.getRow<AquariumRow>(2);
    EXPECT_EQ(two->maxSafeGold(), 0);  // no message for the limit
    EXPECT_EQ(two->feedTime(), 900.5f);
    EXPECT_TRUE(log().lines().empty());

    const auto three = table.getRow<AquariumRow>(3);
    // One bad entry empties the whole list: the valid 1 in "1,x" is lost too, and
    // containDefaultSlotId(1) is false.
    EXPECT_TRUE(three->defaultSlotIds().empty());
    EXPECT_FALSE(three->containDefaultSlotId(1));
    // A negative limit is passed on as it stands, not raised to 0.
    EXPECT_EQ(three->maxSafeGold(), -5);
}

TEST_F(GameTableRowsTest, QuestRowsAlwaysHoldThreeTargetsAndDrawsCoverEveryCandidate) {
    QuestTable table;
    loadPlain(table,
              "id\tname\tdesc\tslot\tf1\tf2\tf3\treward\tmap\n"
              "1\t5001\t5101\t0\t1\t2\t0\t150\t1\n"
              "2\t5002\t5102\t0\t4\t5\t6\t220\t1\n"
              "3\t5003\t5103\t1\t7\t8\t9\t600\t1\n"
              "4\t5004\t5104\t0\t9\t8\t7\t900\t2\n");
    const auto one = table.getRow<QuestRow>(1);
    // The count is 3 although row 1 names two fish. The unused target stays in the list as 0, so
    // code walking the list meets it.
    EXPECT_EQ(one->fishIdsCount(), 3);
    EXPECT_EQ(one->getFishList(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(one->containFishId(2));
    EXPECT_FALSE(one->containFishId(3));
    EXPECT_EQ(one->eQuestSlot(), eQuestSlot::Normal);
    EXPECT_EQ(one->reward(), 150);

    EXPECT_EQ(table.getRandRowBySlotIdx(eQuestSlot::Hard, {1})->id(), 3);  // the one candidate
    // The braces list the maps to draw from. Row 4 is on map 2 but is a Normal quest, so Hard has
    // no candidate there and the result is null. An empty list means no map, not every map.
    EXPECT_EQ(table.getRandRowBySlotIdx(eQuestSlot::Hard, {2}), nullptr);
    EXPECT_EQ(table.getRandRowBySlotIdx(eQuestSlot::Normal, {}), nullptr);
    std::set<int32_t> drawn;
    // The candidates are rows 1, 2 and 4. With even draws, the chance of missing a given one 200
    // times is (2/3)^200, about 6 in 10^36, so the test is random but does not fail by bad luck.
    // It would expose a draw that leaves out the first or last candidate.
    for (int n = 0; n < 200; ++n) drawn.insert(table.getRandRowBySlotIdx(eQuestSlot::Normal, {1, 2})->id());
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 4}));
}

TEST_F(GameTableRowsTest, FishAreGroupedBySizeInFileOrderAndActiveOnesCounted) {
    FishTable table;
    // Row 5 has a size class outside Small..Huge: it stays in the table, in no group.
    loadPlain(table,
              "id\tactive\tres\tsprite\ttype\tname\tdesc\tsize\tpower\tprice\tcollect\tcollectTime\n"
              "3\t1\t40003\ta\t1\t3003\t3103\t2\t10\t40\t1\t60\n"
              "1\t1\t40001\tb\t1\t3001\t3101\t1\t5\t12\t1\t60\n"
              "2\t0\t40002\tc\t4\t3002\t3102\t2\t7.5\t15\t2\t45.5\n"
              "4\t-1\t40004\td\t2\t3004\t3104\t4\t60\t900\t5\t30\n"
              "5\t1\t40005\te\t1\t3005\t3105\t0\t1\t1\t1\t1\n");
    // Rows 3, 1, 4 and 5 count. Row 5 is included although it belongs to no size group.
    EXPECT_EQ(table.activeRowCount(), 4);  // bool reader: -1 counts as active
    std::vector<eSizeType> order;
    for (const auto& [size, rows] : table.getSortFishSizeListsEnumerator()) order.push_back(size);
    // The groups come in size order although the file starts with a Large fish, and Big is present
    // without a single row.
    EXPECT_EQ(order,
              (std::vector<eSizeType>{eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge}));
    // Dereferences the group without a check, so it suits only the four real sizes. None yields a
    // null pointer and is tested directly below.
    const auto idsOf = [&](eSizeType size) {
        std::vector<int32_t> ids;
        for (const auto& row : *table.getRowsBySizeType(size)) ids.push_back(row->id());
        return ids;
    };
    // 3 before 2 is the order in the file, not by id. Row 2 is inactive and still grouped, so code
    // that wants only active fish has to filter.
    EXPECT_EQ(idsOf(eSizeType::Large), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(idsOf(eSizeType::Small), (std::vector<int32_t>{1}));
    EXPECT_TRUE(idsOf(eSizeType::Big).empty());
    EXPECT_EQ(table.getRowsBySizeType(eSizeType::None), nullptr);

    const auto two = table.getRow<FishRow>(2);
    EXPECT_FALSE(two->active());
    EXPECT_EQ(two->fishType(), eFishType::Special);
    EXPECT_EQ(two->power(), 7.5f);
    EXPECT_EQ(two->collectTime(), 45.5f);
}

TEST_F(GameTableRowsTest, PositiveCellFlagsDifferFromBoolFlags) {
    // Three flag rules exist side by side. A fish row with -1 is active, a map row needs a value
    // above 0, so -1 is false and 3 is true, and an ads row accepts 1 alone, so 2 is false.
    MapTable maps;
    loadPlain(maps,
              "id\tfish\tbg\tday\tname\tprice\tcond\tbgm\tdayEval\ticon\tactive\n"
              "1\t50001\t51001\t52001\t4001\t0\t1\t10000\t0.5\ticon_map_01\t-1\n"
              "2\t50002\t51002\t52002\t4002\t5000\t10\t10001\t0.6\ticon_map_02\t3\n");
    EXPECT_FALSE(maps.getRow<MapRow>(1)->active());
    EXPECT_TRUE(maps.getRow<MapRow>(2)->active());
    EXPECT_EQ(maps.getRow<MapRow>(2)->dayEvaluate(), 0.6f);

    AdsSystemTable ads;
    loadPlain(
        ads,
        "id\tunit\tindex\tinterval\treward\tactive\tnoAds\n1\t3\t1\t600\t3\t1\t1\n2\t3\t1\t0\t0\t2\t0\n");
    EXPECT_TRUE(ads.getRow<AdsSystemRow>(1)->active());
    EXPECT_FALSE(ads.getRow<AdsSystemRow>(2)->active());  // only 1 is true
    EXPECT_EQ(ads.getRow<AdsSystemRow>(1)->intervalTime(), 600);
}

TEST_F(GameTableRowsTest, BoatMoveResourcePathsAndRodLevels) {
    BoatTable boats;
    loadPlain(boats,
              "id\tres\tname\tsprite\tspeed\tcarry\tmove\tprice\n1\t60001\t4101\ticon\t4.5\t8\t40\t0\n");
    // The neighbouring carry cell holds 8, so a reader that is off by one column gives itself
    // away.
    EXPECT_EQ(boats.getRow<BoatRow>(1)->move(), 40.0f);
    EXPECT_EQ(boats.getRow<BoatRow>(1)->speed(), 4.5f);

    ResourceTable resources;
    // The second folder already ends in a slash. The join must add one only where it is missing,
    // so both paths come out with a single slash.
    loadPlain(resources, "id\tpath\tfile\n10000\tSound/Bgm\tBgm_Main1\n10001\tSound/Bgm/\tBgm_Main2\n");
    EXPECT_EQ(resources.getRow<ResourceRow>(10000)->fullPath(), "Sound/Bgm/Bgm_Main1");
    EXPECT_EQ(resources.getRow<ResourceRow>(10001)->fullPath(), "Sound/Bgm/Bgm_Main2");

    RodTable rods;
    // The lookup gives the lowest level whose power reaches the requested one, the bound included:
    // 14 is met by level 2 (power 14), 14.5 needs level 3 (power 19), and 19.01 is beyond the last
    // rod and gives 0.
    loadPlain(rods, "id\tlevel\tpower\tprice\tnext\n1\t1\t10\t120\t2\n2\t2\t14\t300\t3\n3\t3\t19\t0\t0\n");
    EXPECT_EQ(rods.getNeedLevelByPower(0.0f), 1);
    EXPECT_EQ(rods.getNeedLevelByPower(14.0f), 2);
    EXPECT_EQ(rods.getNeedLevelByPower(14.5f), 3);
    EXPECT_EQ(rods.getNeedLevelByPower(19.01f), 0);
}

// The result has as many stars as the grade from 1 to 7. Grades outside that range, such as 0, 8
// and -1, give an empty text and no error.
TEST_F(GameTableRowsTest, GradeStars) {
    EXPECT_EQ(eStringGrade::get(0), "");
    EXPECT_EQ(eStringGrade::get(3), "★★★");
    EXPECT_EQ(eStringGrade::get(7), "★★★★★★★");
    EXPECT_EQ(eStringGrade::get(8), "");
    EXPECT_EQ(eStringGrade::get(-1), "");
}

}  // namespace
}  // namespace tidewake
