// The derived fishing status: recomputed from the gear, the bait's bites and its size class.

#include <gtest/gtest.h>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

// Checks the status values that follow from gear and bait: line length, hit points, carrying limit
// and bait size. start() computes them from the first rows and empties the effect list, so what is
// listed afterwards was caused by the test itself.
TEST_F(UserTest, LineLengthIsLengthenedByTheReelFraction) {
    start();
    for (int i = 0; i < 3; ++i) user().userFishLine().upgrade();  // row 4: 10.5
    for (int i = 0; i < 5; ++i) user().userReel().upgrade();      // row 6: 0.2
    // The reel's fraction goes on top of the line's own length: 10.5 * (1 + 0.2) = 12.6.
    EXPECT_NEAR(user().userStatus().length(), 12.6f, 1e-4f);
    user().userStatus().setCheatLength(99.0f);
    EXPECT_FLOAT_EQ(user().userStatus().length(), 99.0f);
    // An override lasts only until the next calculation, which derives the length from the gear
    // again.
    user().userStatus().calculate();
    EXPECT_NEAR(user().userStatus().length(), 12.6f, 1e-4f);
}

TEST_F(UserTest, BitesTakeHitPointsDownToZeroAndShowWhatIsLeft) {
    start();
    UserStatus& status = user().userStatus();
    ASSERT_EQ(status.curBaitHp(), 3);
    const std::vector<std::pair<int, std::vector<std::string>>> bites = {
        {2, {"sound:11007", "msg:MsgUIPopTriggerTextEffect"}},
        {1, {"sound:11007", "msg:MsgUIPopTriggerTextEffect"}},
        {0, {"sound:11007"}},
        {0, {"sound:11007"}}};
    // From 3 hit points the bites leave 2, 1, 0 and 0. The text effect is posted only while
    // something is left; the sound plays at every bite.
    for (const auto& [left, posted] : bites) {
        clearEffects();
        status.setDamage();
        EXPECT_EQ(status.curBaitHp(), left);
        EXPECT_EQ(effects(), posted) << left;
    }
}

TEST_F(UserTest, ChangingGearRefillsTheBait) {
    start();
    user().userStatus().setDamage();
    user().userStatus().setDamage();
    user().userBoat().equip(2);
    EXPECT_EQ(user().userStatus().curBaitHp(), 3);
    EXPECT_EQ(user().userStatus().maxCarry(), 14);
}

TEST_F(UserTest, ResettingTheBaitSizeAlwaysPostsTheColour) {
    start();
    user().userStatus().resetBaitSize();
    user().userStatus().setEBaitSize(eSizeType::Big);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Big);
    user().userStatus().resetBaitSize();
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    // Three calls, three messages: the first reset posts too, although no size had been set before
    // it.
    EXPECT_EQ(effects(), std::vector<std::string>(3, "msg:MsgRefreshBaitColor"));
}

}  // namespace
}  // namespace tidewake::user_test
