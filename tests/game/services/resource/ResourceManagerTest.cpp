/*
 * Checks how the resource manager finds sprites, caches loaded resources and instantiates
 * templates. The fixture writes small tables, sprites and atlases, and the tests tell the sources
 * apart by sprite width and by what was logged. A resource can be asked for by id or by path, and
 * both lead to one cache keyed by the path.
 */
#include "game/services/resource/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/TextAsset.h"
#include "tests/game/data/GameDataTest.h"
#include "tests/support/ScopedTemplate.h"

namespace tidewake {
namespace {

using engine::LogType;

class ResourceManagerTest : public game_data_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A row gives the folder and the file name separately; joined by a slash, 11005 becomes
        // Sound/SE/SE_Fail and 40001 becomes Fish/Fish_A.
        write("Table/ResourceTable", "id\tpath\tfileName\n11005\tSound/SE\tSE_Fail\n40001\tFish\tFish_A\n");
        write("Sound/SE/SE_Fail", R"({"samples":44100,"frequency":44100})", ".clip.json");
        // icon_a exists three times with a different width each time, 8 here, 64 in the first
        // atlas and 32 in the second, so the width tells which source answered.
        write("Icons/icon_a", R"({"rect":{"x":0,"y":0,"width":8,"height":8}})", ".sprite.json");
        write("Icons/icon_single", R"({"rect":{"x":0,"y":0,"width":4,"height":4}})", ".sprite.json");
        write("Atlas/First",
              R"({"sprites":[{"name":"icon_a","rect":{"x":0,"y":0,"width":64,"height":64}}]})", ".atlas.json");
        write("Atlas/Second",
              R"({"sprites":[{"name":"icon_a","rect":{"x":0,"y":0,"width":32,"height":32}},)"
              R"({"name":"icon_b","rect":{"x":0,"y":0,"width":16,"height":16}}]})",
              ".atlas.json");
        loadTables();
        manager = ResourceManager::instance().get();
        // The order of this list is the search order, so First has to go in before Second.
        for (const char* path : {"Atlas/First", "Atlas/Second"})
            manager->m_spriteAtlas.push_back(engine::Resources::load<engine::SpriteAtlas>(path));
        // The tests below count log lines, so those written during the set-up must go first.
        log().clear();
    }
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, SpritesComeFromTheFirstAtlasHoldingTheNameThenFromSingleFiles) {
    ASSERT_TRUE(manager->getSprite("Icons/icon_a"));
    EXPECT_EQ(manager->getSprite("Icons/icon_a")->size().x, 64.0f);  // atlas beats the single file
    EXPECT_EQ(manager->getSprite("Icons/icon_b")->size().x, 16.0f);  // only the second atlas has it
    ASSERT_TRUE(manager->getSprite("Icons/icon_single"));
    EXPECT_EQ(manager->getSprite("Icons/icon_single")->size().x, 4.0f);
    // The atlas lookup takes the bare name and never falls back to single files.
    EXPECT_FALSE(manager->getSpriteInAtlas("icon_single"));
    EXPECT_FALSE(manager->getSprite("Icons/icon_none"));
}

TEST_F(ResourceManagerTest, ByResourceIdAndByPathShareOneCacheEntry) {
    std::shared_ptr<engine::AudioClip> byId = manager->getResource<engine::AudioClip>(11005);
    ASSERT_TRUE(byId);
    // Equal pointers show that the second request got the cached object and not a second load.
    EXPECT_EQ(byId, manager->getResource<engine::AudioClip>("Sound/SE/SE_Fail"));
    EXPECT_EQ(manager->cachedCount(), 1u);
    EXPECT_TRUE(log().contains(LogType::Normal, "Sound/SE/SE_Fail"));
}

TEST_F(ResourceManagerTest, AMissingPathLogsAndLoadsAgainEachTime) {
    EXPECT_FALSE(manager->getResource<engine::AudioClip>("Sound/None"));
    EXPECT_FALSE(manager->getResource<engine::AudioClip>("Sound/None"));
    // Two calls give two errors because a failed load leaves no cache entry behind.
    EXPECT_EQ(log().of(LogType::Error).size(), 2u);
    EXPECT_TRUE(log().contains(LogType::Error, "Sound/None is not found"));
    EXPECT_EQ(log().of(LogType::Normal).size(), 4u);  // the path and the unformatted text, twice
    EXPECT_TRUE(log().contains(LogType::Normal, "{0} is not found"));
    EXPECT_EQ(manager->cachedCount(), 0u);
}

TEST_F(ResourceManagerTest, APathCachedAsOneTypeIsNullAsAnotherWithoutReload) {
    ASSERT_TRUE(manager->getResource<engine::AudioClip>("Sound/SE/SE_Fail"));
    log().clear();
    // The path is found in the cache, the clip there is no sprite, and the request ends with null.
    // The empty log shows that nothing was loaded again.
    EXPECT_FALSE(manager->getResource<engine::Sprite>("Sound/SE/SE_Fail"));
    EXPECT_FALSE(manager->loadResource<engine::Sprite>("Sound/SE/SE_Fail"));
    EXPECT_TRUE(log().lines().empty());
}

struct Marker : engine::Behaviour {};

TEST_F(ResourceManagerTest, ACopyIsNamedExactlyLikeItsTemplate) {
    testing_support::ScopedTemplate fish{"Fish/Fish_A", [] {
        // The name differs from the path on purpose: the copy must be called Fish_A, after the
        // file name, and not after this object.
        engine::Ref<engine::SceneObject> root = engine::World::createObject("authored name");
        root->addComponent<Marker>();
        return root;
    }};
    engine::Ref<engine::SceneObject> parent = makeObject("parent");
    engine::Ref<Marker> copy = manager->instantiate<Marker>(40001, &parent->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->sceneObject().name(), "Fish_A");
    EXPECT_EQ(copy->sceneObject().parent(), parent.get());
    EXPECT_FALSE(manager->instantiate<engine::AudioSource>("Fish/Fish_A"));  // no such component
    EXPECT_FALSE(manager->instantiate<Marker>("Fish/Missing"));
    EXPECT_TRUE(log().contains(LogType::Error, "Fish/Missing is not found"));
}

}  // namespace
}  // namespace tidewake
