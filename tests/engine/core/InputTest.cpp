/*
 * Checks the per-frame view of keys, pointer and touches that Input gives after each poll. Events
 * queued through input() become visible in the next frame, where down and up states last for that
 * one frame. The pointer also appears as touch 0, so a press and release falling in the same frame
 * show up as two touch entries in the order they happened. The last test replaces the event queue
 * with a scripted source to compare multi-touch on and off.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using engine::Input;
using engine::KeyCode;

namespace {
class InputTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(InputTest, KeysShowDownHeldAndUpInTheFramesTheyHappen) {
    input().press(KeyCode::Space);
    frames(1);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    frames(1);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    input().release(KeyCode::Space);
    frames(1);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));

    // One call gives a whole key press: down in the next frame and up in the one after, with no
    // release sent.
    input().backKey();
    frames(1);
    EXPECT_TRUE(Input::getKeyDown(engine::kBackKey));
    EXPECT_FALSE(Input::getKeyUp(engine::kBackKey));
    frames(1);
    EXPECT_TRUE(Input::getKeyUp(engine::kBackKey));
    frames(1);
    EXPECT_FALSE(Input::getKeyUp(engine::kBackKey));
}

TEST_F(InputTest, ClickMovesThePointerAndTouchZero) {
    // A click also spans two frames, the button and touch beginning in the first and ending in the
    // second.
    input().click({100, 200});
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{100, 200}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Began);
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches left, an index out of range logs an error and returns a touch whose finger
    // id is 0, so callers must check touchCount first.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "touch 0"));
}

TEST_F(InputTest, PointerDownAndUpInOneFrameBeginAndEndTouchZeroInThatFrame) {
    input().pointerDown({10, 20});
    input().pointerUp({30, 40});
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    // touchCount counts entries, not fingers: one finger that begins and ends within the frame
    // takes two of them.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).position, (engine::Vector2{10, 20}));
    EXPECT_EQ(Input::getTouch(1).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).position, (engine::Vector2{30, 40}));
    // The movement is carried by the ending entry: (30, 40) - (10, 20) = (20, 20).
    EXPECT_EQ(Input::getTouch(1).deltaPosition, (engine::Vector2{20, 20}));
    frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));

    // Nothing was left held: the next press begins a fresh touch, held until its release.
    input().pointerDown({5, 5});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Began);
    input().movePointer({6, 5});
    frames(1);
    // A held touch reports Moved in a frame where the pointer moved, and Stationary in the next
    // one without movement.
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Stationary);

    // Held, then an up and a down in one frame: the touch ends and a new one begins.
    input().pointerUp({6, 5});
    input().pointerDown({50, 60});
    frames(1);
    EXPECT_TRUE(Input::getMouseButton(0));
    // The order is the reverse of a quick tap: the old touch ends at index 0 before the new one
    // begins at index 1.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(1).position, (engine::Vector2{50, 60}));
    input().pointerUp({50, 60});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

namespace {
// Two fingers: 0 goes down, 1 goes down, 0 lifts, then 1 alone, then 1 lifts.
class TwoFingers : public engine::InputSource {
public:
    // Each poll plays the next scripted frame, so the outcome depends on one poll per frame. Past
    // the script the frame is left untouched.
    void poll(engine::InputFrame& frame) override {
        using engine::TouchPhase;
        auto touch = [](int32_t id, TouchPhase phase) { return engine::Touch{id, {}, {}, phase}; };
        switch (m_frame++) {
            case 0: frame.touches = {touch(0, TouchPhase::Began)}; break;
            case 1: frame.touches = {touch(0, TouchPhase::Stationary), touch(1, TouchPhase::Began)}; break;
            case 2: frame.touches = {touch(0, TouchPhase::Ended), touch(1, TouchPhase::Stationary)}; break;
            case 3: frame.touches = {touch(1, TouchPhase::Stationary)}; break;
            case 4: frame.touches = {touch(1, TouchPhase::Ended)}; break;
            default: break;
        }
    }

private:
    int m_frame = 0;
};

// Gives two numbers per frame, the finger id of touch 0 (-1 when there is none) and the touch
// count. The settings and source are shared by the whole process, so they are reset before and
// after.
std::vector<int32_t> fingersOverFiveFrames(bool multiTouch) {
    Input::reset();
    Input::setMultiTouchEnabled(multiTouch);
    Input::setSource(std::make_shared<TwoFingers>());
    std::vector<int32_t> fingers;
    for (int i = 0; i < 5; ++i) {
        Input::poll();
        fingers.push_back(Input::touchCount() == 0 ? -1 : Input::getTouch(0).fingerId);
        fingers.push_back(Input::touchCount());
    }
    Input::reset();
    return fingers;
}
}  // namespace

TEST(InputMultiTouch, OffFollowsTheFirstFingerAloneUntilItLifts) {
    // Read before the helper changes the setting, to check that multi-touch is on by default.
    EXPECT_TRUE(Input::multiTouchEnabled());
    // finger of touch 0, touch count, per frame
    EXPECT_EQ(fingersOverFiveFrames(true), (std::vector<int32_t>{0, 1, 0, 2, 0, 2, 1, 1, 1, 1}));
    // Finger 1 went down while finger 0 was followed: it stays ignored after 0 lifts.
    EXPECT_EQ(fingersOverFiveFrames(false), (std::vector<int32_t>{0, 1, 0, 1, 0, 1, -1, 0, -1, 0}));
}
