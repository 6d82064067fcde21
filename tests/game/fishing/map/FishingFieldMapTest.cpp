/*
 * Tests the fishing field map's set-up, culling and teardown, with fish and chests taken from maps
 * 1 to 4 or from a small template built in the test. Apart from the template case, a MapManager
 * loads a map through setMap and getFieldMap hands it back for inspection. Set-up leaves the fish
 * hidden, and the render phase of a later frame reports which ones the camera sees. A test that
 * moves the camera therefore has to run a frame before it reads whether a fish is active.
 */
#include "game/fishing/map/FishingFieldMap.h"

#include <gtest/gtest.h>

#include <set>

#include "content/fishing/ChestBuilder.h"
#include "content/fishing/FishBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/map/MapManager.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class FishingFieldMapTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        camera = makeObject("Main Camera");
        camera->setTag("MainCamera");
        Ref<engine::Camera> cam = camera->addComponent<engine::Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(5.0f);
        // The view starts at x 0, a little below the water line at y 0. The baited hook test
        // relies on this start leaving the map's last fish out of view.
        camera->transform().setPosition(Vector3(0.0f, -3.0f, -10.0f));
    }
    Ref<SceneObject> camera;
};

TEST_F(FishingFieldMapTest, EveryShippedSeaMapSetsUpItsFishAndChestsCleanly) {
    Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    for (int32_t mapId = 1; mapId <= 4; ++mapId) {
        manager->setMap(mapId);
        Ref<FishingFieldMap> map = manager->getFieldMap<FishingFieldMap>();
        // Asserted rather than expected, because the checks below dereference the map.
        ASSERT_TRUE(map) << mapId;
        ASSERT_TRUE(manager->bgMap()) << mapId;
        EXPECT_GT(manager->getFieldArea().width, 0.0f);
        EXPECT_GE(map->fishes().size(), 20u) << mapId;
        EXPECT_GE(map->chestCount(), 4) << mapId;
        std::set<int32_t> uids;
        for (const Ref<Fish>& fish : map->fishes()) {
            // The second member of insert's result is false when the uid is already in the set.
            // The set is new for each map, so two maps may use the same uid.
            EXPECT_TRUE(uids.insert(fish->uid()).second) << "map " << mapId << " repeats uid " << fish->uid();
            EXPECT_EQ(fish->getCurStateCase(), Fish::eState::Patrol);
            // The water line is y 0, and the point plus its reach is the top of the area. A point
            // at y -3 with a reach of 2 tops out at -1 and passes; a reach of 4 gives 1 and fails.
            EXPECT_LE(fish->lifeAreaPoint().y + fish->lifeAreaDisY(), 0.0f) << "life area reaches above the water";
            for (const Vector3& p : fish->patrolPoses()) EXPECT_LE(p.y, 0.0f);
            EXPECT_GT(fish->m_patrolSpeed, 0.0f);
            EXPECT_GT(fish->m_followSpeed, fish->m_patrolSpeed);
        }
        // Chest uids have to run from 1 to chestCount without a gap. Four chests with uids 1, 2, 3
        // and 5 would stop the test at uid 4.
        for (int32_t uid = 1; uid <= map->chestCount(); ++uid) {
            Ref<Chest> chest = map->getChest(uid);
            ASSERT_TRUE(chest);
            const Vector3 tilt = chest->root()->localEulerAngles();
            for (float a : {tilt.x, tilt.y, tilt.z}) {
                // Angles above 180 become their negative equal, so 356 turns into -4 and tilts to
                // either side fit one range. That range is uneven, -5 to 4, with 0.01 of slack for
                // float error.
                const float deg = a > 180.0f ? a - 360.0f : a;
                EXPECT_GE(deg, -5.01f);
                EXPECT_LE(deg, 4.01f);
                EXPECT_NEAR(deg, std::round(deg), 1e-3f) << "whole degrees";
            }
        }
        EXPECT_FALSE(map->getFish(9999));
    }
    // Read after the loop, so a warning from any of the four maps fails the test.
    for (const std::string& line : log().of(engine::LogType::Warning)) ADD_FAILURE() << line;
    // Outside "Play" there is no rig: the map asserts its hook and sets up without one.
    for (const std::string& line : errors())
        if (line.find("fishHook is null") == std::string::npos) ADD_FAILURE() << line;
}

TEST_F(FishingFieldMapTest, RepeatedUidIsLoggedAndSkippedAndTheRestIsSetUp) {
    engine::Template tmpl{"Test/Map", [] {
                              Ref<SceneObject> root = engine::World::createObject("Map");
                              root->addComponent<FishingFieldMap>();
                              // Uid 2 comes twice and uid 3 after it, so finding fish 3 later
                              // proves that set-up went on past the repeat. Both fish with uid 2
                              // are placed at x 6.
                              for (int32_t uid : {1, 2, 2, 3}) {
                                  content::FishPlacement p;
                                  p.tableId = 1;
                                  p.uid = uid;
                                  p.position = Vector3(static_cast<float>(uid) * 3.0f, -3.0f, 0.0f);
                                  content::buildFish("Fish" + std::to_string(uid), p, &root->transform());
                              }
                              content::buildChest(eChest::Silver, 1, Vector3(1.0f, 0.0f, 0.0f), &root->transform());
                              // This chest has another type but repeats uid 1. The uid alone
                              // decides, so one chest is left.
                              content::buildChest(eChest::Gold, 1, Vector3(2.0f, 0.0f, 0.0f), &root->transform());
                              return root;
                          }};
    Ref<FishingFieldMap> map = engine::instantiate(tmpl)->getComponent<FishingFieldMap>();
    // No manager loads this map, so the test has to call initialize itself.
    map->initialize();
    EXPECT_EQ(map->fishes().size(), 3u);
    EXPECT_TRUE(map->getFish(3));
    EXPECT_EQ(map->chestCount(), 1);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed initializeFish(), uid 2 is already exist"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed initializeChest(), uid 1 is already exist"));
}

TEST_F(FishingFieldMapTest, CullingShowsFishInViewHidesTheRestAndHiddenFishDoNotMove) {
    Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    manager->setMap(1);
    Ref<FishingFieldMap> map = manager->getFieldMap<FishingFieldMap>();
    ASSERT_TRUE(map);
    for (const Ref<Fish>& fish : map->fishes()) EXPECT_FALSE(fish->sceneObject().activeSelf()) << "set-up hides all";
    camera->transform().setPosition(Vector3(10.0f, -3.0f, -10.0f));
    frames(1);  // the render phase reports the spheres in view
    // The position of a fish in fishes() serves as its index in the culling group, so both must
    // keep the same order. The const_cast is there to build a Ref for the comparison; nothing is
    // changed through it.
    const auto inView = [&](const Fish& fish) {
        return map->cullingGroup()->isVisible(static_cast<int32_t>(
            std::find(map->fishes().begin(), map->fishes().end(), Ref<Fish>(const_cast<Fish*>(&fish))) - map->fishes().begin()));
    };
    int32_t shown = 0;
    for (const Ref<Fish>& fish : map->fishes()) {
        EXPECT_EQ(fish->sceneObject().activeSelf(), inView(*fish)) << fish->sceneObject().name();
        shown += fish->sceneObject().activeSelf() ? 1 : 0;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, static_cast<int32_t>(map->fishes().size()));

    // A hidden fish keeps its place through updates; a shown one swims.
    Ref<Fish> hidden, visible;
    // Each fish overwrites the ref of its group, so these end up as the last shown and the last
    // hidden fish. The two counts above establish that both groups have a member.
    for (const Ref<Fish>& fish : map->fishes()) (fish->sceneObject().activeSelf() ? visible : hidden) = fish;
    const Vector3 hiddenAt = hidden->transform().position();
    const Vector3 visibleAt = visible->transform().position();
    // The manager is updated directly, without a frame, so no new visibility report comes in
    // between the two position readings.
    manager->update();
    EXPECT_EQ(hidden->transform().position(), hiddenAt);
    EXPECT_NE(visible->transform().position(), visibleAt);

    // Caught or awaiting respawn (None): the camera leaving does not touch it.
    visible->setStateCase(Fish::eState::None);
    camera->transform().setPosition(Vector3(500.0f, -3.0f, -10.0f));
    frames(1);
    EXPECT_TRUE(visible->sceneObject().activeSelf());
    int32_t stillShown = 0;
    for (const Ref<Fish>& fish : map->fishes()) stillShown += fish->sceneObject().activeSelf() ? 1 : 0;
    // A count of one shows that the camera's move did hide the other fish, so the fish in None
    // stayed because of its state and not because culling missed the move.
    EXPECT_EQ(stillShown, 1);
}

TEST_F(FishingFieldMapTest, AFishOutOfPatrolOrAboveTheWaterIsNeverHidden) {
    Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    manager->setMap(1);
    Ref<FishingFieldMap> map = manager->getFieldMap<FishingFieldMap>();
    camera->transform().setPosition(Vector3(10.0f, -3.0f, -10.0f));
    frames(1);
    // Two different fish are needed, because each one tests a separate exemption from hiding: the
    // first its state, the second its height.
    Ref<Fish> returning, surfaced;
    for (const Ref<Fish>& fish : map->fishes()) {
        if (!fish->sceneObject().activeSelf()) continue;
        if (!returning) returning = fish;
        else if (!surfaced) surfaced = fish;
    }
    ASSERT_TRUE(returning && surfaced);
    returning->setStateCase(Fish::eState::Return);
    // Height 0 is already enough to count. The x is kept, so the fish leaves the view through the
    // camera's move alone.
    surfaced->transform().setPosition(Vector3(surfaced->transform().position().x, 0.0f, 0.0f));
    camera->transform().setPosition(Vector3(500.0f, -3.0f, -10.0f));
    frames(1);
    EXPECT_TRUE(returning->sceneObject().activeSelf());
    EXPECT_TRUE(surfaced->sceneObject().activeSelf());
}

TEST_F(FishingFieldMapTest, AHiddenPatrollingFishNearABaitedHookShowsAndFollowsWhenSeen) {
    User::instance().initialize();
    User::instance().userStatus().calculate();
    Ref<FishHook> hook = makeObject("Hook")->addComponent<FishHook>();
    Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    manager->setMap(1);
    Ref<FishingFieldMap> map = manager->getFieldMap<FishingFieldMap>();
    Ref<Fish> fish = map->fishes().back();  // far out on the strip, out of view
    const Vector3 at = fish->transform().position();
    FishCreateData data;
    data.target = hook;
    fish->initialize(data);
    // The hook and the camera are placed relative to this position below, so it is restored
    // whatever initialize did to it.
    fish->transform().setPosition(at);
    fish->setStateCase(Fish::eState::Patrol);
    hook->transform().setPosition(at + Vector3(1.0f, 0.5f, 0.0f));
    // Following is already possible while the fish is out of view, so the later change to Follow
    // comes from being seen and not from the hook coming into range.
    ASSERT_TRUE(fish->canFollow());
    frames(1);
    ASSERT_FALSE(fish->sceneObject().activeSelf());
    camera->transform().setPosition(Vector3(at.x, at.y, -10.0f));
    frames(1);
    EXPECT_TRUE(fish->sceneObject().activeSelf());
    EXPECT_EQ(fish->getCurStateCase(), Fish::eState::Follow);
}

TEST_F(FishingFieldMapTest, DisposeTearsDownOnceAlsoThroughTheDestroyHook) {
    Ref<MapManager> manager = makeObject("MapManager")->addComponent<MapManager>();
    manager->setMap(2);
    Ref<FishingFieldMap> map = manager->getFieldMap<FishingFieldMap>();
    // Both refs point into map 2 and are read again after its destruction. They turn false once
    // their objects are gone, which is how the test sees the teardown.
    Ref<Fish> fish = map->fishes().front();
    manager->setMap(3);  // disposes map 2: destroyed at the end of the frame, hook included
    frames(1);
    EXPECT_FALSE(map);
    EXPECT_FALSE(fish) << "its fish go with it";
    EXPECT_TRUE(manager->getFieldMap<FishingFieldMap>());
    for (const std::string& line : errors())
        if (line.find("FieldMap") != std::string::npos || line.find("Dispose") != std::string::npos) ADD_FAILURE() << line;
    // Disposing the manager leaves no next map, so the field area has to fall back to an empty
    // Rect.
    manager->Dispose();
    frames(1);
    EXPECT_EQ(manager->getFieldArea(), engine::Rect());
    EXPECT_FALSE(manager->getFieldMap<FieldMap>());
}

}  // namespace
}  // namespace tidewake
