/*
 * Runs a count-down label against a wall clock that the tests move by hand. The fixture puts the
 * timer on one object and its text on a child; a test passes initialize an end date as text,
 * advances the clock, then steps frames so the timer can notice. Both steps are needed after the
 * start, as the clock alone does not refresh the label.
 */
#include "framework/widget/UITimer.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::TimeSpan;
using engine::WallClock;

class UITimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<engine::SceneObject> o = makeObject("timer");
        timer = o->addComponent<Zelkor::UITimer>();
        timer->m_time = makeObject("label", o)->addComponent<engine::Text>();
        timer->m_emptyTime = "Ready";
    }
    // Turns an offset from the current wall clock into the text form that initialize reads.
    static std::string in(double seconds) { return (WallClock::now() + TimeSpan::fromSeconds(seconds)).toString("o"); }
    std::string shown() const { return timer->m_time->text(); }
    Ref<Zelkor::UITimer> timer;
    int calls = 0;
};

TEST_F(UITimerTest, CountsDownInMinutesAndSecondsAndCallsBackOnce) {
    timer->initialize(in(125.6), [&] { ++calls; });
    // The fraction is dropped: 125.6 s counts as 125, which is 2 minutes and 5 seconds.
    EXPECT_EQ(shown(), "02:05");
    WallClock::advance(TimeSpan::fromSeconds(125.2));
    frames(1);
    // 0.4 s left: no whole second, the empty text shows until the time has passed.
    EXPECT_EQ(shown(), "Ready");
    EXPECT_EQ(calls, 0);
    WallClock::advance(TimeSpan::fromSeconds(0.5));
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), "Ready");
    // Minutes do not roll over into hours: 6000 / 60 gives 100.
    EXPECT_EQ(timer->timeToString(6000), "100:00");
}

TEST_F(UITimerTest, EmptyAndUnreadableDatesEndAtOnce) {
    timer->m_time->setText("x");
    timer->initialize("", [&] { ++calls; });
    EXPECT_EQ(shown(), "Ready");
    EXPECT_EQ(calls, 1);

    timer->initialize("not a date", [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log().contains(LogType::Error, "UITimer: not a date is not a date and time"));
    // Further frames must not call back again for a date that already ended inside initialize.
    frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(UITimerTest, AFarDateStaysInRangeAndDisposeStopsTheCountDown) {
    timer->initialize("9999-12-31T23:59:59", [&] { ++calls; });
    // 2147483647 seconds are 35791394 minutes and 7 seconds.
    EXPECT_EQ(shown(), "35791394:07");  // the whole-second count is held at the int maximum

    timer->initialize(in(10), [&] { ++calls; });
    EXPECT_EQ(shown(), "00:10");
    // The clock then passes the end by ten seconds, yet the callback stays silent and the label
    // keeps its last text.
    timer->Dispose();
    WallClock::advance(TimeSpan::fromSeconds(20));
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shown(), "00:10");

    // initialize restarts cleanly.
    timer->initialize(in(3), [&] { ++calls; });
    WallClock::advance(TimeSpan::fromSeconds(4));
    frames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
