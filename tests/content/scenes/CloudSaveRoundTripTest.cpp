// The cloud save and load of the player's state through the real scenes: saved in "Play",
// changed, then read back from the cloud through "LoadData".

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/CloudStore.h"
#include "engine/device/GameService.h"
#include "game/data/user/User.h"
#include "game/shell/social/GameSocialManager.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace content_test {
namespace {

using tidewake::eSocialResult;
using tidewake::GameSocialGoogle;
using tidewake::GameSocialManager;

class CloudSaveRoundTripTest : public StartUpFixture {};

TEST_F(CloudSaveRoundTripTest, ASavedStateComesBackAfterTheRestoreDialog) {
    engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
    startAndAccept();
    ASSERT_TRUE(runUntil([] { return playScene().isValid() && !isLoading(); }));
    engine::Ref<GameSocialGoogle> google = GameSocialManager::instance()->google();
    ASSERT_TRUE(google);
    EXPECT_TRUE(google->isLoggedIn());  // the start scene signed in

    tidewake::UserInfo& info = tidewake::User::instance().userInfo();
    while (info.caughtFishCount() < 3) info.addCaughtFishCount();
    std::vector<eSocialResult> results;
    google->saveToCloud([&](eSocialResult r) { results.push_back(r); });
    ASSERT_EQ(results, (std::vector<eSocialResult>{eSocialResult::Success}));

    while (info.caughtFishCount() < 9) info.addCaughtFishCount();
    google->loadFromCloud([&](eSocialResult r) { results.push_back(r); });
    ASSERT_TRUE(google->hasPendingRestore());
    scenes.clear();
    google->answerRestore(true);
    EXPECT_EQ(results, (std::vector<eSocialResult>{eSocialResult::Success, eSocialResult::Success}));
    ASSERT_TRUE(runUntil([this] { return !scenes.empty() && scenes.back() == "Play" && !isLoading(); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadData", "Play"}));
    EXPECT_EQ(tidewake::User::instance().userInfo().caughtFishCount(), 3);
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace content_test
