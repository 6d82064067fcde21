/*
 * Tests switching between scenes, both at once and with progress reports, and how scene roots
 * behave when they throw or lack a UI or state machine. Builders in the engine's build list create
 * a root with a DemoScene and a UI below it. The root registers itself with the Scenes manager
 * when its initialize runs, so a test must step frames after a load before it asks for the current
 * scene. UI roots write into one shared trace, which lets the tests check order and frame numbers.
 */
#include "framework/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::World;
using testing_support::Trace;

// Passes itself as the template argument, so Scenes::instance() yields this type. The body stays
// empty because the tests use the inherited operations.
class Scenes : public Zelkor::SceneManager<Scenes> {};

// A UI root that records its life in the test's trace.
class TraceUI : public Zelkor::UIScene {
public:
    using UIScene::Dispose;
    // Keeps a reference to the trace, so the trace must outlive the UI. The label tells apart the
    // entries of several UI roots.
    TraceUI(Trace& trace, std::string label) : m_trace(trace), m_label(std::move(label)) {}
    void initialize() override {
        m_trace.push_back(m_label + ".init@" + std::to_string(engine::Time::frameCount()));
    }
    // Records the entry before the base class cleans up, and does so for either value of
    // disposing.
    void Dispose(bool disposing) override {
        m_trace.push_back(m_label + ".dispose");
        UIScene::Dispose(disposing);
    }

private:
    Trace& m_trace;
    std::string m_label;
};
// A type of its own, so that getCurrentUI<TitleUI>() can come back empty while a PlayUI is
// current.
class TitleUI : public TraceUI {
public:
    using TraceUI::TraceUI;
};
class PlayUI : public TraceUI {
public:
    using TraceUI::TraceUI;
};

// A scene root that registers itself with the manager, as the game's scenes do.
class DemoScene : public Zelkor::Scene {
public:
    explicit DemoScene(Trace& trace) : m_trace(trace) {}
    int updates = 0;
    bool throwInInitialize = false;
    bool throwInUpdate = false;

protected:
    // Registers before the optional throw, so a root that fails here has already been handed to
    // the manager as the current scene.
    void initialize() override {
        Scene::initialize();
        Scenes::instance()->setCurrentScene(this);
        if (throwInInitialize) throw std::runtime_error("initialize failed");
    }
    void update() override {
        Scene::update();
        // Counted before the throw, so updates also includes the frames whose update failed.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update failed");
    }

private:
    Trace& m_trace;
};

class PlayMachine : public Zelkor::StateMachine {
public:
    void initialize(const Zelkor::Args& args) override {
        StateMachine::initialize(args);
        // Adds the case number that MachineScene starts with, so the machine has a case 3 to
        // enter.
        addCase(3, std::make_unique<Zelkor::StateMachineCase>(*this));
    }
};

class MachineScene : public Zelkor::Scene {
protected:
    void initialize() override {
        Scene::initialize();
        initStateMachine<PlayMachine>(3);
    }
};

struct PlayData : Zelkor::LoadSceneData {
    int mapId = 4;
};

class SceneManagerTest : public testing_support::EngineTest {
protected:
    // The build list is reached through static functions and its builders capture this fixture. It
    // is therefore emptied before a test adds its scenes, and again in TearDown while the fixture
    // still exists.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::clearBuildList();
        addScene<TitleUI>("Title");
        addScene<PlayUI>("Play");
    }
    void TearDown() override {
        engine::SceneManager::clearBuildList();
        EngineTest::TearDown();
    }
    // A scene: a root object with a DemoScene and a child UI root of type U.
    template <class U>
    void addScene(const std::string& name) {
        // The builder runs later, when the scene is loaded, so it holds its own copy of name
        // instead of the reference parameter. It sets the UI while building, before the root's
        // initialize has run.
        engine::SceneManager::addToBuildList(name, [this, name] {
            auto root = World::createObject(name + "Scene");
            auto ui =
                World::createObject(name + "UI", &root->transform())->addComponent<U>(trace, name + "UI");
            auto scene = root->addComponent<DemoScene>(trace);
            scene->setUI(ui);
            lastScene = scene;
        });
    }
    void openTitle() {
        engine::SceneManager::loadScene("Title");
        // Two frames are needed: the root has run one update by the end of them, which the
        // exception test below relies on when it counts.
        frames(2);
        ASSERT_TRUE(Scenes::instance()->getCurrentScene<DemoScene>());
    }

    // The root built last. Another load overwrites it, so a test that wants to follow the old root
    // copies it first.
    Ref<DemoScene> lastScene;
};

TEST_F(SceneManagerTest, SwitchFromOneSceneToTheNextInitialisesTheNewUIOnItsFirstFrame) {
    openTitle();
    Ref<Scenes> manager = Scenes::instance();
    Ref<DemoScene> title = lastScene;
    auto data = std::make_shared<PlayData>();

    manager->loadScene("Play", data);
    // The first step ran inside the call.
    EXPECT_TRUE(manager->isCurrentScene("Play"));
    EXPECT_EQ(manager->prevSceneName(), "");  // Title was loaded by the engine, not the manager
    // Between the call and the new root's own registration there is no current scene, although the
    // name and the load data are already the new ones.
    EXPECT_FALSE(manager->getCurrentScene<Zelkor::Scene>());
    EXPECT_EQ(manager->loadData(), data);
    EXPECT_EQ(trace.back(), "TitleUI.dispose");

    ASSERT_TRUE(player().runUntil([&] { return manager->getCurrentScene<DemoScene>().isValid(); }, 1.0));
    // The reference turns false once its object is destroyed, which shows that the old root went
    // with its scene.
    EXPECT_FALSE(title);
    EXPECT_TRUE(manager);  // survived the switch
    Ref<PlayUI> ui = manager->getCurrentUI<PlayUI>();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(manager->getCurrentUI<TitleUI>());
    // The stepping stops in the frame where the new root registered, so the frame number read here
    // must match the one the UI recorded. The single update shows that initialize and update ran
    // in that same frame.
    const std::string initEntry = "PlayUI.init@" + std::to_string(engine::Time::frameCount());
    EXPECT_EQ(trace.back(), initEntry);  // in the frame the new root first ran
    EXPECT_EQ(manager->getCurrentScene<DemoScene>()->updates, 1);
    std::shared_ptr<PlayData> got = std::dynamic_pointer_cast<PlayData>(manager->loadData());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->mapId, 4);

    manager->loadScene("Title");
    EXPECT_EQ(manager->prevSceneName(), "Play");
    // Loading without data clears the PlayData of the previous switch instead of carrying it over.
    EXPECT_EQ(manager->loadData(), nullptr);
}

// An asset type that only this test caches.
struct UnusedAsset {};

TEST_F(SceneManagerTest, SwitchCollectsGarbageAndUnloadsUnusedAssetsBeforeTheNewSceneIsBuilt) {
    openTitle();
    engine::Resources::registerLoader<UnusedAsset>(
        [](std::string_view) { return std::make_shared<UnusedAsset>(); });
    ASSERT_TRUE(engine::Resources::load<UnusedAsset>("Unused/Asset"));  // cached, then referenced by nothing
    const std::size_t cachedBefore = engine::Resources::cachedAssetCount();
    const int64_t collectsBefore = engine::Resources::gcCollectCount();
    // Starts at the old count, so the check for one asset fewer fails if the builder never runs.
    std::size_t cachedWhenBuilt = cachedBefore;
    engine::SceneManager::addToBuildList("Empty",
                                         [&] { cachedWhenBuilt = engine::Resources::cachedAssetCount(); });

    Scenes::instance()->loadScene("Empty");
    EXPECT_EQ(engine::Resources::gcCollectCount(), collectsBefore + 1);  // asked inside the call
    frames(3);
    EXPECT_EQ(cachedWhenBuilt, cachedBefore - 1);
    engine::Resources::registerLoader<UnusedAsset>(nullptr);
}

TEST_F(SceneManagerTest, AsyncSwitchReportsProgressThenExactlyOneOne) {
    openTitle();
    std::vector<float> progress;
    std::vector<int64_t> frameOf;
    // Stores value and frame number in step, so frameOf.back() is the frame of the closing 1. Both
    // vectors are captured by reference and must live as long as the load can still report.
    Scenes::instance()->asyncLoadScene("Play", [&](float p) {
        progress.push_back(p);
        frameOf.push_back(engine::Time::frameCount());
    });
    frames(10);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // Writing i + 1 < size() leaves out the last value, which has to be 1, and avoids the
    // wrap-around that size() - 1 would have on an empty vector.
    for (std::size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i], 1.0f);
    EXPECT_GE(progress.size(), 2u);
    EXPECT_TRUE(Scenes::instance()->getCurrentScene<DemoScene>());
    // The last call comes in the frame after the switch, once the new root has started.
    EXPECT_EQ(trace.back(), "PlayUI.init@" + std::to_string(frameOf.back()));

    // A load paced over one frame: still values below 1 at most, then one 1.
    engine::SceneManager::setAsyncLoadFrames(1);
    progress.clear();
    Scenes::instance()->asyncLoadScene("Title", [&](float p) { progress.push_back(p); });
    frames(6);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(SceneManagerTest, MissingNameCallbackAndCurrentSceneAreAssertedAndTheSwitchGoesOn) {
    Ref<Scenes> manager = Scenes::instance();
    // No scene was opened first, so this one call meets three failed conditions. Each logs its own
    // assertion and none stops the switch, as the empty current name shows afterwards.
    manager->asyncLoadScene("", nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: sceneName is invalid"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: m_currentScene is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: callback is null"));
    frames(5);  // the engine reports the unknown name; nothing is called
    EXPECT_TRUE(manager->isCurrentScene(""));
}

TEST_F(SceneManagerTest, ExceptionsOfARootAreLoggedAndLaterFramesGoOn) {
    openTitle();
    lastScene->throwInUpdate = true;
    frames(3);
    // One exception is logged per frame: a root that throws is updated again in the next frame.
    // With the one update from openTitle the counter reaches 1 + 3 = 4.
    EXPECT_EQ(log().of(LogType::Exception).size(), 3u);
    EXPECT_TRUE(log().contains(LogType::Error, "exception: update failed"));
    EXPECT_EQ(lastScene->updates, 4);

    auto root = makeObject("broken");
    auto broken = root->addComponent<DemoScene>(trace);
    broken->throwInInitialize = true;
    frames(2);
    EXPECT_TRUE(log().contains(LogType::Error, "exception: initialize failed"));
    // A failed initialize does not keep the root from being updated: both frames count.
    EXPECT_EQ(broken->updates, 2);
}

TEST_F(SceneManagerTest, RootWithoutUIOrMachineAndTheMachineOperations) {
    auto plain = makeObject("plain")->addComponent<DemoScene>(trace);
    frames(2);
    EXPECT_EQ(plain->updates, 2);
    EXPECT_FALSE(plain->getUI<Zelkor::UIScene>());
    // Without a machine the setter logs an assertion and changes nothing, and the getter answers
    // -1.
    plain->setStateMachineCase(1);
    EXPECT_EQ(plain->getCurStateMachineCase(), -1);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: m_stateMachine is null"));

    auto withMachine = makeObject("machine")->addComponent<MachineScene>();
    frames(1);
    EXPECT_EQ(withMachine->getCurStateMachineCase(), 3);
    EXPECT_EQ(withMachine->getOldStateMachineCase(), -1);
    // Setting the case that is already current still counts as a change: the old case goes from -1
    // to 3.
    withMachine->setStateMachineCase(3);
    EXPECT_EQ(withMachine->getOldStateMachineCase(), 3);
}

}  // namespace
