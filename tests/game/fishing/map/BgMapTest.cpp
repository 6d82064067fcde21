/*
 * Checks a parallax background whose layers each move by their own share of the camera's motion. A
 * map collects the active layers below it in initialize, moves them in update and destroys its
 * whole object in Dispose; an update before initialize does nothing. The first test traces exact
 * positions with hand-made layers around a tagged main camera, the second sets up the background
 * templates and accepts no logged error.
 */
#include "game/fishing/map/BgMap.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

using engine::Vector3;

class BgMapTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        camera = makeObject("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        camera->transform().setPosition(Vector3(2.0f, 1.0f, -10.0f));
    }
    // Adds a layer below root at its authored position. The speeds are its share of the camera's
    // motion per axis: 0 leaves it in place, 1 moves it along with the camera.
    engine::Ref<ParallaxObject> layer(engine::Ref<engine::SceneObject> root, const char* name, float sx, float sy,
                                      Vector3 pos) {
        engine::Ref<engine::SceneObject> object = makeObject(name, root);
        object->transform().setPosition(pos);
        engine::Ref<ParallaxObject> p = object->addComponent<ParallaxObject>();
        p->m_speedX = sx;
        p->m_speedY = sy;
        return p;
    }
    engine::Ref<engine::SceneObject> camera;
};

TEST_F(BgMapTest, LayersTakeTheirShareOfTheCamerasMotion) {
    engine::Ref<engine::SceneObject> root = makeObject("BgMap");
    engine::Ref<BgMap> map = root->addComponent<BgMap>();
    auto sky = layer(root, "Sky", 1.0f, 1.0f, Vector3(0.0f, 5.0f, 30.0f));
    auto fixed = layer(root, "Fixed", 0.0f, 0.0f, Vector3(4.0f, 1.0f, 10.0f));
    auto half = layer(root, "Half", 0.5f, 0.0f, Vector3(6.0f, 2.0f, 5.0f));
    auto hidden = layer(root, "Hidden", 0.5f, 0.5f, Vector3(0.0f, 0.0f, 0.0f));
    // Switched off before initialize, because that is when the layers are collected.
    hidden->sceneObject().setActive(false);
    map->update();  // nothing before initialize
    map->initialize();
    EXPECT_EQ(map->parallaxObjs().size(), 3u) << "inactive layers are not collected";
    // The base point is the authored position less the camera position times the speed: (0 - 2, 5
    // - 1) gives (-2, 4). Each update adds the camera's share to it, and z stays as it is.
    EXPECT_EQ(sky->transform().position(), Vector3(-2.0f, 4.0f, 30.0f)) << "set-up puts the layer at its base point";
    map->update();
    EXPECT_EQ(sky->transform().position(), Vector3(0.0f, 5.0f, 30.0f)) << "with the camera unmoved it stands where authored";

    camera->transform().setPosition(Vector3(12.0f, 3.0f, -10.0f));  // moved by (10, 2)
    map->update();
    EXPECT_EQ(sky->transform().position(), Vector3(10.0f, 7.0f, 30.0f));
    EXPECT_EQ(fixed->transform().position(), Vector3(4.0f, 1.0f, 10.0f));
    // The base x is 6 - 2 * 0.5 = 5, and the camera at x 12 adds 6, which makes 11. With a y speed
    // of 0 the height does not change.
    EXPECT_EQ(half->transform().position(), Vector3(11.0f, 2.0f, 5.0f));

    half->setIsScrolling(false);
    camera->transform().setPosition(Vector3(22.0f, 3.0f, -10.0f));
    map->update();
    // Still scrolling, it would now stand at 5 + 22 * 0.5 = 16.
    EXPECT_EQ(half->transform().position(), Vector3(11.0f, 2.0f, 5.0f));

    engine::World::destroy(fixed->sceneObject());
    // Destruction takes effect at the end of the frame, so one has to pass before the map meets
    // the dead layer.
    frames(1);
    map->update();  // a destroyed layer is skipped
    map->Dispose();
    frames(1);
    EXPECT_FALSE(root);
    EXPECT_FALSE(sky);
}

TEST_F(BgMapTest, EveryShippedBackgroundHasLayers) {
    for (const char* path : {"Map/BgMap/BgMap01", "Map/BgMap/BgMap02", "Map/BgMap/BgMap03", "Map/BgMap/BgMap04"}) {
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view(path));
        ASSERT_TRUE(object) << path;
        engine::Ref<BgMap> map = object->getComponent<BgMap>();
        ASSERT_TRUE(map) << path;
        map->initialize();
        EXPECT_GE(map->parallaxObjs().size(), 4u) << path;
        map->Dispose();
    }
    for (const std::string& line : errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tidewake
