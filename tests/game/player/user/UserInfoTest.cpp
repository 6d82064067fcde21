// Settings switches and the lifetime catch counter.

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

TEST_F(UserTest, MusicSwitchSilencesAtOnceSavesAndIsPassedOnAfterARestart) {
    start();
    user().userInfo().setIsActiveBgm(false);
    EXPECT_FALSE(SoundManager::instance()->isActiveBgm());
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Info"});
    // The whole text is compared, so renaming, adding or reordering a field of the record breaks
    // this check.
    EXPECT_EQ(storedJson("Info"),
              R"({"isActiveBgm":false,"isActiveSE":true,"isAskReview":false,"isNoAds":false,"caughtFishCount":0,"isShowCartoon":false})");
    // The sound manager is switched on again behind the setting's back. When it is off after the
    // restart, that can only come from the load passing on the stored value.
    SoundManager::instance()->setActiveBgm(true);
    restart();
    EXPECT_FALSE(user().userInfo().isActiveBgm());
    EXPECT_FALSE(SoundManager::instance()->isActiveBgm()) << "loading passes the stored switch on";
    EXPECT_TRUE(SoundManager::instance()->isActiveSE());
}

TEST_F(UserTest, TheCatchCounterStopsAtTheMaximumWithoutSaving) {
    start();
    user().userInfo().addCaughtFishCount();
    EXPECT_EQ(user().userInfo().caughtFishCount(), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Info"});
    auto record = std::make_shared<UserInfoData::Data>();
    record->caughtFishCount = std::numeric_limits<int64_t>::max();
    // The maximum is loaded, since it cannot be reached by counting. One more catch would
    // overflow, so the counter stays put and, having not changed, is not saved.
    user().userInfo().setData(record);
    clearEffects();
    user().userInfo().addCaughtFishCount();
    EXPECT_EQ(user().userInfo().caughtFishCount(), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(effects().empty());
}

TEST_F(UserTest, RunValuesChangeWithoutSaving) {
    start();
    UserInfo& info = user().userInfo();
    info.setCurAquariumId(2);
    info.setCurDayEvaluate(0.3f);
    info.fishingSuccessCount = 4;
    info.fishingFailed = true;
    EXPECT_TRUE(effects().empty());
    // These values belong to one run: nothing was saved, so the restart brings back aquarium 1, a
    // day value of 0, no successes and no failure.
    restart();
    EXPECT_EQ(user().userInfo().curAquariumId(), 1);
    EXPECT_FLOAT_EQ(user().userInfo().curDayEvaluate(), 0.0f);
    EXPECT_EQ(user().userInfo().fishingSuccessCount, 0);
    EXPECT_FALSE(user().userInfo().fishingFailed);
}

}  // namespace
}  // namespace tidewake::user_test
