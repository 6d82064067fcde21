// The port and start boxes in the running play scene: the boat entering and leaving runs the area
// title, other objects and the title intro do not.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/data/text/StringHelper.h"
#include "game/fishing/area/PortAreaTrigger.h"
#include "game/fishing/area/StartAreaTrigger.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/windows/hud/UIAreaTitle.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/names/eTag.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

// Brings up the real play scene, because the triggers act on its running state and its area title;
// each test then calls the trigger callbacks by hand.
class AreaTriggerTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // The play scene's UI is asked for only after loading has ended and the state has settled.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        engine::Ref<UIPlayScene> ui = playScene()->getUI<UIPlayScene>();
        // A fatal failure in SetUp keeps the test body from running with a null title.
        ASSERT_TRUE(ui && ui->uiAreaTitle());
        title = ui->uiAreaTitle()->m_text;
        ASSERT_TRUE(title);
    }
    // Makes an object told apart only by its tag. Where it stands does not matter, as no physics
    // contact is needed.
    static engine::Ref<engine::BoxCollider> collider(std::string_view tag) {
        engine::Ref<engine::SceneObject> o = engine::World::createObject(std::string(tag));
        o->setTag(std::string(tag));
        return o->addComponent<engine::BoxCollider>();
    }
    engine::Ref<engine::Text> title;
};

TEST_F(AreaTriggerTest, TheBoatEnteringAndLeavingShowsPortThenSeaOutsideTheIntro) {
    engine::Ref<engine::SceneObject> startObject = engine::World::createObject("Start");
    startObject->addComponent<engine::BoxCollider>();
    // Plain pointers to the common base let one loop check both boxes; their scene objects keep
    // them alive.
    AreaTrigger* port = playScene()->fishingMgr()->portAreaTrigger().get();
    AreaTrigger* start = startObject->addComponent<StartAreaTrigger>().get();
    ASSERT_TRUE(port && start);
    engine::Ref<engine::BoxCollider> boat = collider(eTag::Boat);
    engine::Ref<engine::BoxCollider> hook = collider(eTag::Hook);
    const std::string portTitle = StringHelper::get(2134), seaTitle = StringHelper::get(2135);
    for (AreaTrigger* trigger : {port, start}) {
        // Emptied for each trigger, so a title left by the previous one cannot pass for a new one.
        title->setText("");
        trigger->onTriggerEnter(*hook);
        trigger->onTriggerExit(*hook);
        EXPECT_EQ(title->text(), "") << "a hook is not the boat";
        trigger->onTriggerEnter(*boat);
        EXPECT_EQ(title->text(), portTitle);
        trigger->onTriggerExit(*boat);
        EXPECT_EQ(title->text(), seaTitle);
    }
    // Same boat, same triggers: only the scene state differs, so the silence below is due to the
    // intro.
    playScene()->setStateCase(PlayStateMachine::eCase::Intro);
    for (AreaTrigger* trigger : {port, start}) {
        title->setText("");
        trigger->onTriggerEnter(*boat);
        trigger->onTriggerExit(*boat);
        EXPECT_EQ(title->text(), "") << "no title over the title intro";
    }
}

}  // namespace
}  // namespace tidewake
