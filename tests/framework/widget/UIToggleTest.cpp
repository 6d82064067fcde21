/*
 * Checks a two-state toggle by pressing it, setting it from code and sending it pointer clicks.
 * The fixture gives it an on look and an off look made of child objects, and two listeners that
 * record what is reported: one receives the new state, the other only counts. The tests compare
 * those records with which child objects are active and how they are coloured.
 */
#include "framework/widget/UIToggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Ref;

class UIToggleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        toggle = makeObject("toggle")->addComponent<Zelkor::UIToggle>();
        Ref<engine::SceneObject> root(&toggle->sceneObject());
        toggle->m_on.m_image = makeObject("onImage", root)->addComponent<engine::Image>();
        toggle->m_on.m_text = makeObject("onText", root)->addComponent<engine::Text>();
        toggle->m_on.m_imageColor = Color::green();
        toggle->m_on.m_textColor = Color::yellow();
        toggle->m_off.m_image = makeObject("offImage", root)->addComponent<engine::Image>();
        // The off look gets no text, so switching looks has to work with that reference left
        // empty.
        toggle->m_off.m_imageColor = Color::gray();
        toggle->m_onClick1.addListener([this](bool on) { reports.push_back(on); });
        toggle->m_onClick2.addListener([this] { ++plainClicks; });
    }
    Ref<Zelkor::UIToggle> toggle;
    std::vector<bool> reports;
    int plainClicks = 0;
};

TEST_F(UIToggleTest, PressingTwiceReportsTrueThenFalseAndShowsTheMatchingLook) {
    // The toggle starts off, so the first press turns it on and reports true.
    toggle->press();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->m_on.m_image->sceneObject().activeSelf());
    EXPECT_FALSE(toggle->m_off.m_image->sceneObject().activeSelf());
    EXPECT_EQ(toggle->m_on.m_image->color(), Color::green());
    EXPECT_EQ(toggle->m_on.m_text->color(), Color::yellow());
    toggle->press();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(plainClicks, 2);
    EXPECT_FALSE(toggle->m_on.m_text->sceneObject().activeSelf());
    EXPECT_TRUE(toggle->m_off.m_image->sceneObject().activeSelf());
    EXPECT_EQ(toggle->m_off.m_image->color(), Color::gray());
}

TEST_F(UIToggleTest, SetToggleIsSilentAndOnlyThePrimaryButtonClicks) {
    // Changes the state without reaching the listeners, which keeps reports empty until a real
    // click.
    toggle->setToggle(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(reports.empty());
    engine::PointerEventData right;
    right.button = engine::PointerEventData::InputButton::Right;
    toggle->onPointerClick(right);
    EXPECT_TRUE(toggle->isOn());
    engine::PointerEventData left;
    // A default event counts as the primary button. It turns the toggle off, and the single false
    // in reports shows that neither setToggle nor the right click added an entry.
    toggle->onPointerClick(left);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(plainClicks, 1);
}

}  // namespace
