/*
 * Checks a resource manager that caches assets by path, loads them directly or asynchronously, and
 * instantiates object templates. A fake loader registered with the engine makes an asset named
 * after its path, or returns null for paths that start with "Missing", and counts its calls. The
 * tests compare that count, the returned pointers and the error log to tell a cached answer from a
 * fresh load.
 */
#include "framework/manager/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

using engine::Ref;

namespace {

struct Bait {
    std::string name;
};
struct Lure {};

// The manager takes the derived class as its own template argument, so a concrete type like this
// is needed before it can be added as a component.
class TestResources : public Zelkor::ResourceManager<TestResources> {};

class Marker : public engine::Behaviour {};

class ResourceManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::registerLoader<Bait>(
            [this](std::string_view path) -> std::shared_ptr<Bait> {
                // Counts failed loads as well as successful ones, since it runs before the path is
                // examined.
                ++loads;
                if (path.starts_with("Missing")) return nullptr;
                return std::make_shared<Bait>(Bait{std::string(path)});
            },
            false);
        res = makeObject("Res")->addComponent<TestResources>();
    }
    void TearDown() override {
        // The registered loader captures this fixture, so it is removed before the fixture goes
        // away; otherwise a later load would call into a dead object.
        engine::Resources::registerLoader<Bait>(nullptr);
        EngineTest::TearDown();
    }

    int loads = 0;
    Ref<TestResources> res;
};

}  // namespace

TEST_F(ResourceManagerTest, CachesHitsByTypeAndLogsEveryMiss) {
    auto worm = res->load<Bait>("Bait/Worm");
    ASSERT_NE(worm, nullptr);
    // Comparing pointers, not names, shows that the cache hands out the same asset again.
    EXPECT_EQ(res->load<Bait>("Bait/Worm"), worm);
    EXPECT_EQ(res->loadObject<Bait>("Bait/Worm"), worm);
    // The load count stays at 1 below, so a type mismatch yields null without going back to the
    // Bait loader.
    EXPECT_EQ(res->load<Lure>("Bait/Worm"), nullptr);  // cached as another type
    EXPECT_EQ(loads, 1);

    EXPECT_EQ(res->loadObject<Bait>("Missing/Fly"), nullptr);
    // A miss is not remembered: the second request logs its own line, and the cache still holds
    // just the worm.
    EXPECT_EQ(res->loadObject<Bait>("Missing/Fly"), nullptr);
    int missLines = 0;
    for (const auto& line : errors()) missLines += line.find("Failed loadObject(), Missing/Fly is not found") != std::string::npos;
    EXPECT_EQ(missLines, 2);
    EXPECT_EQ(res->cachedCount(), 1u);
}

TEST_F(ResourceManagerTest, AsyncLoadCachesAndHandsTheAssetOver) {
    std::vector<std::string> got;
    res->loadAsync<Bait>("Bait/Shrimp", [&](std::shared_ptr<Bait> b) { got.push_back(b ? b->name : "null"); });
    res->loadAsync<Bait>("Missing/Squid", [&](std::shared_ptr<Bait> b) { got.push_back(b ? b->name : "null"); });
    res->loadAsync<Bait>("Bait/Shrimp", {});  // an empty callback is skipped
    // For an asset that is not yet cached, the callback does not run inside the loadAsync call;
    // the frames below deliver it.
    EXPECT_TRUE(got.empty());
    frames(3);
    // Three requests give two entries because the third has no callback. A failed load still calls
    // back, with null, so the requester is not left waiting.
    EXPECT_EQ(got, (std::vector<std::string>{"Bait/Shrimp", "null"}));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed loadObject(), Missing/Squid is not found"));
    // Cached now: answered at once, and both overlapping loads share one asset.
    std::shared_ptr<Bait> cached;
    res->loadAsync<Bait>("Bait/Shrimp", [&](std::shared_ptr<Bait> b) { cached = b; });
    EXPECT_EQ(cached, res->load<Bait>("Bait/Shrimp"));
}

TEST_F(ResourceManagerTest, InstantiatesTemplatesSyncAndAsync) {
    testing_support::ScopedTemplate marked("Test/Marked", [] {
        auto o = engine::World::createObject("Marked");
        o->addComponent<Marker>();
        return o;
    });
    EXPECT_TRUE(res->instantate<Marker>("Test/Marked"));
    // An unknown path gives an empty Ref instead of throwing.
    EXPECT_FALSE(res->instantate<Marker>("Test/Nothing"));
    Ref<Marker> later;
    bool called = false;
    res->instantateAsync<Marker>("Test/Marked", [&](Ref<Marker> m) {
        called = true;
        later = m;
    });
    frames(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(later);
    // A missing callback is reported during the call itself; no frame is advanced before the log
    // is checked.
    res->instantateAsync<Marker>("Test/Marked", {});
    EXPECT_TRUE(log().contains(engine::LogType::Error, "callback is null"));
}
