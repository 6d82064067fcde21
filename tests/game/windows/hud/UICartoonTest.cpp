/*
 * Checks where the cartoon's two bars stand for a given screen size and how long the cartoon
 * lives. Each test sets the screen or the clock first and then makes a fresh cartoon from its
 * template.
 */
#include "game/windows/hud/UICartoon.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Screen.h"
#include "game/player/user/User.h"
#include "tests/game/ShellTest.h"

namespace {

using tidewake::UICartoon;

class UICartoonTest : public shell_test::ShellTest {
protected:
    engine::Ref<UICartoon> make() {
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view("UI/UICartoon/UICartoon"));
        return object ? object->getComponent<UICartoon>() : engine::Ref<UICartoon>();
    }
};

TEST_F(UICartoonTest, OnATallerScreenTheBarsMoveSixtyUnitsInward) {
    struct Case {
        int32_t width, height;
        float shift;
    } cases[] = {{1000, 750, 60.0f}, {1920, 1080, 0.0f}};
    for (const Case& c : cases) {
        // The size must be set before make(), because the bars are read straight after it with no
        // frame in between.
        engine::Screen::setSize(c.width, c.height);
        engine::Ref<UICartoon> cartoon = make();
        ASSERT_TRUE(cartoon);
        EXPECT_FLOAT_EQ(cartoon->m_rectTopBlock->anchoredPosition().y, -c.shift) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(cartoon->m_rectBottomBlock->anchoredPosition().y, c.shift);
    }
}

TEST_F(UICartoonTest, ItIsSeenAtOnceAndGoneAfterTwoSecondsOfRealTime) {
    tidewake::User::instance().initialize();
    engine::Time::setTimeScale(0.0f);
    engine::Ref<UICartoon> cartoon = make();
    ASSERT_TRUE(cartoon);
    EXPECT_TRUE(tidewake::User::instance().userInfo().isShowCartoon());
    EXPECT_FALSE(cartoon->m_btnSkip->interactable());
    // At 60 frames a second this is about 1.03 s, and the second wait brings it to about 2.07 s.
    // With the time scale at 0, scaled time would never get there.
    frames(62);
    EXPECT_FALSE(cartoon->m_objCutContent->activeSelf()) << "cleared before the first cut";
    EXPECT_FALSE(cartoon->obj[0]->activeSelf());
    frames(62);
    EXPECT_FALSE(cartoon) << "destroyed";
}

}  // namespace
