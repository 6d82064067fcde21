/*
 * Exercises which player carries out scene switches. SceneServices hooks the switching into a
 * player, and a load asked of SceneManager then waits until that player is stepped. Destroying the
 * player ends the attachment, and the next load call attaches the current player without being
 * told to.
 */
#include "engine/scene/SceneServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Player.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneManager;
using engine::SceneServices;

class SceneServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::clearBuildList();
        SceneManager::addToBuildList("A", [] { engine::World::createObject("a"); });
        SceneManager::addToBuildList("B", [] { engine::World::createObject("b"); });
    }
    void TearDown() override {
        SceneManager::clearBuildList();
        EngineTest::TearDown();
    }
};

TEST_F(SceneServicesTest, HooksFollowTheAttachedPlayerAndComeBackWhenItGoes) {
    {
        // Lives only until the end of this block; its destruction is what ends the attachment.
        auto other = std::make_unique<engine::Player>();
        SceneServices::attach(*other);
        SceneManager::loadScene("A");
        frames(1);  // the fixture's player no longer switches scenes
        // The frame above stepped the wrong player, so the request is still open.
        EXPECT_TRUE(SceneManager::isSwitchPending());
        other->step(1.0f / 60.0f);
        EXPECT_EQ(SceneManager::activeScene().name, "A");
    }
    // The attached player is gone: the next load attaches the current one.
    EXPECT_FALSE(SceneServices::isAttached());
    SceneManager::loadScene("B");
    EXPECT_TRUE(SceneServices::isAttached());
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name, "B");
    EXPECT_TRUE(engine::World::find("b").isValid());
    // The fixture's player made the whole switch: the new scene was built and the object of the
    // old one is gone.
    EXPECT_FALSE(engine::World::find("a").isValid());
}

}  // namespace
