// The aquarium HUD in the running game: into the aquarium from the play HUD, its windows, a
// fish's end timer, a sale that takes the fish out of the tank, and the exit back to Play.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/fishing/map/AquariumFieldMap.h"
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/names/eWindow.h"
#include "game/scenes/scene/AquariumScene.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/UISellWindow.h"
#include "game/windows/shop/UIShopWindow.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace content_test {
namespace {

using tidewake::PlayStateMachine;

// A fish that earns for ten seconds only.
constexpr int32_t kShortFish = 9002;

// Each test starts with the player idle in the play scene, tutorials done and fish 9002 in the
// fish table. A test that needs fish adds them first and then calls enterAquarium; only after that
// do tap, slot and tank have something to look up. These helpers search again at each call and
// keep nothing, since a rebuilt list takes its old items away and the exit leaves the scene.
class AquariumHudTest : public StartUpFixture {
protected:
    // The order matters: the preference is stored before scene 0 loads, the tutorials are
    // completed while the play scene is still in its Cartoon state, and the table row is in place
    // before a test can add fish 9002. A failed ASSERT here makes the framework skip the test
    // body.
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        testing_support::completeTutorials();
        tidewake::GameTableManager::instance()
            .getTable<tidewake::FishTable>(tidewake::eTable::Fish)
            ->loadText("header\n9002\t0\t40001\ticon_fish_sandsprat\t1\t3001\t3101\t2\t5\t40\t1\t10\n", "", "");
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }, 30.0f));
    }
    testing_support::UiInput touch() { return testing_support::UiInput(player(), input()); }
    // Taps the named control of the aquarium HUD where a player would: false when it is missing or covered.
    bool tap(const char* name) {
        // Looked up at each call, so a tap after the HUD has gone returns false instead of
        // reaching a stale one.
        engine::Ref<tidewake::UIAquariumScene> hud = tidewake::UIAquariumScene::current();
        if (!hud) return false;
        for (const engine::Ref<engine::Button>& button : hud->sceneObject().getComponentsInChildren<engine::Button>()) {
            if (button->sceneObject().name() != name) continue;
            // The first button with the name decides the result: if it is covered, nothing is
            // clicked and no further match is tried.
            return testing_support::UiInput::isHittable(*button) && touch().click(*button);
        }
        return false;
    }
    // Into the aquarium through the play HUD's button.
    void enterAquarium() {
        // The ASSERT macros need a function that returns void, and a failure ends this helper
        // alone, not the test that called it.
        engine::Ref<tidewake::UIPlayScene> ui = playScene()->getUI<tidewake::UIPlayScene>();
        ASSERT_TRUE(ui);
        // The daily gift may greet the player at Idle.
        for (int i = 0; i < 5 && tidewake::GameUIManager::instance()->windowCount() > 0; ++i) {
            // Closes the topmost window and lets 30 frames pass before the count is read again.
            // The limit of five keeps a window that stays open from hanging the test; the hit
            // check below then reports the covered button.
            tidewake::GameUIManager::instance()->getLastWindow<tidewake::UIGameWindow>()->onClose();
            frames(30);
        }
        frames(20);
        engine::Ref<engine::Button> button = ui->m_objAquariumButton->getComponent<engine::Button>();
        ASSERT_TRUE(testing_support::UiInput::isHittable(*button));
        ASSERT_TRUE(touch().click(*button));
        ASSERT_TRUE(runUntil([] { return tidewake::UIAquariumScene::current().isValid() && !isLoading(); }));
        frames(2);
    }
    // Slot ids start at 1 and the list at 0, so slot 1 reads item 0. Static, so that the
    // captureless lambdas given to runUntil can call it. Call it again after a rebuild rather than
    // keeping the reference.
    static tidewake::UIAquariumFishLayoutGroupItem& slot(int32_t slotId) {
        auto& list = *tidewake::UIAquariumScene::current()->uiAquariumSlots()->aquariumFishLayoutGroup();
        return dynamic_cast<tidewake::UIAquariumFishLayoutGroupItem&>(*list.getEnumerator().at(slotId - 1));
    }
    // Gives an empty reference outside the aquarium scene, so check it before reading the fish.
    static engine::Ref<tidewake::AquariumFieldMap> tank() {
        engine::Ref<tidewake::AquariumScene> scene = tidewake::currentAquariumScene();
        return scene ? scene->mapMgr()->getFieldMap<tidewake::AquariumFieldMap>() : engine::Ref<tidewake::AquariumFieldMap>();
    }
};

TEST_F(AquariumHudTest, ThePlayHudLeadsInAndTheExitLeadsBackOnce) {
    enterAquarium();
    engine::Ref<tidewake::UIAquariumScene> hud = tidewake::UIAquariumScene::current();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->mainCanvas()->enabled());
    EXPECT_TRUE(hud->m_uiAreaTitle->sceneObject().activeSelf());
    EXPECT_EQ(hud->uiAquariumSlots()->aquariumFishLayoutGroup()->itemCount(),
              static_cast<int32_t>(tidewake::User::instance().userAquarium().getSlotEnumerator(1).size()));
    // Drops the scene names recorded on the way in, so that the list compared below holds only
    // what the exit loads.
    scenes.clear();
    ASSERT_TRUE(tap("BtnExit"));
    // The result is ignored on purpose: whether or not this second tap lands, Play must be loaded
    // exactly once.
    tap("BtnExit");
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Play"}));
    EXPECT_TRUE(exceptions().empty());
    EXPECT_FALSE(log().contains(engine::LogType::Error, "is null"));
}

TEST_F(AquariumHudTest, AWindowHidesTheHudAndBlursTheTankUntilItCloses) {
    enterAquarium();
    engine::Ref<tidewake::UIAquariumScene> hud = tidewake::UIAquariumScene::current();
    ASSERT_TRUE(tap("BtnShop"));
    frames(30);
    engine::Ref<tidewake::UIShopWindow> shop = tidewake::GameUIManager::instance()->getWindowByPath<tidewake::UIShopWindow>(
        std::string(tidewake::eWindow::ShopWindow));
    ASSERT_TRUE(shop);
    EXPECT_FALSE(hud->mainCanvas()->enabled());
    const bool blurred = tidewake::currentAquariumScene()->cameraController()->isBlurred();
    // Compared with the window's own setting, so the check holds whether or not the shop asks for
    // blur.
    EXPECT_EQ(blurred, shop->useBlur());
    shop->onClose();
    frames(60);
    EXPECT_TRUE(hud->mainCanvas()->enabled());
    EXPECT_FALSE(tidewake::currentAquariumScene()->cameraController()->isBlurred());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AquariumHudTest, AnEndedFishDimsItsSlotAndASaleUnderARebuiltListTakesItOutOfTheTank) {
    tidewake::UserAquarium& aquarium = tidewake::User::instance().userAquarium();
    // The order of adding sets the slots: 9002 takes slot 1 and fish 1 takes slot 2. Both are
    // added before entering, so the tank starts with two fish.
    aquarium.addFish(1, kShortFish);
    aquarium.addFish(1, 1);
    enterAquarium();
    ASSERT_TRUE(tank());
    EXPECT_EQ(tank()->fishes().size(), 2u);
    EXPECT_FLOAT_EQ(slot(1).m_rectPanel->sceneObject().getComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // The end timer's message rebuilds the list.
    ASSERT_TRUE(runUntil([] { return slot(1).aquariumSlot() && slot(1).scheduleWork() == nullptr; }, 12.0f));
    // The wait above allows 12 seconds for a fish that earns for ten, and ends once slot 1 has its
    // data and no scheduled work. Slot 2 must stay at full alpha, which shows that only the ended
    // fish is dimmed.
    EXPECT_FLOAT_EQ(slot(1).m_rectPanel->sceneObject().getComponent<engine::CanvasGroup>()->alpha(),
                    tidewake::UIAquariumFishLayoutGroupItem::kEndedAlpha);
    EXPECT_FLOAT_EQ(slot(2).m_rectPanel->sceneObject().getComponent<engine::CanvasGroup>()->alpha(), 1.0f);

    // Read just before the sale, as the base for the gold check at the end.
    const int64_t gold = tidewake::User::instance().userCurrency().gold();
    engine::Ref<engine::Button> slotButton = slot(1).sceneObject().getComponent<engine::Button>();
    ASSERT_TRUE(testing_support::UiInput::isHittable(*slotButton));
    ASSERT_TRUE(touch().click(*slotButton));
    frames(30);
    engine::Ref<tidewake::UISellWindow> sell = tidewake::GameUIManager::instance()->getWindowByPath<tidewake::UISellWindow>(
        std::string(tidewake::eWindow::SellWindow));
    ASSERT_TRUE(sell);
    // A rebuild under the open window (another timer's end) takes the tapped item away first.
    tidewake::UIAquariumScene::current()->fishList()->refresh();
    frames(1);
    // The sale has to go through although the item that opened the window has been rebuilt.
    sell->onYes();
    // No frame runs between the sale and this check. With 9002 gone, fish 1 moves up from slot 2
    // to slot 1.
    EXPECT_EQ(slot(1).aquariumSlot()->fishId, 1) << "the list shows the sale at once";
    frames(60);
    // The sale adds 40 gold, so 100 before it would be 140 here, and the tank goes from two fish
    // to one.
    EXPECT_EQ(tidewake::User::instance().userCurrency().gold(), gold + 40);
    EXPECT_EQ(tank()->fishes().size(), 1u);
    EXPECT_EQ(slot(1).aquariumSlot()->fishId, 1);
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace content_test
