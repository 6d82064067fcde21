// The game's start from its build list, the scene overlay's phases and the scene round trips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/records/UserMapData.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/fishing/map/FieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/services/loading/GameSceneUILoading.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"
#include "game/services/scene/AquariumLoadSceneData.h"
#include "game/scenes/scene/AquariumScene.h"
#include "game/services/scene/LoadDataLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"
#include "engine/device/Application.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/services/ads/InAppManager.h"
#include "game/windows/shop/UIShopInAppLayoutGroupItem.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/book/UIMapLayoutGroup.h"
#include "game/windows/book/UIMapLayoutGroupItem.h"
#include "game/windows/base/eBookTab.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace content_test {
namespace {

using tidewake::PlayStateMachine;

// Runs the game from its first scene and follows it through Play, the aquarium, a data reload and
// a change of map. The scene names recorded by the base fixture show which loads happened and in
// what order, while the play state and the loading flag tell when a transition is over. What has
// to survive a scene change, such as the boat's position, the day value and the current map, is
// checked in the user's data as well as in the new scene. Tests that begin inside Play share a
// second fixture, which gets there first and then empties the record.
class GameScenesTest : public StartUpFixture {};

// One frame of the scene overlay as the player sees it.
struct OverlayFrame {
    float alpha = 0.0f;
    float image = 1.0f;
    bool loading = false;
};

TEST_F(GameScenesTest, FirstStartRunsFrontStartLogoThenPlayBehindTheOverlayIntoTheCartoon) {
    startAndAccept();
    EXPECT_EQ(engine::Preferences::getInt("Prol"), 1);
    // Sample the overlay from the frame it wakes until it is gone.
    std::vector<OverlayFrame> overlay;
    // Sampling must not begin before the overlay exists, because the loop below takes a missing
    // overlay as its end and would stop with no samples.
    ASSERT_TRUE(runUntil(
        [] { return engine::World::findAnyObjectOfType<tidewake::GameSceneUILoading>().isValid(); }));
    // The bound of 600 frames, 10 s, keeps an overlay that never goes away from hanging the test.
    for (int i = 0; i < 600; ++i) {
        engine::Ref<tidewake::GameSceneUILoading> ui =
            engine::World::findAnyObjectOfType<tidewake::GameSceneUILoading>();
        if (!ui) break;
        overlay.push_back({ui->m_canvasGroup->alpha(), ui->m_imageCanvasGroup->alpha(), isLoading()});
        frames(1);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo", "Play"}));
    EXPECT_TRUE(inPlayState(PlayStateMachine::eCase::Cartoon));
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Fade in, image fade, fade out: about 0.5 s (30 frames) each, isLoading until the very end.
    int rising = 0, imageFading = 0, falling = 0;
    bool reachedOne = false;
    // Only values strictly between 0 and 1 count, so the held stretches add nothing. An alpha of
    // 0.4 counts as rising before the first full sample and as falling after it; the sample at 1.0
    // just flips the flag. A fade of 0.5 s gives about 30 samples, and the tolerance of 2 covers
    // its end frames.
    for (std::size_t i = 0; i < overlay.size(); ++i) {
        const OverlayFrame& f = overlay[i];
        if (!reachedOne && f.alpha > 0.0f && f.alpha < 1.0f) ++rising;
        if (f.alpha >= 1.0f) reachedOne = true;
        if (f.image > 0.0f && f.image < 1.0f) ++imageFading;
        if (reachedOne && f.alpha < 1.0f && f.alpha > 0.0f) ++falling;
    }
    EXPECT_NEAR(rising, 30, 2);
    EXPECT_NEAR(imageFading, 30, 2);
    EXPECT_NEAR(falling, 30, 2);
    ASSERT_FALSE(overlay.empty());
    // The last sample is left out, as the flag may already be down in the overlay's final frame.
    // Writing the bound as i + 1 avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < overlay.size(); ++i) EXPECT_TRUE(overlay[i].loading) << "frame " << i;
    EXPECT_TRUE(exceptions().empty());
    EXPECT_FALSE(log().contains(engine::LogType::Error, "Start-up failed"));
}

TEST_F(GameScenesTest, AStartAfterTheCartoonWasSeenGoesToIntroThenIdle) {
    engine::Preferences::setInt("Prol", 1);
    // Stored by the cartoon at an earlier run.
    tidewake::GameTableManager::instance().initialize(nullptr);
    // The flag has to be in the user's data before the scenes load, because Play picks Intro
    // instead of Cartoon by it.
    tidewake::User::instance().initialize();
    tidewake::User::instance().userInfo().setIsShowCartoon(true);
    engine::SceneManager::loadScene(0);  // accepted before: the front scene goes on at once
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Intro); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo", "Play"}));
    // 0.5 s delay and the 7 s move.
    frames(7 * 60 + 20);
    EXPECT_TRUE(inPlayState(PlayStateMachine::eCase::Intro));
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle); }, 1.0f));
    // The camera came down to the boat's camera target.
    engine::Ref<engine::Transform> target = playScene()->playerCameraTarget();
    ASSERT_TRUE(target);
    EXPECT_NEAR(engine::Camera::main()->transform().position().y, target->position().y, 0.05f);
}

// Brings a player who has accepted the agreement but not seen the cartoon into Play, so tests
// start in the Cartoon state and not in Idle. The tutorials are completed, and the scene record is
// emptied so that a test compares only the loads it causes itself.
class GameScenesInPlayTest : public StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        testing_support::completeTutorials();
        scenes.clear();
    }
};

TEST_F(GameScenesInPlayTest, TheAquariumRoundTripKeepsTheDayAndGoesStraightToIdle) {
    tidewake::UserInfo& info = tidewake::User::instance().userInfo();
    tidewake::DayController* day = playScene()->dayController().get();
    // The day must be running for the round trip to mean anything; the value is read back after a
    // frame instead of assuming 0.3, since it may have moved on.
    day->setPause(false);
    day->setDayEvaluate(0.3f);
    frames(1);
    const float dayValue = day->dayEvaluate();
    tidewake::Player* boat = playScene()->fishingMgr()->player().get();
    boat->setPosition({12.5f, boat->position().y, boat->position().z});
    // The HUD's aquarium button, tapped twice: one load.
    tidewake::GameMsgManager::post<tidewake::MsgLoadScenePlayToAquarium>();
    // Posted in the same frame as the first. A second load would show up as an extra "Aquarium" in
    // the scene list below.
    tidewake::GameMsgManager::post<tidewake::MsgLoadScenePlayToAquarium>();
    // Checked before any frame runs: the message handler itself has to store the position and the
    // day, as the boat and the day controller do not outlive the scene.
    EXPECT_FLOAT_EQ(info.curPlayerPosX(), 12.5f);
    EXPECT_FLOAT_EQ(info.curDayEvaluate(), dayValue);
    frames(1);
    EXPECT_TRUE(inPlayState(PlayStateMachine::eCase::MoveScene));
    ASSERT_TRUE(runUntil([] { return !isLoading(); }));
    engine::Ref<tidewake::GameSceneManager> manager = tidewake::GameSceneManager::instance();
    engine::Ref<tidewake::AquariumScene> aquarium;
    ASSERT_TRUE(manager->tryGetCurrentScene("Aquarium", aquarium));

    // Back key twice: one load only.
    testing_support::UiInput ui(player(), input());
    ui.backKey();
    frames(1);
    EXPECT_TRUE(aquarium->isSceneLoading());
    // The back key's load is already under way, so a direct request must be refused.
    EXPECT_FALSE(aquarium->loadPlayScene());
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Aquarium", "Play"}));
    frames(1);
    // The new scene's day may have advanced a little since it was restored, hence the tolerance;
    // the stored value below must match exactly.
    EXPECT_NEAR(playScene()->dayController()->dayEvaluate(), dayValue, 0.01f);
    EXPECT_FLOAT_EQ(info.curDayEvaluate(), dayValue);
    ASSERT_TRUE(playScene()->fishingMgr());
    EXPECT_FLOAT_EQ(playScene()->fishingMgr()->player()->position().x, 12.5f);
    EXPECT_EQ(playScene()->fishingMgr()->getCurStateCase(),
              static_cast<int32_t>(tidewake::FishingStateMachine::eCase::Idle));
}

TEST_F(GameScenesInPlayTest, AReloadThroughLoadDataEndsInIdleAndStaysLoadingAcrossBothHops) {
    // A marker value: if the reload took the day from the stored data, it would still be found at
    // the end.
    tidewake::User::instance().userInfo().setCurDayEvaluate(0.9f);
    auto block = std::make_shared<tidewake::LoadDataLoadSceneData>();
    block->isReLoad = true;
    tidewake::SceneLoads::loadBehindOverlay("LoadData", block);
    bool clearedBetween = false;
    ASSERT_TRUE(runUntil([&] {
        // The condition also watches for a gap. The flag may drop only once Play is Idle; if it
        // dropped between LoadData and Play, or before the first hop, this would record it even
        // though the wait went on to succeed.
        if (!isLoading() && !inPlayState(PlayStateMachine::eCase::Idle)) clearedBetween = true;
        return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading();
    }));
    EXPECT_FALSE(clearedBetween);
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadData", "Play"}));
    // The map's day value, not the stored one; no intro.
    const float mapDay = tidewake::User::instance().userInfo().curDayEvaluate();
    EXPECT_NE(mapDay, 0.9f);
    EXPECT_EQ(tidewake::User::instance().userInfo().curAquariumId(), 1);
}

TEST_F(GameScenesInPlayTest, SailingToAnotherOwnedMapFromTheBookReloadsPlayOnItAndSavesIt) {
    tidewake::UserMap& maps = tidewake::User::instance().userMap();
    maps.acquire(2);
    ASSERT_EQ(maps.curMapId(), 1);
    tidewake::GameUIManager& windows = *tidewake::GameUIManager::instance();
    auto data = std::make_shared<tidewake::UIBookWindowCreateData>();
    data->tabId = static_cast<int32_t>(tidewake::eBookTab::Map);
    windows.openBookWindow(data);
    // Gives the window time to open before its contents are used.
    frames(40);
    auto book = windows.getWindowByPath<tidewake::UIBookWindow>(std::string(tidewake::eWindow::BookWindow));
    ASSERT_TRUE(book);
    // The index counts from zero, so this is the second card, which has to be map 2 for the checks
    // below to hold.
    auto* card = dynamic_cast<tidewake::UIMapLayoutGroupItem*>(book->uiMapLayoutGroup()->getEnumerator().at(1).get());
    ASSERT_TRUE(card);
    card->onClick();
    frames(30);
    auto question = windows.getWindowByPath<tidewake::UIMessageWindow>(std::string(tidewake::eWindow::MessageWindow));
    ASSERT_TRUE(question);
    testing_support::UiInput(player(), input()).click(question->m_btnYes->transform());
    // The click's own result is not checked; leaving for MoveScene within half a second is what
    // shows that the yes button took effect.
    EXPECT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::MoveScene); }, 0.5f));
    ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }, 30.0f));
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadMap", "Play"}));
    EXPECT_EQ(maps.curMapId(), 2);
    auto field = playScene()->mapMgr()->getFieldMap<tidewake::FieldMap>();
    ASSERT_TRUE(field);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and a suffix on the instance's name does no harm.
    EXPECT_EQ(field->sceneObject().name().rfind("FishingFieldMap02", 0), 0u) << field->sceneObject().name();
    // Saved at once: a later start reads map 2.
    tidewake::UserDataSerializer stored;
    // A fresh serializer has to read the key before getData can return it; going through storage
    // shows that the map was written and not just changed in memory.
    stored.readData<tidewake::UserMapData, tidewake::UserMapData::Data>(tidewake::eUserDataKey::Map);
    auto saved = stored.getData<tidewake::UserMapData, tidewake::UserMapData::Data>(tidewake::eUserDataKey::Map);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->curMapId, 2);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(GameScenesInPlayTest, ANoAdsPurchaseInTheAquariumHidesTheSafesVideoMark) {
    engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
    tidewake::GameMsgManager::post<tidewake::MsgLoadScenePlayToAquarium>();
    ASSERT_TRUE(runUntil([] { return tidewake::UIAquariumScene::current().isValid() && !isLoading(); }));
    engine::Ref<tidewake::UIAquariumScene> hud = tidewake::UIAquariumScene::current();
    tidewake::UIAquariumSafe& safe = *hud->uiAquariumTop()->uiAquariumSafe();
    // The mark must be showing first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(safe.m_objAdsFeedIcon->activeSelf());
    hud->uiAquariumTop()->onOpenShop();
    frames(40);
    auto shop = tidewake::GameUIManager::instance()->getWindowByPath<tidewake::UIShopWindow>(
        std::string(tidewake::eWindow::ShopWindow));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->m_tab->selectTabItemId(), 3);
    // Shop row 5: no ads, bought in the store.
    tidewake::UIShopInAppLayoutGroupItem* noAds = nullptr;
    for (const auto& item : shop->uiShopLayoutGroup()->getEnumerator()) {
        // The list can hold items of other types, for which the cast gives null, and goods without
        // a row, so both are tested before the id is read.
        auto* goods = dynamic_cast<tidewake::UIShopInAppLayoutGroupItem*>(item.get());
        if (goods && goods->shopRow() && goods->shopRow()->id() == 5) noAds = goods;
    }
    ASSERT_TRUE(noAds);
    noAds->onClick();
    // Stands in for the store's answer, here a success. No frame runs before the checks below, so
    // the purchase has to update the user's data, the safe behind the shop window and the shop
    // item at once.
    tidewake::InAppManager::instance()->completePurchase(true);
    EXPECT_TRUE(tidewake::User::instance().userInfo().isNoAds());
    EXPECT_FALSE(safe.m_objAdsFeedIcon->activeSelf());
    EXPECT_FALSE(noAds->sceneObject().activeSelf());
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace content_test
