/*
 * Drives an aquarium map from the player's stored fish to the pooled objects that show them. The
 * pool manager and the user are set up first, then MapManager builds the map for one aquarium, and
 * the pools' popCount shows where each fish is. Removal goes through the manager by slot uid, and
 * disposing the manager must empty the map.
 */
#include "game/fishing/map/AquariumFieldMap.h"

#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "game/player/user/User.h"
#include "game/fishing/map/MapManager.h"
#include "game/services/pool/GamePoolManager.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

class AquariumFieldMapTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        pools = engine::instantiate(std::string_view("Manager/GamePoolManager"))->getComponent<GamePoolManager>();
        pools->initialize();
        User::instance().initialize();
    }
    engine::Ref<GamePoolManager> pools;
};

TEST_F(AquariumFieldMapTest, EachFilledSlotGetsAPooledFishAndRemovingOneSendsItBack) {
    UserAquarium& aquarium = User::instance().userAquarium();
    // Both fish go into aquarium 1, the one the manager opens below; 12 and 5 are table ids, and
    // the map keeps this order.
    aquarium.addFish(1, 12);
    aquarium.addFish(1, 5);

    engine::Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    manager->setAquarium(1);
    engine::Ref<AquariumFieldMap> map = manager->getFieldMap<AquariumFieldMap>();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->fishes().size(), 2u) << "one fish per filled slot, empty slots skipped";
    EXPECT_EQ(map->fishes()[0]->tableId(), 12);
    EXPECT_EQ(map->fishes()[1]->tableId(), 5);
    for (const auto& fish : map->fishes()) {
        EXPECT_EQ(fish->createType(), FishCreateData::eCreateType::Aquarium);
        EXPECT_EQ(fish->getCurStateCase(), Fish::eState::Patrol);
        for (const engine::Vector3& p : fish->patrolPoses()) EXPECT_LE(p.y, 0.0f);
    }
    EXPECT_EQ(pools->getPool("Fish_SunTang")->popCount(), 1u);

    // The uid is copied out first, because after the removal this fish is no longer in the map's
    // list. It is the fish of row 12, whose pool is Fish_SunTang.
    const int32_t slotUid = map->fishes()[0]->slotFishUID();
    manager->removeAquariumFish(slotUid);
    EXPECT_EQ(map->fishes().size(), 1u);
    EXPECT_EQ(pools->getPool("Fish_SunTang")->popCount(), 0u) << "back in its pool";
    manager->removeAquariumFish(9999);  // no such slot: nothing
    EXPECT_EQ(map->fishes().size(), 1u);
    // The map must keep updating with one fish gone.
    for (int i = 0; i < 120; ++i) manager->update();

    manager->Dispose();
    EXPECT_EQ(pools->getPool("Fish_HarbourBream")->popCount(), 0u) << "disposing the map returns every fish";
}

}  // namespace
}  // namespace tidewake
