// The cloud save and load of the player's state through the real scenes: saved in "Play",
// changed, then read back from the cloud through "LoadData".

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/CloudStore.h"
#include "engine/device/GameService.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/social/GameSocialManager.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/base/UIToastWindow.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace content_test {
namespace {

using tidewake::eSocialResult;
using tidewake::GameSocialGoogle;
using tidewake::GameSocialManager;

// Drives the cloud save and restore through the running game, using the player's caught-fish count
// as the marker that shows which state is loaded. Results arrive through callbacks gathered in one
// list, so their number and order can be checked against the steps. A save finishes at once, while
// a load waits for the player's answer to a dialog and then goes through a scene reload.
class CloudSaveRoundTripTest : public StartUpFixture {};

TEST_F(CloudSaveRoundTripTest, ASavedStateComesBackAfterTheRestoreDialog) {
    // Set before the start scenes run, since the sign-in checked below happens during them.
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
    // No frame has run since the call, so the save has to report its result before it returns.
    ASSERT_EQ(results, (std::vector<eSocialResult>{eSocialResult::Success}));

    while (info.caughtFishCount() < 9) info.addCaughtFishCount();
    // The count is 3 in the cloud and 9 in memory by now, so the 3 read at the end can only come
    // from the restored copy.
    google->loadFromCloud([&](eSocialResult r) { results.push_back(r); });
    ASSERT_TRUE(google->hasPendingRestore());
    // The restore dialog, answered with its yes button.
    engine::Ref<tidewake::UIMessageWindow> dialog;
    ASSERT_TRUE(runUntil([&] { return (dialog = engine::World::findAnyObjectOfType<tidewake::UIMessageWindow>()).isValid(); }));
    // The text shows the time to the second, so this matches only while the wall clock still reads
    // the same second as at the save.
    const std::string savedAt = engine::DateTime(engine::WallClock::now()).toString("MMM dd, yyyy(H:mm:ss)");
    EXPECT_EQ(dialog->m_desc->text(), tidewake::StringHelper::get(2044, Zelkor::Args{savedAt}));
    frames(60);  // the dialog's fade
    // Forgets the scenes of the start, so the comparison below sees only the loads the restore
    // causes.
    scenes.clear();
    ASSERT_TRUE(dialog->m_btnYes);
    EXPECT_TRUE(testing_support::UiInput::isHittable(dialog->m_btnYes->transform()));
    EXPECT_TRUE(testing_support::UiInput(player(), input()).click(dialog->m_btnYes->transform()));
    // The load adds its result only after the dialog is answered; until then the list holds just
    // the save's entry.
    ASSERT_TRUE(runUntil([&] { return results.size() == 2; }));  // after the dialog's close
    EXPECT_EQ(results, (std::vector<eSocialResult>{eSocialResult::Success, eSocialResult::Success}));
    ASSERT_TRUE(runUntil([this] { return !scenes.empty() && scenes.back() == "Play" && !isLoading(); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadData", "Play"}));
    EXPECT_EQ(tidewake::User::instance().userInfo().caughtFishCount(), 3);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(CloudSaveRoundTripTest, OfflineScreenRequestsShowTheNoNetworkToast) {
    startAndAccept();
    ASSERT_TRUE(runUntil([] { return playScene().isValid() && !isLoading(); }));
    // Cut only once Play is up, so it is the leaderboard request that meets the missing network
    // and not the start-up.
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    GameSocialManager::instance()->showLeaderboardUI();
    engine::Ref<tidewake::UIToastWindow> toast;
    ASSERT_TRUE(runUntil([&] { return (toast = engine::World::findAnyObjectOfType<tidewake::UIToastWindow>()).isValid(); }));
    EXPECT_EQ(toast->m_desc->text(), tidewake::StringHelper::get(2065));
}

}  // namespace
}  // namespace content_test
