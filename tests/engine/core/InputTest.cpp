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

    input().backKey();
    frames(1);
    EXPECT_TRUE(Input::getKeyDown(engine::BackKey));
    EXPECT_FALSE(Input::getKeyUp(engine::BackKey));
    frames(1);
    EXPECT_TRUE(Input::getKeyUp(engine::BackKey));
    frames(1);
    EXPECT_FALSE(Input::getKeyUp(engine::BackKey));
}

TEST_F(InputTest, ClickMovesThePointerAndTouchZero) {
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
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "touch 0"));
}
