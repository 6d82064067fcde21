/*
 * Drives a group of radio buttons through its set-up, clicks, selection by id and lookup, reading
 * the result from each button's status, sprite and colours. The fixture gives the group distinct
 * on and off looks, and addButton hangs buttons under the group's object. Buttons have to be in
 * place before initialize, which collects and numbers them and turns on the first. The second test
 * covers the empty group and bad arguments, which end in logged assertions instead of exceptions.
 */
#include "framework/widget/UIRadioButtonGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/widget/UIRadioButton.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Ref;
using Zelkor::UIRadioButton;

// Carries a label so that findButton can be tried with a derived type and a predicate on a field
// the base lacks.
class NamedButton : public UIRadioButton {
public:
    std::string label;
};

class UIRadioButtonGroupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        group = makeObject("group")->addComponent<Zelkor::UIRadioButtonGroup>();
        onSprite = std::make_shared<engine::Sprite>("on", engine::Rect(0, 0, 4, 4));
        offSprite = std::make_shared<engine::Sprite>("off", engine::Rect(0, 0, 4, 4));
        // Sprite, image colour and text colour all differ between the two looks, so a part left
        // over from the other state shows up in a comparison.
        group->m_on = {onSprite, Color::green(), Color::yellow()};
        group->m_off = {offSprite, Color::gray(), Color::black()};
    }
    Ref<NamedButton> addButton(const std::string& label, bool withText = true) {
        Ref<engine::SceneObject> o = makeObject(label, Ref<engine::SceneObject>(&group->sceneObject()));
        o->addComponent<engine::Image>();
        if (withText) makeObject(label + "Text", o)->addComponent<engine::Text>();
        Ref<NamedButton> b = o->addComponent<NamedButton>();
        b->label = label;
        return b;
    }
    Ref<Zelkor::UIRadioButtonGroup> group;
    std::shared_ptr<engine::Sprite> onSprite, offSprite;
};

TEST_F(UIRadioButtonGroupTest, ButtonsAreNumberedInHierarchyOrderAndTheFirstStartsOn) {
    Ref<NamedButton> a = addButton("a");
    Ref<NamedButton> hidden = addButton("hidden");
    // An inactive button gets no number: with a, hidden and b in the hierarchy, b has id 1 and the
    // group holds two buttons.
    hidden->sceneObject().setActive(false);
    // Made without a text child, so applying a look has to cope with a button that has only an
    // image.
    Ref<NamedButton> b = addButton("b", false);
    group->initialize();
    ASSERT_EQ(group->buttons().size(), 2u);
    EXPECT_EQ(a->id(), 0);
    EXPECT_EQ(b->id(), 1);
    EXPECT_EQ(a->status(), UIRadioButton::eStatus::On);
    EXPECT_EQ(a->getComponent<engine::Image>()->sprite(), onSprite);
    EXPECT_EQ(a->getComponent<engine::Image>()->color(), Color::green());
    EXPECT_EQ(a->sceneObject().getComponentInChildren<engine::Text>()->color(), Color::yellow());
    EXPECT_EQ(b->status(), UIRadioButton::eStatus::Off);
    EXPECT_EQ(b->getComponent<engine::Image>()->sprite(), offSprite);

    b->onClick();
    EXPECT_EQ(b->status(), UIRadioButton::eStatus::On);
    EXPECT_EQ(a->status(), UIRadioButton::eStatus::Off);
    EXPECT_EQ(a->sceneObject().getComponentInChildren<engine::Text>()->color(), Color::black());

    // A click on the button that is on changes nothing.
    b->getComponent<engine::Image>()->setColor(Color::red());
    b->onClick();
    EXPECT_EQ(b->getComponent<engine::Image>()->color(), Color::red());

    // An id of no button leaves them all off.
    group->select(7);
    EXPECT_EQ(a->status(), UIRadioButton::eStatus::Off);
    EXPECT_EQ(b->status(), UIRadioButton::eStatus::Off);

    // The predicate picks by label; when it matches no button, as with "z", the result is an empty
    // reference.
    const Ref<NamedButton> found =
        group->findButton<NamedButton>([](const NamedButton& n) { return n.label == "b"; });
    EXPECT_EQ(found.get(), b.get());
    EXPECT_FALSE(group->findButton<NamedButton>([](const NamedButton& n) { return n.label == "z"; }));
}

TEST_F(UIRadioButtonGroupTest, AnEmptyGroupAndBadArgumentsAreReported) {
    group->initialize();
    EXPECT_TRUE(group->buttons().empty());
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: no radio button to select"));

    Ref<UIRadioButton> loose = makeObject("loose")->addComponent<UIRadioButton>();
    // One call logs three separate assertions, so a failed check does not keep the later ones from
    // running.
    loose->initialize({}, -1);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: parent is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid id -1"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: image is null"));
    loose->setStatus(UIRadioButton::eStatus::On, nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: setting is null"));
    loose->onClick();  // no group to select through
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
