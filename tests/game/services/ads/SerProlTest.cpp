/*
 * Covers the consent panel, where only accepting stores "Prol" and hides the panel, and the front
 * scene's loader, which calls the host before it moves on.
 */
#include "game/services/ads/SerProl.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidBridge.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/services/ads/LoadingScene.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class SerProlTest : public testing_support::EngineTest {};

TEST_F(SerProlTest, AcceptStoresProlAndHidesThePanelDeclineChangesNothing) {
    auto panel = makeObject("SerProl")->addComponent<SerProl>();
    frames(1);
    EXPECT_EQ(panel->prol(), 0);
    panel->NoBtn();
    panel->ShowBannerad();
    // Looks for the key itself, since a stored 0 would read the same as a missing value.
    EXPECT_FALSE(engine::Preferences::hasKey("Prol"));
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    panel->Btn();
    EXPECT_EQ(engine::Preferences::getInt("Prol"), 1);
    EXPECT_FALSE(panel->sceneObject().activeSelf());
}

TEST_F(SerProlTest, TheFrontSceneAsksForTheStartAdvertisementThenLoadsPositionOne) {
    // The build list is shared by the whole engine. It is emptied first so that "First" really
    // gets position 1, and again at the end so that no later test finds these scenes.
    engine::SceneManager::clearBuildList();
    engine::SceneManager::addToBuildList("Front", [] {});
    engine::SceneManager::addToBuildList("First", [] {});
    makeObject("Loader")->addComponent<LoadingScene>()->SceneLoading();
    // The requested scene becomes active in the next frame, not inside SceneLoading.
    frames(1);
    EXPECT_EQ(engine::SceneManager::activeScene().name, "First");
    ASSERT_FALSE(engine::AndroidBridge::calls().empty());
    EXPECT_EQ(engine::AndroidBridge::calls().front().method, "ShowStartGame");
    engine::SceneManager::clearBuildList();
}

}  // namespace
}  // namespace tidewake
