/*
 * Drives toggles and an input field through simulated clicks and typing, and checks the events
 * they raise as well as their final state. Listeners append to local vectors, so both the number
 * and the order of the notifications are compared. The toggles share one group, which decides
 * whether the last one that is on may go off; the input field must be clicked into focus before it
 * takes text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiScene.h"

using namespace ui_test;

namespace {

class ToggleInputFieldTest : public UiTest {};

TEST_F(ToggleInputFieldTest, ClickFlipsAToggleAndAGroupKeepsOneOn) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<engine::ToggleGroup> group = canvas->addComponent<engine::ToggleGroup>();
    std::vector<std::string> changes;
    auto toggle = [&](const std::string& name, Vector2 at) {
        Ref<engine::Toggle> t =
            makeImage(name, canvas, at, {100, 100})->sceneObject().addComponent<engine::Toggle>();
        // The name is captured by value because the listener outlives this helper's parameter; the
        // vector belongs to the test body and can be held by reference.
        t->onValueChanged().addListener(
            [&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        t->setGroup(group);
        return t;
    };
    Ref<engine::Toggle> a = toggle("a", {200, 200}), b = toggle("b", {400, 200});
    ui().click(*a);
    ui().click(*b);
    ui().click(*b);  // the one that is on cannot be clicked off
    // Turning b on first turns a off, so "a-" comes before "b+", and the third click adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+"}));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());

    group->setAllowSwitchOff(true);
    changes.clear();
    ui().click(*b);
    EXPECT_EQ(changes, (std::vector<std::string>{"b-"}));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleInputFieldTest, InputFieldCutsAtTheLimitInUtf16UnitsAndEndsEditWithTheText) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<engine::InputField> field =
        makeImage("field", canvas, {540, 960}, {400, 80})->sceneObject().addComponent<engine::InputField>();
    Ref<engine::Text> shown = makeRect("text", Ref<SceneObject>(&field->sceneObject()), {200, 40}, {400, 80})
                                  ->addComponent<engine::Text>();
    field->setTextComponent(shown);
    field->setCharacterLimit(5);
    std::vector<std::string> changed, ended;
    field->onValueChanged().addListener([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit().addListener([&](const std::string& t) { ended.push_back(t); });

    field->typeText("ab");  // not focused: ignored
    EXPECT_TRUE(changed.empty());
    ui().click(*field);
    EXPECT_TRUE(field->isFocused());
    field->typeText("ab");
    // A character outside the basic plane counts two units and is never split.
    field->typeText("\xF0\x9F\x90\x9F\xF0\x9F\x90\x9F");  // two fish emoji: only one fits
    // "ab" takes two units and the first fish two more, making 4 of 5; the second fish would reach
    // 6, so it is dropped whole and one unit stays unused.
    EXPECT_EQ(field->text(), "ab\xF0\x9F\x90\x9F");
    EXPECT_EQ(shown->text(), field->text());
    field->deactivateInputField();
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "ab\xF0\x9F\x90\x9F"}));
    // Typing raises no end-edit event; leaving the field raises one with the final text.
    EXPECT_EQ(ended, (std::vector<std::string>{"ab\xF0\x9F\x90\x9F"}));

    // The limit counts UTF-16 units and not bytes: this character takes three bytes in UTF-8 but
    // one unit.
    EXPECT_EQ(engine::InputField::truncateToUnits("\xE9\xAD\x9A\xE9\xAD\x9A", 1), "\xE9\xAD\x9A");
    // A limit of 0 means no limit, not an empty result.
    EXPECT_EQ(engine::InputField::truncateToUnits("abc", 0), "abc");
}

}  // namespace
