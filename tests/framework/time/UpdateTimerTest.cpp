/*
 * Checks three small helpers: a timer that reports when its period has passed, an id counter and
 * the version string. The timer and the counter carry state from call to call, so the order of the
 * calls within a test matters.
 */
#include "framework/time/UpdateTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/pool/UUID.h"
#include "framework/core/Version.h"

namespace {

// 0.6 + 0.6 = 1.2 passes the period of 1, and the elapsed time returns to 0 instead of keeping
// 0.2. Without clearElapsedTime the last update would reach 1.2 and report.
TEST(UpdateTimer, ReportsOnceThePeriodHasPassedAndDropsTheExcess) {
    Zelkor::UpdateTimer t;
    t.initialize(1.0f, false);
    EXPECT_FALSE(t.update(0.6f));
    EXPECT_TRUE(t.update(0.6f));
    EXPECT_EQ(t.elapsedTime(), 0.0f);
    EXPECT_FALSE(t.update(0.6f));
    t.clearElapsedTime();
    EXPECT_FALSE(t.update(0.6f));
}

TEST(UpdateTimer, ImmediatelyReportsOnTheNextUpdate) {
    Zelkor::UpdateTimer t;
    t.initialize(1.0f, true);
    EXPECT_TRUE(t.update(0.0f));
    EXPECT_FALSE(t.update(0.0f));
    Zelkor::UpdateTimer zero;  // period 0: every update reports
    EXPECT_TRUE(zero.update(0.0f));
}

TEST(UUID, CountsFromOneAndRestarts) {
    Zelkor::UUID id;
    EXPECT_EQ(id.make(), 1);
    EXPECT_EQ(id.make(), 2);
    EXPECT_EQ(id.make(), 3);
    id.initialize();
    EXPECT_EQ(id.make(), 1);
    EXPECT_EQ(Zelkor::Version::value, "1.14.57.16");
}

// A counter that starts from any last id.
struct UUIDFrom : Zelkor::UUID {
    explicit UUIDFrom(int32_t last) { m_uuid = last; }
};

// The wrapped counter runs up through the negative ids and does not skip 0.
TEST(UUID, WrapsPastTheTopOfIntAndKeepsCounting) {
    UUIDFrom id(std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(id.make(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(id.make(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(id.make(), std::numeric_limits<int32_t>::min() + 1);
    UUIDFrom nearlyRound(-2);
    EXPECT_EQ(nearlyRound.make(), -1);
    EXPECT_EQ(nearlyRound.make(), 0);
    EXPECT_EQ(nearlyRound.make(), 1);
}

}  // namespace
