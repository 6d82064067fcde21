/*
 * Checks the tip bubble's cycle: 5 s hidden, 5 s shown and a 3 s gap, after which the next tip's
 * text is set. The tests build a bubble with make() and then step frames through that 13 s cycle.
 */
#include "game/windows/hud/UITipWordBubble.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/ShellTest.h"

namespace {

using tidewake::StringHelper;
using tidewake::UITipWordBubble;

class UITipWordBubbleTest : public shell_test::ShellTest {
protected:
    engine::Ref<UITipWordBubble> make(std::vector<int32_t> ids) {
        engine::Ref<engine::SceneObject> object = engine::World::createObject("Bubble");
        // The object is off while the component gets its text and ids, so that switching it on
        // starts the cycle with everything in place.
        object->setActive(false);
        bubble = object->addComponent<UITipWordBubble>();
        bubble->m_text = object->addComponent<engine::Text>();
        bubble->m_tipStringIds = std::move(ids);
        object->setActive(true);
        return bubble;
    }
    std::string text() const { return bubble->m_text->text(); }
    // make() adds no canvas group, so the bubble itself must provide the one read here.
    float alpha() const { return bubble->sceneObject().getComponent<engine::CanvasGroup>()->alpha(); }
    engine::Ref<UITipWordBubble> bubble;
};

TEST_F(UITipWordBubbleTest, ThreeTipsCycleInTurnHiddenShownAndAGap) {
    make({2300, 2301, 2302});
    EXPECT_EQ(text(), StringHelper::get(2300));
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    frames(60 * 5 + 30);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "shown after 5 s";
    frames(60 * 5 + 30);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(text(), StringHelper::get(2300)) << "the text changes only at the end of the gap";
    // This makes 14 s in all, one second past the change at 13 s. The two later waits of 13 s land
    // at 27 s and 40 s, again one second past a change, and the third change wraps to the first
    // tip.
    frames(60 * 3);
    EXPECT_EQ(text(), StringHelper::get(2301));
    frames(60 * 13);
    EXPECT_EQ(text(), StringHelper::get(2302));
    frames(60 * 13);
    EXPECT_EQ(text(), StringHelper::get(2300));
}

TEST_F(UITipWordBubbleTest, SwitchedOffAndOnItShowsTheNextTipAfterAFreshWait) {
    make({2300, 2301});
    frames(60 * 6);
    bubble->sceneObject().setActive(false);
    bubble->sceneObject().setActive(true);
    EXPECT_EQ(text(), StringHelper::get(2301));
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // The bubble had already run for 6 s before it was switched off. Had the old wait carried on,
    // the tip would be visible by now.
    frames(60 * 4);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "a fresh 5 s wait";
}

TEST_F(UITipWordBubbleTest, OneTipRepeatsAndNoTipsDoNothing) {
    make({2305});
    frames(60 * 14);
    EXPECT_EQ(text(), StringHelper::get(2305));
    make({});
    EXPECT_EQ(text(), "");
}

}  // namespace
