/*
 * Checks rod and reel upgrades on the cards of the box menu and in the separate upgrade window. A
 * test sets rod, gold and reachability, opens a window and calls its handlers; an upgrade is
 * either paid with gold or earned by a video, whose end the test plays with reward(). Results are
 * read from the user data, the visible contents and the number of marker messages posted. Because
 * a reward arrives later than the tap, several tests change the rod or close the window in
 * between.
 */
#include "game/windows/upgrade/UIUpgradeLayoutGroupItem.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "game/data/records/UserReelData.h"
#include "game/data/records/UserRodData.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"
#include "game/windows/upgrade/UIUpgradeWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;

// Shared by the card tests and, through UpgradeWindowTest, by the tests of the upgrade window.
class UpgradeTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The video is offered only when online, so tests start from there.
        online();
        // Counts one message type and ignores the rest. Opening a window may post it too, so tests
        // set the count to 0 just before the step they measure.
        GameMsgManager::instance()->setObserver([this](const Zelkor::Msg& msg) {
            if (dynamic_cast<const MsgUIRefreshCanAcquiresMarker*>(&msg)) ++markerPosts;
        });
    }
    static void online(bool on = true) {
        engine::Application::setInternetReachability(on ? engine::Reachability::ViaLocalArea
                                                         : engine::Reachability::NotReachable);
    }
    // Replaces the rod's data with a new record. For the rods used here the level equals the table
    // id: setRod(10) shows as level 10.
    static void setRod(int32_t tableId) {
        auto data = std::make_shared<UserRodData::Data>();
        data->tableId = tableId;
        user().userRod().setData(data);
    }
    engine::Ref<UIBoxMenuWindow> openBox() {
        ui().openBoxMenuWindow(std::make_shared<UIBoxMenuWindowCreateData>());
        frames(40);
        return window<UIBoxMenuWindow>(eWindow::BoxMenuWindow);
    }
    // Returns an empty reference if no card has that type.
    static engine::Ref<UIUpgradeLayoutGroupItem> card(const engine::Ref<UIBoxMenuWindow>& box, eUpgradeType type) {
        for (const auto& item : box->uiUpgradeLayoutGroup()->getEnumerator()) {
            auto* c = dynamic_cast<UIUpgradeLayoutGroupItem*>(item.get());
            if (c && c->type() == type) return engine::Ref<UIUpgradeLayoutGroupItem>(c);
        }
        return {};
    }
    // Which content the card offers: "pay", "ads" or "max".
    static std::string offer(const UIUpgradeLayoutGroupItem& c) {
        std::string out;
        if (c.m_objUpgradeButtonContent->activeSelf()) out += "pay";
        if (c.m_objUgradeAdsButtonContent->activeSelf()) out += "ads";
        if (c.m_objUpgradeMaxButtonContent->activeSelf()) out += "max";
        return out;
    }
    int markerPosts = 0;
};

// The video replaces the price when four things hold together: level 10 or below, too little gold,
// online, and no purchase of the no-ads option. Gold of exactly 14000 meets the price of 14,000,
// so the card offers to pay. At the last level the button is also locked.
TEST_F(UpgradeTest, TheOfferByLevelGoldReachabilityAndNoAds) {
    engine::Ref<UIBoxMenuWindow> box = openBox();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->uiUpgradeLayoutGroup()->itemCount(), 3);
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(box, eUpgradeType::Rod);
    struct Case {
        int32_t rodId;
        int64_t gold;
        bool online;
        bool noAds;
        const char* offer;
    };
    const Case cases[] = {
        {10, 0, true, false, "ads"},       // level 10, cannot pay: the video
        {11, 0, true, false, "pay"},       // above level 10: plain (then not enough gold)
        {10, 14000, true, false, "pay"},   // can pay
        {10, 0, false, false, "pay"},      // offline
        {10, 0, true, true, "pay"},        // no ads
        {12, 1000000, true, false, "max"}, // the last level
    };
    // The same card is refreshed for each case, so refresh() must also hide what the case before
    // it had shown.
    for (const Case& c : cases) {
        setRod(c.rodId);
        setGold(c.gold);
        online(c.online);
        user().userInfo().setIsNoAds(c.noAds);
        rod->refresh();
        EXPECT_EQ(offer(*rod), c.offer) << "rod " << c.rodId << " gold " << c.gold;
        EXPECT_EQ(rod->m_btnUpgrade->interactable(), c.rodId != 12);
    }
    // The last case left the rod at its end, where no price is offered; level 10 is set again
    // before the texts are read.
    setRod(10);
    rod->refresh();
    EXPECT_EQ(rod->m_textLevel->text(), "Lv 10");
    EXPECT_EQ(rod->m_textValue->text(), "82");
    EXPECT_EQ(rod->m_textUpgradePrice->text(), "14,000");
    EXPECT_EQ(rod->m_btnUpgrade->sceneObject().tag(), "TutorialRodUpgrade");
    EXPECT_TRUE(errors().empty());
}

// The reel's value appears as a signed percentage, unlike the rod's plain number.
TEST_F(UpgradeTest, AReelAtHalfShowsFiftyPercent) {
    auto data = std::make_shared<UserReelData::Data>();
    data->tableId = 12;
    user().userReel().setData(data);
    engine::Ref<UIUpgradeLayoutGroupItem> reel = card(openBox(), eUpgradeType::Reel);
    EXPECT_EQ(reel->m_textValue->text(), "+50%");
    EXPECT_EQ(reel->m_textName->text(), "Reel");
}

// The interactable flags are set on each refresh and not just when the offer changes; otherwise a
// button switched off elsewhere would stay off.
TEST_F(UpgradeTest, EveryRefreshSetsBothButtonsAgain) {
    setRod(10);
    setGold(0);
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(openBox(), eUpgradeType::Rod);
    // As a tutorial click step leaves them.
    rod->m_btnUpgrade->setInteractable(false);
    rod->m_btnAdsUpgrade->setInteractable(false);
    rod->refresh();
    EXPECT_EQ(offer(*rod), "ads");
    EXPECT_TRUE(rod->m_btnUpgrade->interactable());
    EXPECT_TRUE(rod->m_btnAdsUpgrade->interactable());
}

// Opening the box starts step 400 by itself for a user who has not cleared it. Tests that open the
// box may therefore have a tutorial running.
TEST_F(UpgradeTest, TheGearBoxOffersTheUpgradeTutorialUntilItIsCleared) {
    engine::Ref<UIBoxMenuWindow> box = openBox();
    TutorialManager& tutorials = TutorialManager::instance();
    ASSERT_TRUE(tutorials.isRunning());
    EXPECT_EQ(tutorials.current()->tableId(), 400);
    tutorials.Dispose();
    user().userTutorial().complete(400);
    box->onClose();
    settle();
    ASSERT_TRUE(openBox());
    EXPECT_FALSE(tutorials.isRunning());
}

// Buttons go off on a tap made during a click step and stay off although the upgrade succeeds; the
// next refresh() turns them on. The rod goes from 1 to 2 inside the step and from 2 to 3 after it.
TEST_F(UpgradeTest, UpgradingDuringAClickStepLeavesTheCardsButtonsOffUntilItsRefresh) {
    setRod(1);
    setGold(1000);
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(openBox(), eUpgradeType::Rod);
    // A click step with its button somewhere on the screen.
    engine::Ref<engine::SceneObject> target = engine::World::createObject<engine::RectTransform>(
        "Target", &engine::World::findWithTag("RootCanvas")->transform());
    // The step needs a tagged button to find. Without one it would complete by itself, and the tap
    // would not fall within a click step.
    target->setTag("TutorialCarry");
    target->addComponent<engine::Image>();
    target->addComponent<engine::Button>();
    TutorialManager& tutorials = TutorialManager::instance();
    // Forced, and it takes over from the step that opening the box has started.
    tutorials.runTutorial(eTutorial::Carry, true);
    ASSERT_TRUE(tutorials.current().as<ClickTutorial>());
    rod->onUpgrade();
    EXPECT_EQ(user().userRod().level(), 2);
    EXPECT_FALSE(rod->m_btnUpgrade->interactable());
    EXPECT_FALSE(rod->m_btnAdsUpgrade->interactable());
    rod->refresh();
    EXPECT_TRUE(rod->m_btnUpgrade->interactable());
    EXPECT_TRUE(rod->m_btnAdsUpgrade->interactable());
    // Outside a click step the tap leaves them on.
    tutorials.Dispose();
    rod->onUpgrade();
    EXPECT_EQ(user().userRod().level(), 3);
    EXPECT_TRUE(rod->m_btnUpgrade->interactable());
    EXPECT_TRUE(rod->m_btnAdsUpgrade->interactable());
}

// Level 1 costs 120, so 1000 gold becomes 880. The level text must follow without a refresh() from
// the test.
TEST_F(UpgradeTest, PayingTakesThePriceRaisesTheLevelAndPostsTheMarkers) {
    setRod(1);
    setGold(1000);
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(openBox(), eUpgradeType::Rod);
    markerPosts = 0;
    rod->onUpgrade();
    EXPECT_EQ(user().userRod().level(), 2);
    EXPECT_EQ(user().userCurrency().gold(), 880);
    // A lower bound, as one upgrade may post the message more than once.
    EXPECT_GE(markerPosts, 1);
    EXPECT_TRUE(rod->m_objUpgradeEffect->activeSelf());
    EXPECT_EQ(rod->m_textLevel->text(), "Lv 2");
}

// The price at level 11 is 20000, and the window names the difference: 20000 - 5000 = 15000.
// Neither gold nor level changes.
TEST_F(UpgradeTest, NotEnoughGoldHandsOverTheMissingAmount) {
    setRod(11);
    setGold(5000);
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(openBox(), eUpgradeType::Rod);
    rod->onUpgrade();
    EXPECT_EQ(user().userRod().level(), 11);
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    frames(40);
    auto notEnough = window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_TRUE(notEnough);
    EXPECT_EQ(notEnough->m_textDesc->text(), "You need 15000 more gold.\nVisit the shop for more gold?");
}

// Three ways a reward can meet a changed state: asked for twice, arriving when the rod is already
// at its end, and arriving after the window has closed.
TEST_F(UpgradeTest, TheVideoUpgradeIsPaidOnceAndNothingAtTheLastLevel) {
    setRod(10);
    setGold(0);
    engine::Ref<UIBoxMenuWindow> box = openBox();
    engine::Ref<UIUpgradeLayoutGroupItem> rod = card(box, eUpgradeType::Rod);
    rod->onAdsUpgrade();
    rod->onAdsUpgrade();
    // Two taps and two rewards must raise the level once, from 10 to 11, and take no gold.
    reward();
    reward();
    EXPECT_EQ(user().userRod().level(), 11);
    EXPECT_EQ(user().userCurrency().gold(), 0);
    // The rod reached its end while the video ran.
    rod->onAdsUpgrade();
    setRod(12);
    markerPosts = 0;
    // Level 12 has no next level, so the reward changes nothing and must not post a marker message
    // either.
    reward();
    EXPECT_EQ(user().userRod().level(), 12);
    EXPECT_EQ(markerPosts, 0);
    // The card is gone before the reward: the upgrade is still the player's.
    setRod(10);
    rod->onAdsUpgrade();
    box->onClose();
    settle();
    // The window has closed by now, so the reward has to upgrade the user's rod without relying on
    // a live card.
    reward();
    EXPECT_EQ(user().userRod().level(), 11);
    EXPECT_TRUE(exceptions().empty());
}

// Adds the upgrade window, which shows a completed look after an upgrade instead of a new offer.
class UpgradeWindowTest : public UpgradeTest {
protected:
    engine::Ref<UIUpgradeWindow> openOffer() {
        ui().openUpgradeWindow(std::make_shared<UIGameWindowCreateData>());
        frames(40);
        return window<UIUpgradeWindow>(eWindow::UpgradeWindow);
    }
    // True only when both switches are made: the button from upgrade to OK and the description
    // from offer to complete. A half-switched window counts as not completed.
    static bool completed(const UIUpgradeWindow& w) {
        return w.m_btnOk->sceneObject().activeSelf() && !w.m_btnUpgrade->sceneObject().activeSelf() &&
               w.m_objUpgradeCompleteDesc->activeSelf() && !w.m_objUpgradeDesc->activeSelf();
    }
};

// The price at level 3 is 650, so 1000 gold leaves 350. The level text moves on to 4 together with
// the look.
TEST_F(UpgradeWindowTest, PayingShowsTheCompletedLook) {
    setRod(3);
    setGold(1000);
    engine::Ref<UIUpgradeWindow> offerWindow = openOffer();
    ASSERT_TRUE(offerWindow);
    EXPECT_EQ(offerWindow->m_textItemLevel->text(), "Lv 3");
    EXPECT_EQ(offerWindow->m_textPrice->text(), "650");
    EXPECT_FALSE(completed(*offerWindow));
    offerWindow->onUpgrade();
    EXPECT_EQ(user().userRod().level(), 4);
    EXPECT_EQ(user().userCurrency().gold(), 350);
    EXPECT_TRUE(completed(*offerWindow));
    EXPECT_EQ(offerWindow->m_textItemLevel->text(), "Lv 4");
}

// A reward at the last level upgrades nothing, so the offer look stays and no marker message is
// posted. The same window must then accept a second video, which takes the rod from 11 to 12.
TEST_F(UpgradeWindowTest, TheVideoShowsCompletedOnlyForARealUpgrade) {
    setRod(11);
    engine::Ref<UIUpgradeWindow> offerWindow = openOffer();
    offerWindow->onAdsUpgrade();
    setRod(12);  // the last level before the reward
    markerPosts = 0;
    reward();
    EXPECT_FALSE(completed(*offerWindow));
    EXPECT_EQ(markerPosts, 0);
    setRod(11);
    offerWindow->onAdsUpgrade();
    reward();
    EXPECT_EQ(user().userRod().level(), 12);
    EXPECT_TRUE(completed(*offerWindow));
}

// Closing leads to the failed window only if the cast failed and a bait size is set. The flag is
// used up on the way, so one failure opens the window once.
TEST_F(UpgradeWindowTest, ClosingAfterAFailedCastWithBaitOpensTheFailedWindowOnce) {
    user().userInfo().fishingFailed = true;
    user().userStatus().setEBaitSize(eSizeType::Small);
    engine::Ref<UIUpgradeWindow> offerWindow = openOffer();
    offerWindow->onClose();
    frames(40);
    EXPECT_TRUE(ui().isOpenedByPath(std::string(eWindow::FailedlWindow)));
    EXPECT_FALSE(user().userInfo().fishingFailed);
    window(eWindow::FailedlWindow)->onClose();
    settle();
    // The first window must be gone, or the last check would find it and blame the case without
    // bait.
    ASSERT_FALSE(ui().isOpenedByPath(std::string(eWindow::FailedlWindow)));
    // Bait size None: nothing.
    user().userInfo().fishingFailed = true;
    user().userStatus().setEBaitSize(eSizeType::None);
    openOffer()->onClose();
    frames(40);
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::FailedlWindow)));
}

}  // namespace
}  // namespace tidewake
