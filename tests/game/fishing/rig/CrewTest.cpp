/*
 * Checks the crew figure: which animation follows which, the callback at the cast's release, and
 * the swapping of models. The crew passes animation names on to its current model, which also
 * supplies the rod tip's body. Without a model the same calls have to do nothing and return empty
 * results.
 */
#include "game/fishing/rig/Crew.h"

#include <gtest/gtest.h>

#include "content/fishing/RigTemplates.h"
#include "engine/core/Time.h"
#include "tests/game/fishing/RigFixture.h"

namespace {

class CrewTest : public fishing_test::RigFixture {};

TEST_F(CrewTest, HookReturnsToIdleCastingHoldsItsLastPose) {
    EXPECT_EQ(crew->animationName(), "idle");
    crew->setAni("hook");
    // Half a second at 60 frames a second is enough for the hook animation to end and idle to take
    // over, while casting below keeps its name even after two seconds.
    frames(30);
    EXPECT_EQ(crew->animationName(), "idle");
    crew->setAni("casting");
    frames(120);
    EXPECT_EQ(crew->animationName(), "casting");
    crew->setAni("reeling");
    frames(120);
    EXPECT_EQ(crew->animationName(), "reeling");
}

// The cast is released at the authored "casting" event, once.
TEST_F(CrewTest, CastingEventRunsTheCallbackAtItsTime) {
    int calls = 0;
    int64_t at = 0;
    crew->castingCallback([&] {
        ++calls;
        at = engine::Time::frameCount();
    });
    const int64_t start = engine::Time::frameCount();
    crew->setAni("casting");
    frames(90);
    EXPECT_EQ(calls, 1);
    // Frames divided by 60 give seconds. The tolerance of one and a half frames allows for the
    // event being noticed only on a frame boundary.
    EXPECT_NEAR(static_cast<float>(at - start) / 60.0f, tidewake::content::kCastingEventTime, 1.5f / 60.0f);
}

// An id of 0 or less keeps the current model and reports it; a real id replaces the model.
TEST_F(CrewTest, NonPositiveIdKeepsTheModel) {
    const auto model = crew->m_crewModel;
    for (int32_t id : {0, -3}) {
        crew->setCrew(id);
        frames(1);
        EXPECT_TRUE(crew->m_crewModel == model);
        EXPECT_TRUE(model.isValid());
    }
    EXPECT_FALSE(errors().empty());
    crew->setCrew(2);
    frames(1);
    EXPECT_FALSE(model.isValid());
    EXPECT_EQ(crew->m_crewModel->sceneObject().name(), "Crew02");
    EXPECT_TRUE(crew->rodEndRigidbody().isValid());
}

TEST_F(CrewTest, WithoutModelTheRodTipIsEmpty) {
    auto bare = makeObject("Bare")->addComponent<tidewake::Crew>();
    EXPECT_FALSE(bare->rodEndRigidbody().isValid());
    bare->castingCallback([] {});
    bare->setAni("idle");
    EXPECT_EQ(bare->animationName(), "");
}

}  // namespace
