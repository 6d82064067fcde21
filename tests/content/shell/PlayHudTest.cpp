// The play HUD in the running game: the cartoon hands over to Intro, the HUD shows at Idle and
// follows a cast (gauge, fishing button faces, panels, depth), the chest strip opens a chest, the
// gold rolls and the quest entry shows its fish.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/QuestTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/windows/hud/UIChestGainEvent.h"
#include "game/windows/hud/UIChestGainItem.h"
#include "game/windows/effect/UIChestOpen.h"
#include "game/windows/hud/UICartoon.h"
#include "game/windows/hud/UIPlayChestNotificatorItem.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/hud/UIQuestMiniLayoutGroupItem.h"
#include "game/services/names/eWindow.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/UIFishLayoutGroup.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace {

using tidewake::PlayStateMachine;
using FishingCase = tidewake::FishingStateMachine::eCase;

// Plays the game from the agreement to Idle and checks the HUD against real game state: fishing,
// chests, gold, quests and windows. Nearly every test begins with toIdle, which fills ui and picks
// how many tutorials count as done, because those gate parts of the HUD. Tests then act through
// touches, handlers or user data, pump frames for the animations, and compare what the widgets
// show. Frame counts stand for time at 60 per second, so frames(30) is half a second. Many tests
// end by checking that no exception was recorded.
class PlayHudTest : public content_test::StartUpFixture {
protected:
    // How much tutorial progress a test starts from; toIdle applies it after Idle is reached.
    enum class Tutorials { Fresh, FirstCleared, AllCleared };
    // Fresh: the first tutorial step shows at Idle.
    void toIdle(Tutorials tutorials = Tutorials::Fresh) {
        startAndAccept();
        // Longer than the default 20 s because the cartoon and the intro both play out on the way.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle); }, 30.0f));
        if (tutorials == Tutorials::FirstCleared) testing_support::completeTutorials({tidewake::eTutorial::First});
        if (tutorials == Tutorials::AllCleared) testing_support::completeTutorials();
        // Can only be fetched now, since the Play scene has to exist first; button() and the tests
        // dereference it.
        ui = playScene()->getUI<tidewake::UIPlayScene>();
        ASSERT_TRUE(ui);
        frames(20);  // the HUD's fade-in
    }
    // A plain integer, so the tests cast their FishingCase values before comparing.
    int32_t fishingState() const { return playScene()->fishingMgr()->getCurStateCase(); }
    tidewake::UIPlayFishingButton& button() const { return *ui->uiPlayBottom()->uiPlayFishingButton(); }
    testing_support::UiInput touch() { return testing_support::UiInput(player(), input()); }

    // Empty until toIdle has run.
    engine::Ref<tidewake::UIPlayScene> ui;
};

TEST_F(PlayHudTest, TheCartoonMarksItselfSeenAndHandsOverToIntro) {
    startAndAccept();
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon); }));
    frames(2);
    EXPECT_TRUE(tidewake::User::instance().userInfo().isShowCartoon()) << "seen as soon as it shows";
    ASSERT_TRUE(engine::World::findAnyObjectOfType<tidewake::UICartoon>().isValid());
    // Counted from two frames after the cartoon state was seen, a lag the tolerance below covers.
    const int64_t start = engine::Time::frameCount();
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Intro); }, 5.0f));
    // The cartoon lasts about 2 s: 114 to 126 frames pass, 120 / 60 being exactly 2.0.
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - start) / 60.0, 2.0, 0.1);
    frames(2);
    // The cartoon's window goes away with its state and does not linger into Intro.
    EXPECT_FALSE(engine::World::findAnyObjectOfType<tidewake::UICartoon>().isValid());
}

TEST_F(PlayHudTest, AtIdleTheHudShowsWithItsGatesMarkersLevelsAndAreaTitle) {
    toIdle();
    EXPECT_TRUE(ui->mainCanvas()->enabled());
    EXPECT_TRUE(ui->uiAreaTitle()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiAreaTitle()->m_text->text().empty());
    EXPECT_FALSE(ui->uiWaterDepth()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiPlayCastingPowerGauge()->sceneObject().activeSelf());
    // A new player: the fishing button and the hold's parts wait for their tutorials.
    EXPECT_FALSE(button().sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiPlayTop()->uiPlayInfo()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiPlayBottom()->m_objWindowButtons->activeSelf());
    EXPECT_FALSE(ui->uiMoveGuide()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiPlayBottom()->m_fishnetMarker->activeSelf()) << "the hold is empty";
    EXPECT_EQ(ui->uiPlayBottom()->m_textRodLevel->text(), "Lv 1");
    // One quest is listed from the start, even for a new player.
    EXPECT_EQ(ui->uiPlayTop()->uIQuestMiniLayoutGroup()->itemCount(), 1);
    EXPECT_EQ(ui->uiPlayTop()->uiEquippedOptionItemLayoutGroup()->itemCount(), 4);
    EXPECT_TRUE(exceptions().empty());
    // Catches a HUD reference that was left unset and only logged instead of thrown.
    EXPECT_FALSE(log().contains(engine::LogType::Error, "is null"));
}

TEST_F(PlayHudTest, TheHudFollowsACastFromThePressToTheReel) {
    toIdle(Tutorials::AllCleared);
    ui->uiPlayBottom()->setActivePanel(true, false, 0.2f);
    ASSERT_TRUE(button().sceneObject().activeInHierarchy());
    EXPECT_TRUE(button().m_btnCasting->activeSelf());
    EXPECT_FALSE(button().m_btnReeling->activeSelf());

    // The press and the later release both go to this image, as a finger held on one button would.
    auto image = button().sceneObject().getComponent<engine::Image>();
    ASSERT_TRUE(touch().press(*image));
    frames(1);
    // The press alone starts the power gauge, one frame later.
    ASSERT_EQ(fishingState(), static_cast<int32_t>(FishingCase::ControlPower));
    auto& gauge = *ui->uiPlayCastingPowerGauge();
    EXPECT_TRUE(gauge.sceneObject().activeSelf());
    frames(30);
    const float fill = gauge.m_imgGauge->fillAmount();
    // About half a second after the press the gauge is a little over half full; anything from 0.55
    // to 0.65 passes.
    EXPECT_NEAR(fill, 0.6f, 0.05f);
    EXPECT_LT(ui->uiPlayTop()->m_fishingPanelCanvasGroup->alpha(), 0.01f) << "faded out for the cast";
    EXPECT_FALSE(ui->uiPlayBottom()->m_objWindowButtons->activeSelf());

    ASSERT_TRUE(touch().release(*image));
    // Letting go is what casts, so the gauge hides and the state changes in the next frame.
    frames(1);
    EXPECT_EQ(fishingState(), static_cast<int32_t>(FishingCase::Casting));
    EXPECT_FALSE(gauge.sceneObject().activeSelf());
    // While the bait is in the air the button shows neither face; the reeling one comes back only
    // with the Reeling state.
    EXPECT_FALSE(button().m_btnCasting->activeSelf());
    EXPECT_FALSE(button().m_btnReeling->activeSelf());

    ASSERT_TRUE(runUntil([&] { return fishingState() == static_cast<int32_t>(FishingCase::Reeling); }, 10.0f));
    frames(2);
    EXPECT_TRUE(button().m_btnReeling->activeSelf());
    EXPECT_TRUE(ui->uiWaterDepth()->sceneObject().activeSelf());
    // The bait sinks: the label follows it down.
    EXPECT_TRUE(runUntil([&] { return ui->uiWaterDepth()->m_textWaterDepth->text() != "0m"; }, 5.0f));
    // Reel in while the button is held.
    ASSERT_TRUE(touch().press(*image));
    // The button stays pressed for the whole wait, and any state after Reeling ends it, whatever
    // the catch was.
    ASSERT_TRUE(runUntil([&] { return fishingState() != static_cast<int32_t>(FishingCase::Reeling); }, 60.0f));
    // The depth label belongs to Reeling and hides as soon as that state is left.
    EXPECT_FALSE(ui->uiWaterDepth()->sceneObject().activeSelf());
    EXPECT_TRUE(exceptions().empty());
}

// Sailing out of the port and back in, held on the move panel's right and left sides.
TEST_F(PlayHudTest, TheAreaTitleFollowsTheBoatOutOfThePortAndBack) {
    toIdle(Tutorials::FirstCleared);
    auto panel = ui->uiMoveTouchPanel()->sceneObject().getComponent<engine::Image>();
    const engine::Vector2 centre = *testing_support::UiInput::centerOf(*panel);
    // Far enough from the middle to count as a side: on a screen 1000 wide the touches land 350
    // right or left of the centre.
    const float side = static_cast<float>(engine::Screen::width()) * 0.35f;
    // Taken from the string table by id, so the test holds in whatever language is loaded.
    const std::string sea = tidewake::StringHelper::get(2135), port = tidewake::StringHelper::get(2134);
    auto title = [&] { return ui->uiAreaTitle()->m_text->text(); };
    ASSERT_EQ(title(), port) << "the boat starts in the port";
    // Sent as a raw pointer without a release, so the boat keeps sailing while the frames run.
    input().pointerDown({centre.x + side, centre.y});
    frames(2);
    EXPECT_EQ(fishingState(), static_cast<int32_t>(FishingCase::Move));
    EXPECT_TRUE(runUntil([&] { return title() == sea; }, 30.0f));
    EXPECT_TRUE(ui->uiAreaTitle()->sceneObject().activeSelf());
    // Released at the position it was pressed at, so the touch ends where it began.
    input().pointerUp({centre.x + side, centre.y});
    // The boat has to come to rest first, so that the next press starts a fresh move the other
    // way.
    ASSERT_TRUE(runUntil([&] { return fishingState() == static_cast<int32_t>(FishingCase::Idle); }, 10.0f));
    input().pointerDown({centre.x - side, centre.y});
    EXPECT_TRUE(runUntil([&] { return title() == port; }, 30.0f));
    input().pointerUp({centre.x - side, centre.y});
    EXPECT_TRUE(runUntil([&] { return fishingState() == static_cast<int32_t>(FishingCase::Idle); }, 10.0f));
    EXPECT_FALSE(ui->uiMoveGuide()->sceneObject().activeSelf()) << "not before the hold tutorial";
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayHudTest, TheChestStripGetsAnIconAndOpensItBehindTheBlur) {
    toIdle();
    int32_t uid = 0;
    // Fills uid with the new chest's id; the icon, the opened check and the removal below all use
    // it.
    ASSERT_TRUE(tidewake::User::instance().userChest().acquireChest(1, uid, 0, 100));
    auto strip = ui->uiPlayTop()->uiPlayChestNotificator();
    // Acquiring only changes the user's data here, so the test adds the icon for the same uid
    // itself.
    engine::Ref<tidewake::UIPlayChestNotificatorItem> icon = strip->addChest(uid, 1);
    ASSERT_TRUE(icon);
    // The closed face shows first; the open one takes over after the chest has been opened.
    EXPECT_TRUE(icon->m_closeIcon->sceneObject().activeSelf());
    icon->onClick();
    frames(2);
    EXPECT_TRUE(engine::World::findAnyObjectOfType<tidewake::UIChestOpen>().isValid());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the blur stops the game";
    // Two seconds of frames with the time scale at 0: an animation on scaled time would never get
    // to its end.
    frames(120);
    EXPECT_FALSE(engine::World::findAnyObjectOfType<tidewake::UIChestOpen>().isValid()) << "ended on unscaled time";
    EXPECT_TRUE(tidewake::User::instance().userChest().isOpened(uid));
    EXPECT_TRUE(icon->m_openIcon->sceneObject().activeSelf());
    tidewake::User::instance().userChest().removeChest(uid);
    frames(1);
    // The strip follows the user's chests: removing the data takes the icon away by the next
    // frame.
    EXPECT_EQ(strip->itemCount(), 0);
}

TEST_F(PlayHudTest, AFoundChestFliesFromTheSeaToItsIconThenTheIconShows) {
    toIdle(Tutorials::AllCleared);
    ui->uiPlayTop()->setActivePanel(true, false, 0.2f);  // the strip shows once the tutorials are done
    int32_t uid = 0;
    ASSERT_TRUE(tidewake::User::instance().userChest().acquireChest(2, uid, 0, 100));
    auto strip = ui->uiPlayTop()->uiPlayChestNotificator();
    engine::Ref<tidewake::UIPlayChestNotificatorItem> icon = strip->addChest(uid, 2);
    ASSERT_TRUE(icon);
    // The parent that flying images are expected under, kept for the check below.
    engine::Ref<engine::RectTransform> holder = ui->gainItemHolder();
    ASSERT_TRUE(holder);

    icon->runGainEvent({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(icon->m_canvsGroup->alpha(), 0.0f) << "hidden while its chest flies";
    frames(2);
    ASSERT_TRUE(engine::World::findAnyObjectOfType<tidewake::UIChestGainEvent>().isValid());
    EXPECT_FALSE(engine::World::find("rect").isValid()) << "the flight's end points go at once";
    // After its short random delay, one pooled image of the chest's closed sprite flies under the
    // HUD's gain holder.
    std::vector<engine::Ref<tidewake::UIChestGainItem>> flying;
    ASSERT_TRUE(runUntil(
        [&] {
            // Rebuilt on every poll, so the list holds just the images active in the current
            // frame.
            flying.clear();
            for (const auto& item : engine::World::findObjectsOfType<tidewake::UIChestGainItem>())
                if (item->sceneObject().activeInHierarchy()) flying.push_back(item);
            return !flying.empty();
        },
        1.0f));
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->sceneObject().transform().parent().get(), static_cast<engine::Transform*>(holder.get()));
    // The expected sprite comes from the chest table, using the same chest id 2 that the icon was
    // made with.
    auto row = tidewake::GameTableManager::instance().getRow<tidewake::ChestRow>(tidewake::eTable::Chest, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(flying[0]->m_imgIcon->sprite(), tidewake::ResourceManager::instance()->getSprite(row->closeSpriteName()));

    // It heads for the closed icon.
    const engine::Vector3 dest = icon->m_closeIcon->sceneObject().transform().position();
    // Only the distance to the icon is compared, so the test does not depend on the exact curve of
    // the flight.
    const float before = engine::Vector3::distance(flying[0]->sceneObject().transform().position(), dest);
    frames(10);
    EXPECT_LT(engine::Vector3::distance(flying[0]->sceneObject().transform().position(), dest), before);
    // Still hidden halfway: the icon must not show before its chest arrives.
    EXPECT_FLOAT_EQ(icon->m_canvsGroup->alpha(), 0.0f);

    // An image taken away mid-flight lands as it is: the done action shows the icon again and the
    // event ends after the icon's pop.
    engine::World::destroy(engine::Ref<engine::SceneObject>(&flying[0]->sceneObject()));
    // Enough for the event to notice the lost image and finish in its place.
    frames(2);
    EXPECT_FLOAT_EQ(icon->m_canvsGroup->alpha(), 1.0f);
    EXPECT_TRUE(runUntil([] { return !engine::World::findAnyObjectOfType<tidewake::UIChestGainEvent>().isValid(); },
                         5.0f));

    // An icon whose object is hidden flies nothing.
    icon->sceneObject().setActive(false);
    icon->runGainEvent({0.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_FALSE(engine::World::findAnyObjectOfType<tidewake::UIChestGainEvent>().isValid());
    // The alpha was 1 before the call and stays there; hiding it without a flight would leave the
    // icon invisible for good.
    EXPECT_FLOAT_EQ(icon->m_canvsGroup->alpha(), 1.0f);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayHudTest, TheInfoPanelsGoldRollsWithEveryChangeOfTheGold) {
    toIdle(Tutorials::AllCleared);
    ui->uiPlayTop()->setActivePanel(true, false, 0.2f);
    engine::Ref<engine::SceneObject> counter = ui->uiPlayTop()->uiPlayInfo()->sceneObject().find("PlayerGold/TextPlayerGold");
    ASSERT_TRUE(counter && counter->activeInHierarchy());
    engine::Text& shown = *counter->getComponent<engine::Text>();
    tidewake::UserCurrency& purse = tidewake::User::instance().userCurrency();
    // All later amounts are relative to this, so the starting gold can change without breaking the
    // test.
    const int64_t start = purse.gold();
    EXPECT_EQ(shown.text(), tidewake::ExtensionHelper::longComma(start));
    purse.increaseGold(1500);
    // A tenth of a second into the half-second roll, so the label should be between the old and
    // the new amount.
    frames(6);
    // Rebuilds the number from the label by skipping the separators: "1,250" gives 1, 12, 125 and
    // then 1250.
    int64_t between = 0;
    for (char c : shown.text())
        if (c >= '0' && c <= '9') between = between * 10 + (c - '0');
    EXPECT_GT(between, start);
    EXPECT_LT(between, start + 1500);
    frames(30);  // 0.5 s of roll-up and its last frame
    EXPECT_EQ(shown.text(), tidewake::ExtensionHelper::longComma(start + 1500));
    // From start + 1500 down by 700 leaves start + 800, and the label rolls down just as it rolls
    // up.
    purse.decreaseGold(700);
    frames(36);
    EXPECT_EQ(shown.text(), tidewake::ExtensionHelper::longComma(start + 800));
    // The shop carries its own purse, which shows the gold as it opens and rolls with it too.
    ui->uiPlayTop()->uiPlayInfo()->onOpenShopWindow();
    frames(40);
    auto shop = tidewake::GameUIManager::instance()->getWindowByPath<tidewake::UIGameWindow>(
        std::string(tidewake::eWindow::ShopWindow));
    ASSERT_TRUE(shop);
    engine::Ref<engine::SceneObject> shopCounter = shop->sceneObject().find("Window/PlayerGold/TextPlayerGold");
    ASSERT_TRUE(shopCounter && shopCounter->activeInHierarchy());
    // The shop's label already has the current amount, though no gold changed while it was open.
    EXPECT_EQ(shopCounter->getComponent<engine::Text>()->text(), tidewake::ExtensionHelper::longComma(start + 800));
    // Brings the total to start + 1000 with the shop open, so its label has to roll by itself.
    purse.increaseGold(200);
    frames(36);
    EXPECT_EQ(shopCounter->getComponent<engine::Text>()->text(), tidewake::ExtensionHelper::longComma(start + 1000));
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayHudTest, TheQuestEntryShowsItsTargetFishOpaqueOnceCredited) {
    toIdle(Tutorials::AllCleared);
    auto entries = ui->uiPlayTop()->uIQuestMiniLayoutGroup()->getEnumerator();
    ASSERT_EQ(entries.size(), 1u);
    auto* entry = dynamic_cast<tidewake::UIQuestMiniLayoutGroupItem*>(entries.front().get());
    ASSERT_NE(entry, nullptr);
    tidewake::UserQuest& quests = tidewake::User::instance().userQuest();
    // The row of the quest in the Normal slot tells how many fish cards to expect and which fish
    // to credit.
    auto row = tidewake::GameTableManager::instance().getRow<tidewake::QuestRow>(
        tidewake::eTable::Quest, quests.getQuestId(tidewake::eQuestSlot::Normal));
    ASSERT_TRUE(row);
    // Held by reference, so alphaOf reads the cards as they are after the refresh.
    const auto& cards = entry->m_uiFishLayoutGroup->getEnumerator();
    ASSERT_EQ(static_cast<int32_t>(cards.size()), row->fishIdsCount());
    auto alphaOf = [&](size_t i) {
        // Casting to a reference throws if a card is of another type, so a wrong card cannot pass
        // as a dim one.
        return dynamic_cast<tidewake::UIFishLayoutGroupItem&>(*cards[i]).m_canvasGroupPanel->alpha();
    };
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_LT(alphaOf(i), 1.0f) << "nothing credited yet";
    // Credits the first fish of the quest, which belongs to card 0.
    quests.addFishId(row->getFishEnumerator().front());
    frames(2);  // the refresh message
    EXPECT_EQ(alphaOf(0), 1.0f);
    // The other cards stay dim: one credited fish lights only its own card.
    for (size_t i = 1; i < cards.size(); ++i) EXPECT_LT(alphaOf(i), 1.0f);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(PlayHudTest, TheHudOpensTheShopBookAndGearBoxOnTheirTabsWithTheirTutorials) {
    toIdle(Tutorials::FirstCleared);
    tidewake::GameUIManager& windows = *tidewake::GameUIManager::instance();
    tidewake::TutorialManager& tutorials = tidewake::TutorialManager::instance();
    // Waits for the window at path to open, reads its selected tab, then closes it again so that
    // the next case starts without it.
    auto tabOf = [&](std::string_view path) {
        frames(40);
        auto window = windows.getWindowByPath<tidewake::UIGameWindow>(std::string(path));
        EXPECT_TRUE(window) << path;
        // An ASSERT cannot be used in a lambda that returns a value, so a missing window gives -1,
        // which matches no expected tab.
        if (!window) return -1;
        const int32_t tab = window->getComponentInChildren<tidewake::UIWindowTab>(true)->selectTabItemId();
        window->onClose();
        // Time for the window to close; the first two cases open the same shop path, and the
        // second must not find the first one's window.
        frames(60);
        return tab;
    };
    struct Case {
        std::function<void()> open;
        std::string_view path;
        int32_t tab;
        int32_t tutorial;  // offered on opening, 0 for none
    };
    // The shop is opened from two places and must land on tab 0 from the bottom bar but on tab 3
    // from the gold panel.
    const Case cases[] = {
        {[&] { ui->uiPlayBottom()->onOpenShopWindow(); }, tidewake::eWindow::ShopWindow, 0, 500},
        {[&] { ui->uiPlayTop()->uiPlayInfo()->onOpenShopWindow(); }, tidewake::eWindow::ShopWindow, 3, 500},
        {[&] { ui->uiPlayBottom()->onOpenBookWindow(); }, tidewake::eWindow::BookWindow, 0, 0},
        {[&] { ui->uiPlayBottom()->onOpenBoxMenuWindow(); }, tidewake::eWindow::BoxMenuWindow, 0, 400},
    };
    for (const Case& c : cases) {
        c.open();
        // current() is read only while a tutorial runs; otherwise 0 stands for none and matches
        // the book's row.
        EXPECT_EQ(tutorials.isRunning() ? tutorials.current()->tableId() : 0, c.tutorial) << c.path;
        // Ends the tutorial before the window is used. It does not count as cleared: the second
        // shop case expects 500 again.
        tutorials.Dispose();
        EXPECT_EQ(tabOf(c.path), c.tab) << c.path;
    }
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
