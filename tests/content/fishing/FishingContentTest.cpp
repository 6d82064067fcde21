// The fishing templates the design tables name: every fish, field map, background, day and chest
// resource has a template, and every fish row's template carries that fish.

#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"
#include "game/fishing/map/Fish.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

// Walks the ids of the fish and map tables, turns the resource ids of their rows into paths and
// looks those up among the registered templates, so a row added without its content fails with the
// path or the ids in the message. The fixture loads the tables once the base start-up is done, and
// the test reads them through that shared manager.
class FishingContentTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        GameTableManager::instance().initialize(nullptr);
    }
    static GameTableManager& tables() { return GameTableManager::instance(); }
};

TEST_F(FishingContentTest, EveryFishAndMapResourceHasItsTemplate) {
    const auto* fish = tables().getTable<FishTable>(eTable::Fish);
    for (int32_t id : fish->getIds()) {
        const auto row = fish->getRow<FishRow>(id);
        const std::string path = tables().getResourceFullPath(row->resId());
        // Fatal, because the lines below instantiate the template and dereference the result. One
        // missing fish template therefore also ends the run before the map checks.
        ASSERT_TRUE(engine::Templates::contains(path)) << path;
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view(path));
        engine::Ref<Fish> made = object->getComponent<Fish>();
        ASSERT_TRUE(made) << path;
        // Catches a template that exists but carries another fish's id, which the lookup alone
        // would let through.
        EXPECT_EQ(made->tableId(), id) << path;
        EXPECT_EQ(object->name(), engine::Resources::fileName(path)) << "the pool is named after the file";
    }
    const auto* maps = tables().getTable<MapTable>(eTable::Map);
    for (int32_t id : maps->getIds()) {
        const auto row = maps->getRow<MapRow>(id);
        for (int32_t res : {row->fishMapResId(), row->bgMapResId(), row->dayResId()})
            EXPECT_TRUE(engine::Templates::contains(tables().getResourceFullPath(res))) << "map " << id << " res " << res;
    }
    EXPECT_TRUE(engine::Templates::contains("Map/AquariumFieldMap/AquariumFieldMap"));
    // Checked by fixed id instead of through a row, so renumbering these resources means editing
    // this list.
    for (int32_t res : {63001, 63002}) EXPECT_TRUE(engine::Templates::contains(tables().getResourceFullPath(res)));
}

}  // namespace
}  // namespace tidewake
