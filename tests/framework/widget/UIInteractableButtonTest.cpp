/*
 * Checks a component that greys a button's listed images and texts while the button is not
 * interactable and gives them their colours back afterwards. The colours are recorded when the
 * component wakes, so the fixture builds the whole object as a template and instantiates it with
 * its lists already filled. Graphics added later and a missing button are covered too.
 */
#include "framework/widget/UIInteractableButton.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Ref;
using Zelkor::UIInteractableButton;

class UIInteractableButtonTest : public testing_support::EngineTest {
protected:
    // The button's images and texts are authored before it wakes, as a template sets them.
    testing_support::ScopedTemplate buttonTemplate{"Test/GreyButton", [] {
        Ref<engine::SceneObject> o = engine::World::createObject("buy");
        o->addComponent<engine::Button>();
        Ref<engine::Image> icon = engine::World::createObject("icon", &o->transform())->addComponent<engine::Image>();
        icon->setColor(Color::red());
        Ref<engine::Text> label = engine::World::createObject("label", &o->transform())->addComponent<engine::Text>();
        label->setColor(Color::blue());
        Ref<UIInteractableButton> b = o->addComponent<UIInteractableButton>();
        // The second entry is an empty reference, so each change of state also has to get past a
        // gap in the list.
        b->m_images = {icon, {}};
        b->m_texts = {label};
        return o;
    }};
};

TEST_F(UIInteractableButtonTest, GreysWhileNotInteractableAndRestoresTheRecordedColours) {
    Ref<UIInteractableButton> b = engine::instantiate(buttonTemplate.path())->getComponent<UIInteractableButton>();
    ASSERT_TRUE(b->button());
    b->setInteractable(false);
    EXPECT_FALSE(b->button()->interactable());
    // The grey is one fixed colour and not a darker shade of the original: red and blue both turn
    // into it.
    EXPECT_EQ(b->m_images[0]->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(b->m_texts[0]->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    b->setInteractable(true);
    EXPECT_TRUE(b->button()->interactable());
    EXPECT_EQ(b->m_images[0]->color(), Color::red());
    EXPECT_EQ(b->m_texts[0]->color(), Color::blue());

    // A graphic listed after waking has no recorded colour: it keeps the one it has.
    Ref<engine::Image> late = makeObject("late")->addComponent<engine::Image>();
    late->setColor(Color::green());
    b->m_images.push_back(late);
    b->setInteractable(false);
    b->setInteractable(true);
    // Greying reaches the late image, but with no recorded colour to go back to, it stays grey
    // instead of turning green again.
    EXPECT_EQ(late->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(b->m_images[0]->color(), Color::red());
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIInteractableButtonTest, WithoutAButtonItIsReported) {
    Ref<UIInteractableButton> b = makeObject("plain")->addComponent<UIInteractableButton>();
    // The word before "button" in the message is the name of the object, here "plain".
    EXPECT_TRUE(log().contains(LogType::Error, "Failed UIInteractableButton, not find plain button"));
    b->setInteractable(false);
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
