/*
 * Checks the floating texts that are taken from a pool and return to it by themselves. The fixture
 * starts the pool manager and a holder, popUnderHolder() takes a text and places it there, and
 * handedOut() tells how many are still out. The return is therefore seen in the pool's count and
 * not in the text object.
 */
#include "game/windows/hud/UITriggerTextEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "tests/game/ShellTest.h"

namespace {

using tidewake::UITriggerTextEffect;

class UITriggerTextEffectTest : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        pools = engine::instantiate(std::string_view("Manager/GamePoolManager"))->getComponent<tidewake::GamePoolManager>();
        pools->initialize();
        holder = engine::World::createObject<engine::RectTransform>("Holder");
    }
    engine::Ref<UITriggerTextEffect> popUnderHolder() {
        engine::Ref<UITriggerTextEffect> effect = pools->pop<UITriggerTextEffect>(tidewake::ePool::UITriggerTextEffect);
        effect->sceneObject().transform().setParent(&holder->transform(), false);
        return effect;
    }
    std::size_t handedOut() const { return pools->getPool(std::string(tidewake::ePool::UITriggerTextEffect))->popCount(); }

    engine::Ref<tidewake::GamePoolManager> pools;
    engine::Ref<engine::SceneObject> holder;
};

// No play scene exists here, so there is no holder for the text. The static pop has to find that
// out before it takes anything.
TEST_F(UITriggerTextEffectTest, OutsidePlayNothingIsTakenFromThePool) {
    UITriggerTextEffect::pop(tidewake::ePool::UITriggerTextEffect, UITriggerTextEffect::Type::Fishing, "hi", {});
    EXPECT_EQ(handedOut(), 0u) << "a text handed out without a holder would never come back";
}

TEST_F(UITriggerTextEffectTest, TextsGoBackToTheirPoolOnUnscaledTimeAndTheLaterIsDrawnBelow) {
    engine::Time::setTimeScale(0.0f);
    engine::Ref<UITriggerTextEffect> damage = popUnderHolder();
    damage->initialize(UITriggerTextEffect::Type::Damage, "-1");
    engine::Ref<UITriggerTextEffect> fishing = popUnderHolder();
    fishing->initialize(UITriggerTextEffect::Type::Fishing, "Chest!");
    // Siblings are drawn in order, so index 0 puts the later text beneath the earlier one.
    EXPECT_EQ(fishing->sceneObject().transform().siblingIndex(), 0);
    EXPECT_EQ(damage->m_text->text(), "-1");
    EXPECT_EQ(handedOut(), 2u);
    // The time scale is 0, so these frames count only in unscaled time. 63 frames are 1.05 s and
    // end the damage text; with 60 more it is 2.05 s, which ends the fishing text.
    frames(63);  // just over 1 s
    EXPECT_EQ(handedOut(), 1u) << "the damage text is back";
    frames(60);
    EXPECT_EQ(handedOut(), 0u) << "the fishing text after 2 s";
}

}  // namespace
