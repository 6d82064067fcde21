/*
 * Runs item gain effects frame by frame: icons fly from a start object to a destination, each
 * landing calls the done callback and makes the destination pop, and the effect destroys itself at
 * the end. Test subclasses override the protected hooks to fix the random ranges and to record
 * landings and sizes, which the tests read between frames. A Ref to the effect turns false once it
 * is destroyed, so loops that may outlast the effect test it before they read the records.
 */
#include "framework/effect/ItemGainEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::World;
using Zelkor::ItemGainEvent;

// Goes inactive when handed back and counts it.
class Icon : public Zelkor::BasePool {
public:
    int returned = 0;

protected:
    // The icon is switched off and not destroyed, so its last position and the count can still be
    // read after the landing.
    void pushPool() override {
        ++returned;
        sceneObject().setActive(false);
    }
};

// Makes tilted icons, records the destination's scale at each landing.
class TestGain : public ItemGainEvent {
public:
    std::vector<Ref<Icon>> icons;
    // The destination's x scale at each landing, or -1 if the destination was gone by then.
    std::vector<float> scaleAtDone;
    // Frame number of each landing, at the same index as in scaleAtDone.
    std::vector<int64_t> frameAtDone;
    // Sizes handed to setSizeDelta, oldest first; the override only records them and resizes
    // nothing.
    std::vector<engine::Vector2> sizes;

protected:
    Ref<Zelkor::BasePool> createItemObject(int32_t, const std::string&) override {
        // The range is a protected member, so it is set in an override and not in the test body.
        m_delayRange = {0.0f, 0.0f};
        Ref<Icon> icon = World::createObject("icon")->addComponent<Icon>();
        // A tilt other than zero shows whether the flight leaves the rotation alone or resets it.
        icon->transform().setRotation(engine::Quaternion::euler(0, 0, 30));
        icons.push_back(icon);
        return icon;
    }
    void setSizeDelta(engine::Vector2 size) override { sizes.push_back(size); }
    void doneMove() override {
        // Recorded before the base method runs, so that nothing it sets off can change the scale
        // that is read.
        scaleAtDone.push_back(m_data.destObject ? m_data.destObject->transform().localScale().x : -1.0f);
        frameAtDone.push_back(engine::Time::frameCount());
        ItemGainEvent::doneMove();
    }
};

// A fixed curve: the centre halfway along the line, 2 units to the side the angle 90 gives.
class FixedCurveGain : public TestGain {
protected:
    float getCenterPositionAngle() override { return 90.0f; }
    Ref<Zelkor::BasePool> createItemObject(int32_t type, const std::string& pool) override {
        // Goes through TestGain so that the icon is still tilted and recorded.
        Ref<Zelkor::BasePool> icon = TestGain::createItemObject(type, pool);
        // Equal ends leave one possible value, so the curve is the same on every run.
        m_centerTRange = {0.5f, 0.5f};
        m_centerScaleRange = {2.0f, 2.0f};
        return icon;
    }
};

class ItemGainEventTest : public testing_support::EngineTest {
protected:
    // Each call makes a new start and destination and replaces the fixture's pair, so a test that
    // calls it twice watches the latest ones.
    ItemGainEvent::Data data(int count, Vector3 dest = {3, 0, 0}) {
        start = makeObject("start");
        destination = makeObject("dest");
        destination->transform().setPosition(dest);
        ItemGainEvent::Data d;
        d.startObject = start;
        d.destObject = destination;
        d.moveSpeed = 30.0f;
        d.eventCount = count;
        return d;
    }
    Ref<SceneObject> start, destination;
    // Counted by the callbacks through the fixture; it starts at 0 in each test because gtest
    // builds a new fixture for each.
    int done = 0;
};

TEST_F(ItemGainEventTest, IconsLandOnTheDestinationWhichPopsAndTheEffectDestroysItself) {
    Ref<TestGain> effect = ItemGainEvent::create<TestGain>(data(3), [&] { ++done; });
    EXPECT_EQ(effect->sceneObject().name(), "ItemGainEvent");
    float peak = 1.0f;
    // The frame limit keeps the test from hanging if the effect never ends.
    for (int i = 0; i < 120 && effect; ++i) {
        frames(1);
        peak = std::max(peak, destination->transform().localScale().x);
    }
    EXPECT_FALSE(effect);
    EXPECT_EQ(done, 3);
    // Three landings must not multiply their pops: two at 1.2 on top of each other would reach
    // 1.44.
    EXPECT_NEAR(peak, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(destination->transform().localScale().x, 1.0f);
}

TEST_F(ItemGainEventTest, FlightFollowsTheCurveToTheDestinationWithoutSpinning) {
    Ref<TestGain> effect = ItemGainEvent::create<TestGain>(data(1), [&] { ++done; });
    std::vector<Ref<Icon>> icons;
    for (int i = 0; i < 120 && effect; ++i) {
        frames(1);
        // The Refs are copied while the effect lives, because its own list goes away with it and
        // the icon is checked after the loop.
        if (icons.empty() && !effect->icons.empty()) icons = effect->icons;
        // Only an active icon is in flight; once handed back it is no longer compared.
        if (!icons.empty() && icons[0]->sceneObject().activeSelf()) {
            EXPECT_NEAR(icons[0]->transform().eulerAngles().z, 30.0f, 1e-3f);
        }
    }
    ASSERT_EQ(icons.size(), 1u);
    // Compared exactly: the last step must put the icon on the destination itself, not just near
    // it.
    EXPECT_EQ(icons[0]->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(icons[0]->returned, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(ItemGainEventTest, DoneRunsBeforeThePopAndADestroyedDestinationIsSkipped) {
    Ref<TestGain> effect = ItemGainEvent::create<TestGain>(data(2), [&] { ++done; });
    // The first frame the destination grows is the frame of the first landing: the pop starts
    // right after done, and at done the destination has not grown yet.
    int64_t grewAt = -1;
    // Runs until both the first landing and the first growth have been seen; -1 means no growth
    // yet.
    while (effect && (effect->scaleAtDone.empty() || grewAt < 0)) {
        frames(1);
        if (grewAt < 0 && destination->transform().localScale().x > 1.0f) grewAt = engine::Time::frameCount();
    }
    // Just one landing so far, so the second icon is still in the air when the destination is
    // destroyed below.
    ASSERT_EQ(effect->scaleAtDone.size(), 1u);
    EXPECT_FLOAT_EQ(effect->scaleAtDone[0], 1.0f);
    EXPECT_EQ(effect->frameAtDone[0], grewAt);
    World::destroyImmediate(destination);
    while (effect && effect->scaleAtDone.size() < 2) frames(1);
    // The loop above also stops if the effect is gone, and then its records could not be read.
    ASSERT_TRUE(effect);
    // The second icon was still flying when its destination went.
    EXPECT_FLOAT_EQ(effect->scaleAtDone[1], -1.0f);
    for (int i = 0; i < 60 && effect; ++i) frames(1);
    EXPECT_FALSE(effect);
    EXPECT_EQ(done, 2);
    // Neither the pop that was running nor the second landing may throw over the destroyed
    // destination.
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(ItemGainEventTest, WithoutIconsEachFlightStillReportsDone) {
    // The base class itself is used here, without the override that makes icons, yet each of the
    // three events must report done.
    Ref<ItemGainEvent> effect = ItemGainEvent::create<ItemGainEvent>(data(3), [&] { ++done; });
    frames(20);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(effect);

    // With no events the effect is gone after one frame, and done keeps the 3 of the effect
    // before.
    Ref<ItemGainEvent> none = ItemGainEvent::create<ItemGainEvent>(data(0), [&] { ++done; });
    frames(1);
    EXPECT_FALSE(none);
    EXPECT_EQ(done, 3);
}

TEST_F(ItemGainEventTest, StoppedTimeHoldsTheStartDelay) {
    // Stopped before the effect is created, so that no scaled time passes for it during the 30
    // frames.
    engine::Time::setTimeScale(0.0f);
    Ref<TestGain> effect = ItemGainEvent::create<TestGain>(data(1, {0, 0, 0}), [&] { ++done; });
    frames(30);
    EXPECT_EQ(done, 0);
    engine::Time::setTimeScale(1.0f);
    // Start and destination at one point: the icon lands in its first step.
    for (int i = 0; i < 20 && done == 0; ++i) frames(1);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(effect->icons.size(), 1u);
    // The distance is zero here; a NaN from dividing by it would fail this comparison.
    EXPECT_EQ(effect->icons[0]->transform().position(), Vector3::zero());
}

TEST_F(ItemGainEventTest, RectanglesAnimateTheSizeAndASpinningIconTurns) {
    Ref<SceneObject> from = World::createObject<engine::RectTransform>("from");
    Ref<SceneObject> to = World::createObject<engine::RectTransform>("to");
    // The cast to a reference throws if the object was not made with a RectTransform.
    dynamic_cast<engine::RectTransform&>(from->transform()).setSizeDelta({10, 10});
    dynamic_cast<engine::RectTransform&>(to->transform()).setSizeDelta({50, 30});
    to->transform().setPosition({3, 0, 0});
    ItemGainEvent::Data d;
    d.startObject = from;
    d.destObject = to;
    d.moveSpeed = 30.0f;
    d.eventCount = 1;
    d.isRotation = true;
    d.rotationSpeed = 600.0f;
    Ref<TestGain> effect = ItemGainEvent::create<TestGain>(d, [&] { ++done; });
    Ref<Icon> icon;
    for (int i = 0; i < 60 && done == 0; ++i) {
        frames(1);
        if (!icon && !effect->icons.empty()) icon = effect->icons[0];
    }
    ASSERT_EQ(done, 1);
    ASSERT_GE(effect->sizes.size(), 2u);
    // The first recorded size has already grown from the start's 10, and the last one is exactly
    // the destination's.
    EXPECT_GT(effect->sizes.front().x, 10.0f);
    EXPECT_EQ(effect->sizes.back(), engine::Vector2(50, 30));
    // Tests only that the icon left its 30 degree tilt by more than a degree, not how far it
    // turned.
    EXPECT_GT(std::fabs(engine::Quaternion::angle(icon->transform().rotation(),
                                                  engine::Quaternion::euler(0, 0, 30))),
              1.0f);
}

TEST_F(ItemGainEventTest, MidFlightPointsLieOnTheQuadraticCurve) {
    // Start (0,0,0), destination (3,0,0), centre (1.5,-2,0): 0.75 units of the 3 a frame, so the
    // frames show t = 0.25, 0.5, 0.75 and 1 of B(t) = (1-t)^2 P0 + 2t(1-t) C + t^2 P2.
    ItemGainEvent::Data d = data(1);
    d.moveSpeed = 45.0f;
    Ref<FixedCurveGain> effect = ItemGainEvent::create<FixedCurveGain>(d, [&] { ++done; });
    std::vector<Vector3> path;
    for (int i = 0; i < 30 && done == 0; ++i) {
        frames(1);
        if (effect->icons.empty()) continue;
        const Vector3 at = effect->icons[0]->transform().position();
        // Frames in which the icon stands still add no point, so waiting before or after the
        // flight does not lengthen the path.
        if (path.empty() || !(path.back() == at)) path.push_back(at);
    }
    // At t = 0.25 the weights of C and P2 are 0.375 and 0.0625: x = 0.375 * 1.5 + 0.0625 * 3 =
    // 0.75 and y = 0.375 * -2 = -0.75.
    const Vector3 expected[] = {{0.75f, -0.75f, 0}, {1.5f, -1.0f, 0}, {2.25f, -0.75f, 0}, {3, 0, 0}};
    // Four points and not five: the start position must not show, as the icon has already made its
    // first step when a frame ends.
    ASSERT_EQ(path.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(path[i].y, expected[i].y, 1e-4f);
        EXPECT_NEAR(path[i].z, 0.0f, 1e-4f);
    }
}

TEST_F(ItemGainEventTest, AMissingEndStopsTheBurstWithoutFlying) {
    for (bool missingStart : {true, false}) {
        SCOPED_TRACE(missingStart);
        // Cleared for each case, so that a message from the first cannot satisfy the second.
        log().clear();
        ItemGainEvent::Data d = data(2);
        (missingStart ? d.startObject : d.destObject) = {};
        Ref<TestGain> effect = ItemGainEvent::create<TestGain>(d, [&] { ++done; });
        // Checked before any frame runs, so the error must be logged while the effect is being
        // created.
        EXPECT_TRUE(log().contains(engine::LogType::Error, missingStart ? "Assertion failed: startObject is null"
                                                                        : "Assertion failed: destObject is null"));
        frames(30);
        EXPECT_FALSE(effect);
        // Unlike a flight without an icon, a burst without one of its ends reports no done at all,
        // but the effect still destroys itself.
        EXPECT_EQ(done, 0);
    }
}

}  // namespace
