/*
 * Checks that screen requests on this platform sign the player in first when needed and then open
 * the screen. The answers arrive inside the calls, so the test steps no frames.
 */
#include "game/services/social/GameSocialApple.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/GameService.h"
#include "tests/support/EngineTest.h"

using engine::GameService;
using tidewake::eSocialResult;
using tidewake::GameSocialApple;

namespace {
class GameSocialAppleTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(GameSocialAppleTest, ScreensOpenAfterASignInWhenNeeded) {
    engine::Ref<GameSocialApple> apple = makeObject("Apple")->addComponent<GameSocialApple>();
    apple->initialize({});
    EXPECT_TRUE(log().contains("GameSocialApple config"));
    std::vector<eSocialResult> results;
    auto record = [&](eSocialResult r) { results.push_back(r); };

    // Without a network the request is answered with InternetReachable, and no sign-in is tried.
    apple->showAchievementsUI(record);  // offline
    engine::Application::setInternetReachability(engine::Reachability::ViaCarrierData);
    // Scripts the outcome of one sign-in only, so the achievements request fails and the
    // leaderboard request after it can succeed.
    GameService::queueAuthenticateResult(false);
    apple->showAchievementsUI(record);
    apple->showLeaderboardUI(record);  // signs in, then opens
    apple->showAchievementsUI(record);  // signed in
    EXPECT_EQ(results, (std::vector<eSocialResult>{eSocialResult::InternetReachable, eSocialResult::Fail,
                                                   eSocialResult::Success, eSocialResult::Success}));
    // Four requests but two screens: neither the offline one nor the failed one opened anything.
    EXPECT_EQ(GameService::screensShown(), (std::vector<std::string>{"leaderboard", "achievements"}));
    EXPECT_TRUE(apple->isShowing());
    EXPECT_FALSE(apple->isLogining());
    apple->saveToCloud(record);  // does nothing on this platform
    EXPECT_EQ(results.size(), 4u);
}
