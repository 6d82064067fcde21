#include "game/services/social/GameSocialGoogle.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/CloudStore.h"
#include "engine/device/GameService.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/WallClock.h"
#include "framework/crypto/AES.h"
#include "game/data/save/GameConstants.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/player/user/User.h"
#include "game/services/social/GameSocialManager.h"
#include "tests/game/data/GameDataTest.h"

using engine::CloudOutcome;
using engine::CloudStore;
using engine::GameService;
using engine::Ref;
using tidewake::eSocialResult;
using tidewake::GameSocialGoogle;
using tidewake::GameSocialManager;
using ePlatform = Zelkor::SocialPlatform::ePlatform;

namespace {

class GameSocialGoogleTest : public game_data_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        useLanguage(tidewake::eLanguage::En);
        write("Table/StringTable", "id\tKr\tEn\n2044\t-\tLoad the cloud save from {0}?\n");
        // For type 1 the value is the number of fish caught that earns the achievement; for type 2
        // it is the id of one particular fish.
        write("Table/AchievementsTable",
              "id\tachievementType\tvalue\tachievementId\n"
              "1\t1\t0\tfirst_cast\n"
              "2\t1\t100\tcatch_100\n"
              "3\t1\t200\tcatch_200\n"
              "4\t2\t8\tlantern_squidlet\n"
              "5\t2\t9\tcrown_turtlefish\n");
        loadTables();
        // The save cipher of the cloud blob (the table fixtures above are plain).
        tidewake::GameConstants::setCrypto("ZmVkY2JhOTg3NjU0MzIxMA==", "MDEyMzQ1Njc4OWFiY2RlZg==");
        engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
        social = GameSocialManager::instance();
        social->initialize();
        // Read after initialize, which creates the Google object.
        google = social->google();
        log().clear();
    }
    // Answers are appended in the order they come, so a duplicate or a late one shows up as an
    // extra entry.
    GameSocialGoogle::ResultCallback record() {
        return [this](eSocialResult r) { results.push_back(r); };
    }
    // Gives the ids in report order with repeats kept, and checks on the way that each report is
    // for a full 100 percent.
    std::vector<std::string> reported() const {
        std::vector<std::string> ids;
        for (const auto& r : GameService::achievementReports()) {
            EXPECT_EQ(r.percent, 100);
            ids.push_back(r.achievementId);
        }
        return ids;
    }
    // Needs the network to be on and no failing sign-in in the queue. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    void signIn() {
        social->login(ePlatform::Google, {});
        frames(1);
        ASSERT_TRUE(google->isLoggedIn());
    }
    // Real seconds of frames: the time-outs count unscaled time.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60.0f) + 2); }

    Ref<GameSocialManager> social;
    Ref<GameSocialGoogle> google;
    std::vector<eSocialResult> results;
};

using R = std::vector<eSocialResult>;

}  // namespace

TEST_F(GameSocialGoogleTest, InitialiseListsGoogleThenFacebookOnce) {
    EXPECT_EQ(social->activePlatforms(), (std::vector<ePlatform>{ePlatform::Google, ePlatform::FaceBook}));
    ASSERT_TRUE(google);
    EXPECT_EQ(google->sceneObject().name(), "GameSocialGoogle");
    EXPECT_TRUE(social->existPlatform(ePlatform::Google));
    // FaceBook is listed as active but has no platform object, so the two queries differ for it.
    EXPECT_FALSE(social->existPlatform(ePlatform::FaceBook));
    // A second call only warns; the list keeps its two entries.
    social->initialize();
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "GameSocialManager is already initialized"));
    EXPECT_EQ(social->activePlatforms().size(), 2u);

    EXPECT_EQ(social->getLoggedInCount(), 0);
    signIn();
    EXPECT_EQ(social->getLoggedInPlatforms(), (std::vector<ePlatform>{ePlatform::Google}));
    EXPECT_FALSE(social->isAllLoggedIn());  // FaceBook never signs in
    // Starts as true so that a callback that never comes would fail the check as well.
    bool facebook = true;
    social->login(ePlatform::FaceBook, [&](bool ok, const std::string&) { facebook = ok; });
    EXPECT_FALSE(facebook);
}

TEST_F(GameSocialGoogleTest, AchievementReportTable) {
    struct Case {
        int caught;
        int catchWindows;
        std::vector<std::string> reports;
    };
    // The caught count lives in the shared user and can only go up, so the rows must stay in
    // rising order. 150 reaches the thresholds 0 and 100 but not 200, and exactly 200 reaches that
    // one too. With two windows the same ids are reported again, as no memory of earlier reports
    // is kept.
    const std::vector<Case> cases = {
        {0, 1, {"first_cast"}},
        {150, 1, {"first_cast", "catch_100"}},
        {150, 2, {"first_cast", "catch_100", "first_cast", "catch_100"}},
        {200, 1, {"first_cast", "catch_100", "catch_200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caught);
        GameService::reset();
        tidewake::UserInfo& info = tidewake::User::instance().userInfo();
        while (info.caughtFishCount() < c.caught) info.addCaughtFishCount();
        for (int i = 0; i < c.catchWindows; ++i) social->setAchievementCaughtFishCount();
        EXPECT_EQ(reported(), c.reports);
    }
    GameService::reset();
    // 8 is the value of a type 2 row and is reported; 3 matches no such row and is passed over.
    social->setAchievementCaughtFish(8);
    social->setAchievementCaughtFish(3);
    EXPECT_EQ(reported(), (std::vector<std::string>{"lantern_squidlet"}));
}

TEST_F(GameSocialGoogleTest, ScreenRequests) {
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    google->showLeaderboardUI(record());
    engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
    // Used up by the achievements request that follows, so the one after it signs in normally.
    GameService::queueAuthenticateResult(false);
    google->showAchievementsUI(record());
    // The answer to a sign-in comes over frames here, so the result is not read right after the
    // call.
    frames(2);
    EXPECT_FALSE(google->isShowing());
    google->showAchievementsUI(record());  // signs in, then succeeds
    frames(2);
    google->showLeaderboardUI(record());  // signed in
    EXPECT_EQ(results, (R{eSocialResult::InternetReachable, eSocialResult::Fail, eSocialResult::Success,
                          eSocialResult::Success}));
    EXPECT_TRUE(google->isShowing());
    EXPECT_FALSE(google->isLogining());
    EXPECT_TRUE(GameService::screensShown().empty());  // neither operation opens a screen
}

TEST_F(GameSocialGoogleTest, ASignInThatNeverAnswersTimesOutWithFail) {
    GameService::queueAuthenticateNoAnswer();
    google->showAchievementsUI(record());
    EXPECT_TRUE(google->isLogining());
    EXPECT_TRUE(social->isLogining());
    // This request gets no answer of its own, which is why a single Fail is expected in the end.
    google->showAchievementsUI(record());  // dropped while the first waits
    // Stops just short of the limit to show that the time-out does not come early; the further
    // second takes it past.
    wait(GameSocialGoogle::kRequestTimeoutSeconds - 1);
    EXPECT_TRUE(results.empty());
    wait(1);
    EXPECT_EQ(results, (R{eSocialResult::Fail}));
    EXPECT_FALSE(google->isLogining());
    // The overlay shown during the wait must be released on a time-out too, or the game would stay
    // in its loading state.
    EXPECT_FALSE(tidewake::GameSceneManager::instance()->isLoading());  // the wait overlay let go
    // A later request goes through.
    google->showAchievementsUI(record());
    frames(2);
    EXPECT_EQ(results, (R{eSocialResult::Fail, eSocialResult::Success}));
}

TEST_F(GameSocialGoogleTest, EverySaveAnswersExactlyOnce) {
    struct Case {
        const char* name;
        bool online;
        bool signedIn;
        std::optional<bool> signInResult;  // scripted sign-in, none: unscripted
        std::optional<CloudOutcome> cloud;
        eSocialResult answer;
    };
    const std::vector<Case> cases = {
        {"offline", false, false, std::nullopt, std::nullopt, eSocialResult::InternetReachable},
        {"sign-in fails", true, false, false, std::nullopt, eSocialResult::Fail},
        {"signs in and saves", true, false, true, std::nullopt, eSocialResult::Success},
        {"signed in", true, true, std::nullopt, std::nullopt, eSocialResult::Success},
        {"cloud fails", true, true, std::nullopt, CloudOutcome::Failure, eSocialResult::Fail},
        {"cloud never answers", true, true, std::nullopt, CloudOutcome::NoAnswer, eSocialResult::Fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cloud store must be emptied as well: the case where the cloud fails expects nothing
        // stored, although the case before it saved.
        GameService::reset();
        CloudStore::reset();
        results.clear();
        // The order matters. signIn would use up a scripted result queued before it, and it needs
        // the network that an offline case switches off below.
        if (c.signedIn) signIn();
        if (c.signInResult) GameService::queueAuthenticateResult(*c.signInResult);
        if (c.cloud) CloudStore::queueOutcome(*c.cloud);
        engine::Application::setInternetReachability(c.online ? engine::Reachability::ViaLocalArea
                                                               : engine::Reachability::NotReachable);
        google->saveToCloud(record());
        // Waits out the full time-out even when the answer came at once, so that a second answer
        // from the time-out would be caught.
        wait(GameSocialGoogle::kRequestTimeoutSeconds);
        EXPECT_EQ(results, (R{c.answer}));
        EXPECT_FALSE(google->isLogining());
        // Data reaches the store only when the request was answered with Success.
        EXPECT_EQ(CloudStore::stored(GameSocialGoogle::kCloudSaveName).has_value(), c.answer == eSocialResult::Success);
    }
}

TEST_F(GameSocialGoogleTest, ASaveWhileAnotherRequestRunsAnswersFailAtOnce) {
    signIn();
    // Holds the cloud's answers back until answerPending, which keeps the first save open while
    // the second is made.
    CloudStore::setDeferred(true);
    google->saveToCloud(record());
    google->saveToCloud(record());
    // The Fail belongs to the second save, refused on the spot; the first is still waiting.
    EXPECT_EQ(results, (R{eSocialResult::Fail}));
    CloudStore::answerPending();
    EXPECT_EQ(results, (R{eSocialResult::Fail, eSocialResult::Success}));
    // The late answer after a time-out reaches nobody.
    google->saveToCloud(record());
    // The time-out answers this save with Fail and closes it, so the cloud's own answer below
    // finds no callback to run.
    wait(GameSocialGoogle::kRequestTimeoutSeconds);
    CloudStore::answerPending();
    EXPECT_EQ(results, (R{eSocialResult::Fail, eSocialResult::Success, eSocialResult::Fail}));
}

TEST_F(GameSocialGoogleTest, LoadOffersTheRestoreDialogWithTheSavedDate) {
    signIn();
    google->loadFromCloud(record());
    EXPECT_EQ(results, (R{eSocialResult::NoCloudData}));

    // A fixed clock makes both the date in the dialog text and the stored ticks known in advance.
    engine::WallClock::setFixed(engine::DateTime(2026, 3, 14, 9, 26, 53));
    google->saveToCloud(record());
    results.clear();
    google->loadFromCloud(record());
    // The load is not answered yet: it waits for the player's choice.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(google->hasPendingRestore());
    EXPECT_EQ(google->pendingRestoreText(), "Load the cloud save from Mar 14, 2026(9:26:53)?");
    EXPECT_FALSE(google->isLogining());
    // Declining closes the offer without calling the callback, so the requester must not count on
    // an answer here.
    google->answerRestore(false);
    EXPECT_FALSE(google->hasPendingRestore());
    EXPECT_TRUE(results.empty());

    std::vector<int64_t> times;
    google->getSavedDataTime([&](int64_t t) { times.push_back(t); });
    google->existData([&](bool e) { times.push_back(e ? 1 : 0); });
    // Offline, the saved time is given as 0, although a save exists.
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    google->getSavedDataTime([&](int64_t t) { times.push_back(t); });
    EXPECT_EQ(times, (std::vector<int64_t>{engine::DateTime(2026, 3, 14, 9, 26, 53).ticks(), 1, 0}));
}

TEST_F(GameSocialGoogleTest, ABrokenBlobWritesNothingAndAnswersFail) {
    signIn();
    // The first blob cannot be decrypted. The second is encrypted with the game's own key and
    // vector, but holds a plain number under userInfoData, so it fails only once its contents are
    // read.
    for (const std::string& blob : {std::string("not a cipher text"),
                                    Zelkor::AES::Encode("{\"userInfoData\":7}", tidewake::GameConstants::AESIv(),
                                                        tidewake::GameConstants::AESKey())}) {
        results.clear();
        CloudStore::put(GameSocialGoogle::kCloudSaveName, {blob, engine::DateTime(2026, 1, 2).ticks()});
        // Starts from empty preferences, so any data found afterwards could only have come from
        // the broken blob.
        engine::Preferences::deleteAll();
        google->loadFromCloud(record());
        // The offer appears for a broken blob as well; the failure comes out only when the player
        // accepts.
        ASSERT_TRUE(google->hasPendingRestore());
        google->answerRestore(true);
        EXPECT_EQ(results, (R{eSocialResult::Fail}));
        EXPECT_TRUE(tidewake::UserDataSerializer::isDataEmpty());
        EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed load cloud data"));
    }
}

TEST_F(GameSocialGoogleTest, LoadRequestsWhileSigningInAreDropped) {
    // Keeps the sign-in open, so the second load arrives while the first is still waiting for it.
    GameService::setDeferred(true);
    google->loadFromCloud(record());
    google->loadFromCloud(record());
    EXPECT_TRUE(google->isLogining());
    GameService::answerPending();
    frames(1);
    // One answer for two requests: the second was dropped without a result, unlike a second save,
    // which gets Fail.
    EXPECT_EQ(results, (R{eSocialResult::NoCloudData}));
    EXPECT_FALSE(google->isLogining());
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    // The network is checked again for each load, so being signed in already does not help.
    google->loadFromCloud(record());
    EXPECT_EQ(results, (R{eSocialResult::NoCloudData, eSocialResult::InternetReachable}));
}
