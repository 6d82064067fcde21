/*
 * Follows a target as it is moved between two marker transforms along a curve, one simulated frame
 * at a time. play() heads for the end marker, reverse() for the start marker, and toggle() picks
 * the opposite of the last direction. The end callback runs on each arrival, and it may itself
 * stop or replace the move, which the looping tests rely on.
 */
#include "framework/widget/UIMoveTransform.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::Vector3;

class UIMoveTransformTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mover = makeObject("mover")->addComponent<Zelkor::UIMoveTransform>();
        mover->m_target = makeObject("target");
        mover->m_from = Ref<engine::Transform>(&makeObject("from")->transform());
        Ref<engine::SceneObject> to = makeObject("to");
        to->transform().setPosition({10, 0, 0});
        mover->m_to = Ref<engine::Transform>(&to->transform());
        // A straight curve over 10 units in 0.5 s makes about a third of a unit per frame, which
        // the frame counts below build on.
        mover->m_moveCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
        mover->m_moveTime = 0.5f;
    }
    float x() const { return mover->target()->transform().position().x; }
    // Frames until the move stops, at most max.
    int runToEnd(int max = 120) {
        int n = 0;
        // The limit keeps a move that never ends from hanging the test.
        while (mover->isMoving() && n < max) {
            frames(1);
            ++n;
        }
        return n;
    }
    Ref<Zelkor::UIMoveTransform> mover;
    int ends = 0;
};

TEST_F(UIMoveTransformTest, PlayMovesForwardAndToggleGoesBackAndForth) {
    mover->play(false, [&] { ++ends; });
    frames(15);  // a quarter second of the half
    EXPECT_NEAR(x(), 5.0f, 0.4f);
    const int n = runToEnd();
    EXPECT_LE(n, 20);
    EXPECT_TRUE(mover->isToPosition());
    EXPECT_EQ(ends, 1);

    mover->toggle([&] { ++ends; });
    EXPECT_TRUE(mover->isReverse());
    runToEnd();
    EXPECT_TRUE(mover->isFromPosition());
    // An empty callback is accepted, which is why ends is still 2 after this third move.
    mover->toggle({});
    runToEnd();
    EXPECT_TRUE(mover->isToPosition());
    EXPECT_EQ(ends, 2);
}

TEST_F(UIMoveTransformTest, ALoopJumpsBackToItsStartAndEndsEachLap) {
    std::vector<float> atEnd;
    mover->play(true, [&] {
        ++ends;
        atEnd.push_back(x());
    });
    float smallestAfterFirstLap = 100.0f;
    // A lap takes about 30 frames, so 80 frames hold two full laps and part of a third.
    for (int i = 0; i < 80; ++i) {
        frames(1);
        if (ends >= 1 && ends < 2) smallestAfterFirstLap = std::min(smallestAfterFirstLap, x());
    }
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(mover->isMoving());
    // The callback sees the target still on the end marker; the jump back to the start comes after
    // it.
    EXPECT_EQ(atEnd, (std::vector<float>{10.0f, 10.0f}));
    EXPECT_LT(smallestAfterFirstLap, 1.0f);  // back near the start, not moving away from the end

    // A looping reverse runs the other way each lap.
    mover->reverse(true, [&] { ++ends; });
    // One lap and about five frames: the target has jumped back to the end marker and is near 8.3
    // on its way down.
    frames(35);
    EXPECT_EQ(ends, 3);
    EXPECT_GT(x(), 5.0f);
}

TEST_F(UIMoveTransformTest, StopInsideTheEndCallbackEndsTheLoop) {
    mover->play(true, [&] {
        ++ends;
        mover->stop();
    });
    frames(120);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(mover->isToPosition());

    // A new one-way move started from the callback replaces the loop.
    mover->play(true, [&] {
        ++ends;
        mover->reverse(false, [&] { ends += 100; });
    });
    frames(120);
    // One more lap makes 2 and the single reverse adds 100. A loop still alive would have added
    // more in 120 frames.
    EXPECT_EQ(ends, 102);
    EXPECT_TRUE(mover->isFromPosition());
}

TEST_F(UIMoveTransformTest, AMoveTimeOfZeroOrLessArrivesAtOnceEvenWhenLooping) {
    for (float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        mover->m_moveTime = time;
        // Puts the target back at the start, since the second pass would otherwise begin where it
        // should arrive.
        mover->setFromPosition();
        ends = 0;
        mover->play(true, [&] { ++ends; });
        EXPECT_TRUE(mover->isToPosition());
        // The callback has run before play() returns, and looping must not repeat a lap that takes
        // no time.
        EXPECT_EQ(ends, 1);
        frames(10);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(mover->isMoving());
    }
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIMoveTransformTest, MarkersPlaceTheTargetAndStopTheMove) {
    mover->play(false, {});
    frames(5);
    mover->setToPosition();
    EXPECT_FALSE(mover->isMoving());
    EXPECT_TRUE(mover->isToPosition());
    EXPECT_FALSE(mover->isReverse());
    mover->setFromPosition();
    EXPECT_TRUE(mover->isFromPosition());
    // Placing the target also sets the direction, as if a move towards that marker had just
    // finished.
    EXPECT_TRUE(mover->isReverse());
    frames(5);
    EXPECT_TRUE(mover->isFromPosition());
}

}  // namespace
