/*
 * Pins down date, number, random and enum helpers against known values. The fixture fixes the
 * clock at noon on 1 March 2024, so seconds left and log time stamps can be compared exactly.
 * Results also depend on shared engine state, namely the current culture, the reachability setting
 * and the random seed, so a test that needs a particular one sets it before calling the helper.
 */
#include "framework/system/SystemHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/text/WallClock.h"
#include "engine/device/Application.h"
#include "engine/text/Culture.h"
#include "tests/support/EngineTest.h"

using engine::DateTime;
using Zelkor::SystemHelper;

namespace {
// Declared as 5, 0, 2, so that sorting by value can be told from declaration order.
enum class eTestKind { Gold = 5, None = 0, Silver = 2 };
}  // namespace

// A specialisation has to stand in a namespace that encloses the template, so it can't go into the
// unnamed one. The array size must match the number of pairs: a larger one would add entries with
// an empty name.
template <>
struct Zelkor::EnumNames<eTestKind> {
    static constexpr std::array<std::pair<eTestKind, std::string_view>, 3> entries{
        {{eTestKind::Gold, "Gold"}, {eTestKind::None, "None"}, {eTestKind::Silver, "Silver"}}};
};

namespace {
// Makes a culture current for one test.
class CultureScope {
public:
    explicit CultureScope(const char* name) : m_previous(engine::Culture::current()) {
        // The result of find() is dereferenced at once, so the name has to be a known culture. The
        // old one was copied in the initialiser list, before this switch.
        engine::Culture::setCurrent(*engine::Culture::find(name));
    }
    ~CultureScope() { engine::Culture::setCurrent(m_previous); }

private:
    engine::Culture m_previous;
};

class SystemHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WallClock::setFixed(DateTime(2024, 3, 1, 12, 0, 0));
    }
};
}  // namespace

TEST_F(SystemHelperTest, RemainingSecondsOfAStoredDate) {
    // Empty text gives 0 without an error; "tomorrow" below also gives 0 but logs one.
    EXPECT_EQ(SystemHelper::getRemainSecondFromNow(""), 0.0f);
    // The month comes first here: this is 1 March, one minute past the fixed noon. A date in the
    // past gives a negative number.
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("03/01/2024 12:01:00"), 60.0f);
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("03/01/2024 11:00:00"), -3600.0f);
    // A date that getDateTimeAfterNow made, stored in the culture's general form, reads back.
    const DateTime later = SystemHelper::getDateTimeAfterNow(90.0);
    EXPECT_EQ(later, DateTime(2024, 3, 1, 12, 1, 30));
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow(later.toString()), 90.0f);
    EXPECT_TRUE(errors().empty());

    EXPECT_EQ(SystemHelper::getRemainSecondFromNow("tomorrow"), 0.0f);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("tomorrow"), std::string::npos);
}

TEST_F(SystemHelperTest, DatesFollowTheCurrentCulture) {
    CultureScope german("de-DE");
    // The same instant as 03/01/2024 12:01:00 above, now written with the day first.
    EXPECT_FLOAT_EQ(SystemHelper::getRemainSecondFromNow("01.03.2024 12:01:00"), 60.0f);
    // 2024-01-07 is a Sunday: week 1 under the first-four-day rule with Monday first...
    engine::WallClock::setFixed(DateTime(2024, 1, 7));
    // 1 January 2024 is a Monday, so the 1st to the 7th fill exactly one week.
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 1);
    EXPECT_EQ(SystemHelper::toStr(1234567, true), "1.234.567");
}

TEST_F(SystemHelperTest, WeekOfYearInTheInvariantCulture) {
    // ...and week 2 under the first-day rule with Sunday first.
    engine::WallClock::setFixed(DateTime(2024, 1, 7));
    // Weeks start on Sunday here, so the 7th opens the second one.
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 2);
    engine::WallClock::setFixed(DateTime(2024, 1, 1));
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 1);
}

TEST_F(SystemHelperTest, NumberAndTimeArithmetic) {
    // 10,000 ticks are one millisecond and the result is in seconds. Part milliseconds are dropped
    // towards zero: 15000 gives 1 ms, 9999 gives 0 and -15000 gives -1 ms.
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(15000), 0.001f);
    EXPECT_EQ(SystemHelper::tickToMS(9999), 0.0f);
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(10'000'000), 1.0f);
    EXPECT_FLOAT_EQ(SystemHelper::tickToMS(-15000), -0.001f);

    EXPECT_EQ(SystemHelper::toStr(1234567, true), "1,234,567");
    EXPECT_EQ(SystemHelper::toStr(-5, false), "-5");
    EXPECT_EQ(SystemHelper::toStr(0, true), "0");
    EXPECT_EQ(SystemHelper::toStr(-1234, true), "-1,234");
    EXPECT_EQ(SystemHelper::toStr(9'000'000'000LL, false), "9000000000");

    EXPECT_EQ(SystemHelper::hourToSecond(2), 7200);
    EXPECT_EQ(SystemHelper::secondToMinute(119), 1);
    EXPECT_EQ(SystemHelper::secondToMinute(-61), -1);
    EXPECT_EQ(SystemHelper::minuteToHour(180), 3);

    struct Case {
        int32_t total, h, m, s;
    };
    // 3725 = 1 * 3600 + 2 * 60 + 5; for a negative total each part carries the sign.
    for (const Case c :
         {Case{3725, 1, 2, 5}, Case{59, 0, 0, 59}, Case{3600, 1, 0, 0}, Case{-3725, -1, -2, -5}}) {
        // Starting at 99 shows a part that was left unwritten, even where 0 is expected.
        int32_t h = 99, m = 99, s = 99;
        SystemHelper::secondToTime(c.total, h, m, s);
        EXPECT_EQ(h, c.h) << c.total;
        EXPECT_EQ(m, c.m) << c.total;
        EXPECT_EQ(s, c.s) << c.total;
    }
}

TEST_F(SystemHelperTest, NetworkReachability) {
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    EXPECT_FALSE(SystemHelper::isInternetReachable());
    engine::Application::setInternetReachability(engine::Reachability::ViaCarrierData);
    EXPECT_TRUE(SystemHelper::isInternetReachable());
    engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
    EXPECT_TRUE(SystemHelper::isInternetReachable());
}

TEST_F(SystemHelperTest, ShuffleSwapsEachIndexWithAnEngineDraw) {
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> expected = items;
    engine::Random::setSeed(77);
    // Works out the expected order by hand: one draw over the full range per index, in ascending
    // order. Another number or order of draws in shuffle() would change the result for the same
    // seed.
    for (std::size_t i = 0; i < expected.size(); ++i)
        std::swap(expected[i], expected[static_cast<std::size_t>(engine::Random::range(0, 10))]);

    engine::Random::setSeed(77);
    SystemHelper::shuffle(items);
    EXPECT_EQ(items, expected);

    std::array<int, 3> array{1, 2, 3};
    SystemHelper::shuffle(array);
    // The order is left open here; sorting shows that no element was lost or doubled.
    std::sort(array.begin(), array.end());
    EXPECT_EQ(array, (std::array<int, 3>{1, 2, 3}));
    std::vector<int> empty;
    SystemHelper::shuffle(empty);

    int a = 1, b = 2;
    SystemHelper::swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(SystemHelperTest, PickRandNeedsAnItem) {
    EXPECT_EQ(SystemHelper::pickRand(std::vector<std::string>{"only"}), "only");
    // An empty list gives a default value, 0 for int, and logs an error.
    EXPECT_EQ(SystemHelper::pickRand(std::vector<int>{}), 0);
    ASSERT_EQ(errors().size(), 1u);
}

TEST_F(SystemHelperTest, TraceDumpsAreOneLineEach) {
    const std::map<int, std::string> dic{{1, "a"}, {2, "b"}};
    SystemHelper::toStr("dic", dic);
    SystemHelper::toStr("list", std::vector<std::string>{"x", "y"}, ",");
    const auto lines = log().of(engine::LogType::Normal);
    ASSERT_EQ(lines.size(), 2u);
    // The separator follows the last entry as well.
    EXPECT_EQ(lines[0], "[12:00:00] dic : 1, a / 2, b / ");
    EXPECT_EQ(lines[1], "[12:00:00] list : x , y , ");
}

TEST_F(SystemHelperTest, EnumNamesInAscendingValueOrder) {
    EXPECT_EQ(SystemHelper::enumToStrings<eTestKind>(), (std::vector<std::string>{"None", "Silver", "Gold"}));
}
