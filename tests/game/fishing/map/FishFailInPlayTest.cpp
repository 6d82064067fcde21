// A fish that eats the last hit point of the bait in the running play scene: the cast fails at
// once and the rising text says why (the bait grade needed, or the rod level needed).

#include <gtest/gtest.h>

#include "content/fishing/FishBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneManager.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RodTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eStringGrade.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/windows/hud/UIPlayScene.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

// Starts the real game up to its play scene, so that the fish, the bait's hit points, the fishing
// state machine and the HUD text work together as they do in play.
class FishFailInPlayTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // Both conditions are needed: the objects fetched below belong to the play scene and are
        // read once it has reached this state and loading is over.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        fishing = playScene()->fishingMgr();
        hook = fishing->player()->fishHook();
        ui = playScene()->getUI<UIPlayScene>();
        ASSERT_TRUE(fishing && hook && ui && ui->triggerTextHolder());
    }
    // The text popped last (each popped text moves to the front of the holder).
    std::string newestText() const {
        engine::RectTransform& holder = *ui->triggerTextHolder();
        // An empty holder, a child without the effect or an effect without a text all give an
        // empty string, so callers must make sure that the text they expect is not empty.
        engine::Ref<engine::Transform> first = holder.childCount() ? holder.getChild(0) : engine::Ref<engine::Transform>();
        engine::Ref<UITriggerTextEffect> effect =
            first ? first->sceneObject().getComponent<UITriggerTextEffect>() : engine::Ref<UITriggerTextEffect>();
        return effect && effect->m_text ? effect->m_text->text() : std::string();
    }
    // A fish of that row following the hook, its head on the bait under water.
    engine::Ref<Fish> fishAtTheBait(int32_t tableId) {
        engine::Template tmpl{"Test/Fish", [tableId] {
                                  content::FishPlacement p;
                                  p.tableId = tableId;
                                  // Gives the test fish a uid of its own by row, for example 913
                                  // for row 13.
                                  p.uid = 900 + tableId;
                                  return engine::Ref<engine::SceneObject>(&content::buildFish("Eater", p)->sceneObject());
                              }};
        engine::Ref<Fish> fish = engine::instantiate(tmpl)->getComponent<Fish>();
        FishCreateData data;
        data.target = hook;
        fish->initialize(data);
        // Follow is set directly, which skips the patrol and the noticing of the bait.
        fish->setStateCase(Fish::eState::Follow);
        hook->setPosition({hook->position().x, -2.0f, 0.0f});
        // Subtracts the head's offset from the body so that the head, not the body's origin, lands
        // on the hook. If the head is 0.5 to the right of the origin, the fish is placed 0.5 to
        // the left of the hook.
        fish->transform().setPosition(hook->position() - (fish->getHeadPosition() - fish->transform().position()));
        return fish;
    }
    engine::Ref<FishingManager> fishing;
    engine::Ref<FishHook> hook;
    engine::Ref<UIPlayScene> ui;
};

TEST_F(FishFailInPlayTest, ABigFishOrATooStrongOneFailsTheCastWithItsReason) {
    UserStatus& status = User::instance().userStatus();
    const auto* rods = GameTableManager::instance().getTable<RodTable>(eTable::Rod);
    ASSERT_TRUE(rods);
    struct Case {
        int32_t tableId;  // 13: Big; 1: Small of power 5
        float playerPower;
        std::string expected;
    };
    const Case cases[] = {
        {13, 100.0f, StringHelper::get(2011, Zelkor::Args{eStringGrade::get(2)})},
        {1, 1.0f, StringHelper::get(2015, Zelkor::Args{rods->getNeedLevelByPower(5.0f)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId);
        // The previous case left the cast in Fail, so each one starts again from Reeling.
        fishing->setStateCase(FishingStateMachine::eCase::Reeling);
        status.setEBaitSize(eSizeType::None);
        status.setCheatPower(c.playerPower);
        // Refills the bait and wears it down to 1, since with 2 or more the fish would only attack
        // and the cast would go on.
        status.resetBaitHp();
        while (status.curBaitHp() > 1) status.setDamage();
        engine::Ref<Fish> fish = fishAtTheBait(c.tableId);
        // A single update decides, and no frame runs before the checks, which is what proves that
        // the cast fails at once.
        fish->update();
        EXPECT_EQ(fish->getCurStateCase(), Fish::eState::EatAndReturn);
        EXPECT_EQ(status.curBaitHp(), 0);
        EXPECT_EQ(fishing->getCurStateCase(), static_cast<int32_t>(FishingStateMachine::eCase::Fail)) << "failed at once";
        // Guards the comparison below, where two empty strings would also match.
        EXPECT_FALSE(c.expected.empty());
        EXPECT_EQ(newestText(), c.expected);
        // Removes this eater so that it cannot touch the bait of the next case.
        engine::World::destroy(fish->sceneObject());
    }
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake
