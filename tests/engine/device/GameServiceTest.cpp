/*
 * Takes the static GameService through sign-in, reports, friends and screens, then reads back what
 * it recorded. Reports fail until a sign-in has succeeded, and a queued result overrides one later
 * call of its kind. In deferred mode an answer waits for answerPending instead of arriving inside
 * the call.
 */
#include "engine/device/GameService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/LogCapture.h"

using engine::GamePlayer;
using engine::GameService;

namespace {

class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override { GameService::reset(); }
    void TearDown() override { GameService::reset(); }
};

TEST_F(GameServiceTest, SignInSucceedsUnlessScriptedOtherwise) {
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&](bool ok, const std::string& error) { answers.emplace_back(ok, error); };

    GameService::queueAuthenticateResult(false, "no account");
    GameService::authenticate(record);
    EXPECT_FALSE(GameService::isAuthenticated());
    // The queued refusal was used up by the first attempt, so this one falls back to success.
    GameService::authenticate(record);
    EXPECT_TRUE(GameService::isAuthenticated());
    GameService::authenticate(nullptr);  // an empty callback is allowed

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(false, std::string("no account")));
    EXPECT_EQ(answers[1], std::make_pair(true, std::string()));
    // Counts attempts, not answers: the refused one and the one without a callback are included.
    EXPECT_EQ(GameService::authenticateCount(), 3);
    EXPECT_EQ(GameService::localPlayerId(), "local-player");
}

TEST_F(GameServiceTest, ReportsFailUntilSignedInAndCanBeScripted) {
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };
    // Sent before sign-in, so it answers false, yet it still appears among the achievement
    // reports.
    GameService::reportProgress("ach_first_fish", 100.0, record);
    GameService::authenticate(nullptr);
    GameService::reportScore(1234567890123LL, "lb_caught", record);
    // Applies to the next report, the one at 50 percent; the score before it has already been
    // answered.
    GameService::queueReportResult(false);
    GameService::reportProgress("ach_ten_fish", 50.0, record);
    GameService::reportProgress("ach_ten_fish", 100.0, nullptr);

    // Four reports give three results, because the last one has no callback.
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
    auto achievements = GameService::achievementReports();
    ASSERT_EQ(achievements.size(), 3u);
    EXPECT_EQ(achievements[0].achievementId, "ach_first_fish");
    EXPECT_DOUBLE_EQ(achievements[1].percent, 50.0);
    EXPECT_TRUE(achievements[2].succeeded);
    auto scores = GameService::scoreReports();
    ASSERT_EQ(scores.size(), 1u);
    // The score does not fit in 32 bits, so narrowing it anywhere on the way would show here.
    EXPECT_EQ(scores[0].score, 1234567890123LL);
    EXPECT_EQ(scores[0].leaderboardId, "lb_caught");
}

TEST_F(GameServiceTest, DeferredAnswersWaitForTheDrain) {
    GameService::setDeferred(true);
    GameService::setFriends({{"f1", "Mira"}, {"f2", "Oto"}});
    std::vector<std::string> order;
    GameService::authenticate([&](bool ok, const std::string&) {
        order.push_back(ok ? "signed-in" : "failed");
        GameService::loadFriends([&](bool ok2) { order.push_back(ok2 ? "friends" : "no-friends"); });
    });
    // The sign-in takes effect when its answer is delivered, not when it is requested.
    EXPECT_FALSE(GameService::isAuthenticated());
    EXPECT_TRUE(order.empty());

    EXPECT_EQ(GameService::answerPending(), 1u);  // the friends answer came meanwhile: next drain
    EXPECT_EQ(order, std::vector<std::string>{"signed-in"});
    EXPECT_EQ(GameService::answerPending(), 1u);
    EXPECT_EQ(order.back(), "friends");
    ASSERT_EQ(GameService::friends().size(), 2u);
    EXPECT_EQ(GameService::friends()[1].name, "Oto");
}

TEST_F(GameServiceTest, ScreensAreRecordedAndAFailingCallbackIsLogged) {
    GameService::showLeaderboardUI();
    GameService::showAchievementsUI();
    EXPECT_EQ(GameService::screensShown(), (std::vector<std::string>{"leaderboard", "achievements"}));

    testing_support::LogCapture log;
    GameService::authenticate([](bool, const std::string&) { throw std::runtime_error("caller broke"); });
    // The sign-in holds although its callback threw: the exception ends up in the log and undoes
    // nothing.
    EXPECT_TRUE(GameService::isAuthenticated());
    EXPECT_TRUE(log.contains(engine::LogType::Exception, "caller broke"));
}

}  // namespace

namespace {

// Uses no fixture, so it resets the service itself at both ends. Its checks are all EXPECT, which
// let the test run on after a failure and reach the closing reset.
TEST(GameServiceNoAnswerTest, ScriptedSignInNeverAnswersAndTheNextOneDoes) {
    GameService::reset();
    int answers = 0;
    GameService::queueAuthenticateNoAnswer();
    GameService::authenticate([&](bool, const std::string&) { ++answers; });
    // The silent sign-in is not parked for a later drain.
    EXPECT_EQ(GameService::answerPending(), 0u);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(GameService::isAuthenticated());
    // Success adds 10 and failure 100, so a total of exactly 10 means one successful answer and
    // none from the first attempt.
    GameService::authenticate([&](bool ok, const std::string&) { answers += ok ? 10 : 100; });
    EXPECT_EQ(answers, 10);
    EXPECT_EQ(GameService::authenticateCount(), 2);
    GameService::reset();
}

}  // namespace
