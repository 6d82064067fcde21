#include "game/fishing/map/Chest.h"

#include <gtest/gtest.h>

#include "content/fishing/ChestBuilder.h"
#include "engine/resources/Templates.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

class ChestTest : public fishing_test::FishingTest {};

TEST_F(ChestTest, RewardsAreDrawnFromTheChestsRowAndBadKindsGiveNothing) {
    for (int i = 0; i < 50; ++i) {
        Chest::Reward silver;
        ASSERT_TRUE(Chest::drawReward(eChest::Silver, silver));
        EXPECT_GE(silver.rewardCount, 100);
        EXPECT_LT(silver.rewardCount, 300) << "the maximum is excluded";
        EXPECT_EQ(silver.itemId, 0);
    }
    Chest::Reward none;
    EXPECT_FALSE(Chest::drawReward(eChest::None, none));
    EXPECT_FALSE(Chest::drawReward(static_cast<eChest>(7), none));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Chest 0 has no chest row")) << "logged, never dereferenced";
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Chest 7 has no chest row"));
}

TEST_F(ChestTest, RespawnShowsTheChestWhereItWoke) {
    engine::Template tmpl{"Test/Chest", [] {
                              return engine::Ref<engine::SceneObject>(
                                  &content::buildChest(eChest::Gold, 4, engine::Vector3(12.0f, 0.0f, 0.0f))->sceneObject());
                          }};
    engine::Ref<Chest> chest = engine::instantiate(tmpl)->getComponent<Chest>();
    chest->sceneObject().setActive(false);
    chest->transform().setPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    chest->respawn();
    EXPECT_TRUE(chest->sceneObject().activeSelf());
    EXPECT_EQ(chest->transform().position(), engine::Vector3(12.0f, 0.0f, 0.0f));
    EXPECT_EQ(chest->uid(), 4);
}

}  // namespace
}  // namespace tidewake
