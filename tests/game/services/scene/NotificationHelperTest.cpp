/*
 * Checks that both notification helpers return the time left until the moment they are given.
 */
#include "game/services/scene/NotificationHelper.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class NotificationHelperTest : public testing_support::EngineTest {};

TEST_F(NotificationHelperTest, DelaysAreComputedOutsideStartAndLogo) {
    // The exact comparison with 90 seconds holds only if the wall clock stands still between this
    // line and the calls.
    const engine::DateTime later = engine::WallClock::now() + engine::TimeSpan::fromSeconds(90);
    EXPECT_EQ(NotificationHelper::sendDailyReserveNotify(later), engine::TimeSpan::fromSeconds(90));
    EXPECT_EQ(NotificationHelper::sendAquariumGoldNotify(later), engine::TimeSpan::fromSeconds(90));
}

}  // namespace
}  // namespace tidewake
