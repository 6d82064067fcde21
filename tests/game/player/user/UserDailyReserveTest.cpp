// The daily gift chain: the gift minute today or tomorrow, over midnight, and the restart after 48 h.

#include <gtest/gtest.h>

#include "engine/text/TimeSpan.h"
#include "game/data/save/DateText.h"
#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// The shipped gift minute is 540: 09:00.
TEST_F(UserTest, AGiftIsReservedForTheNextGiftMinute) {
    struct Case {
        DateTime now;
        DateTime expected;
    };
    // The gift minute itself still counts as today: 09:00:00 reserves the same instant, while one
    // second later moves to the next day, here across the end of the year.
    const Case cases[] = {
        {DateTime(2026, 3, 1, 23, 0, 0), DateTime(2026, 3, 2, 9, 0, 0)},
        {DateTime(2026, 3, 1, 8, 0, 0), DateTime(2026, 3, 1, 9, 0, 0)},
        {DateTime(2026, 3, 1, 9, 0, 0), DateTime(2026, 3, 1, 9, 0, 0)},
        {DateTime(2026, 12, 31, 9, 0, 1), DateTime(2027, 1, 1, 9, 0, 0)},
    };
    start();
    for (const Case& c : cases) {
        WallClock::setFixed(c.now);
        user().userDailyReserve().reserveNotify();
        // The end time is kept as text, so the expected time goes through the same DateText
        // conversion before the comparison.
        EXPECT_EQ(user().userDailyReserve().reserveEndTime(), DateText::toText(c.expected)) << c.now.toString();
    }
}

TEST_F(UserTest, AGiftReservedBeforeMidnightComesAtTheMinuteNextMorning) {
    WallClock::setFixed(DateTime(2026, 3, 1, 23, 0, 0));
    start();
    UserDailyReserve& gift = user().userDailyReserve();
    EXPECT_TRUE(gift.isDoneReserve()) << "nothing reserved yet";
    gift.reserve();
    EXPECT_EQ(effects(), std::vector<std::string>{"save:DailyReserve"});
    // Reserving moves the chain on by one gift, from 1 to 2, as well as setting the end time.
    EXPECT_EQ(gift.curTableId(), 2);
    EXPECT_FALSE(gift.isDoneReserve());
    WallClock::setFixed(DateTime(2026, 3, 2, 0, 30, 0));
    EXPECT_FALSE(gift.isDoneReserve()) << "midnight is not the gift minute";
    EXPECT_EQ(gift.getNotifyTime(), DateTime(2026, 3, 2, 9, 0, 0));
    restart();
    // The boundary belongs to the finished side: at exactly 09:00 the reserve is done and there is
    // no notify time any more. The end time was read back from the save, so waiting goes on across
    // a restart.
    WallClock::setFixed(DateTime(2026, 3, 2, 9, 0, 0));
    EXPECT_TRUE(user().userDailyReserve().isDoneReserve());
    EXPECT_EQ(user().userDailyReserve().curTableId(), 2);
    EXPECT_FALSE(user().userDailyReserve().getNotifyTime()) << "no longer ahead";
}

TEST_F(UserTest, MoreThanFortyEightHoursPastTheEndTimeRestartTheChain) {
    // The two cases sit one hour on either side of the 48-hour limit. At 49 hours the gift goes
    // from 4 back to 1 and the end time is emptied; at 47 hours both stay. The taken flag is kept
    // in either case.
    for (const auto& [hoursAgo, restarts] : {std::pair{49.0, true}, std::pair{47.0, false}}) {
        engine::Preferences::store().deleteAll();
        auto record = std::make_shared<UserDailyReserveData::Data>();
        record->curTableId = 4;
        record->reserveEndTime = DateText::toText(kStart - TimeSpan::fromHours(hoursAgo));
        record->isGetReward = true;
        user().userDailyReserve().setData(record);
        EXPECT_EQ(user().userDailyReserve().curTableId(), restarts ? 1 : 4) << hoursAgo;
        EXPECT_EQ(user().userDailyReserve().reserveEndTime().empty(), restarts) << hoursAgo;
        EXPECT_TRUE(user().userDailyReserve().isGetReward()) << "the taken flag stays";
    }
}

TEST_F(UserTest, TheChainEndsAfterTheLastGiftAndALoadStartsItAgain) {
    start();
    UserDailyReserve& gift = user().userDailyReserve();
    for (int i = 0; i < 7; ++i) gift.reserve();
    // After seven reserves the id is 0, which marks the end of the chain. A further reserve then
    // changes and saves nothing, and the next load turns the 0 into gift 1.
    EXPECT_EQ(gift.curTableId(), 0);
    EXPECT_FALSE(gift.getNotifyTime());
    clearEffects();
    gift.reserve();
    EXPECT_TRUE(effects().empty());
    restart();
    EXPECT_EQ(user().userDailyReserve().curTableId(), 1);
}

TEST_F(UserTest, AnUnreadableEndTimeOrGiftIdCountsAsNone) {
    start();
    auto record = std::make_shared<UserDailyReserveData::Data>();
    record->curTableId = 40;
    record->reserveEndTime = "not a date";
    // The load cleans both fields: id 40 becomes 1 and the unreadable text becomes empty. An empty
    // end time counts as done and gives no notify time.
    user().userDailyReserve().setData(record);
    EXPECT_EQ(user().userDailyReserve().curTableId(), 1);
    EXPECT_TRUE(user().userDailyReserve().reserveEndTime().empty());
    // The log is cleared after the load so that an error from the queries below would stand out.
    log().clear();
    EXPECT_TRUE(user().userDailyReserve().isDoneReserve());
    EXPECT_FALSE(user().userDailyReserve().getNotifyTime());
    EXPECT_TRUE(errors().empty()) << "the text is not parsed again";
}

}  // namespace
}  // namespace tidewake::user_test
