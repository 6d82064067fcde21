/*
 * Checks the order in which click listeners run, what a change to the listener list during a call
 * does, and when a button ignores clicks. The first and last tests click one button on a canvas
 * through simulated input, while the middle one calls a bare listener list directly.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiScene.h"

using namespace ui_test;

namespace {

class ButtonTest : public UiTest {};

TEST_F(ButtonTest, AuthoredListenersRunBeforeRunTimeOnesAndRemoveAllKeepsThem) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<engine::Button> button = makeButton("button", canvas, {540, 960});
    std::vector<std::string> order;
    auto first = button->onClick().addListener([&] { order.push_back("runtime1"); });
    // Added after runtime1 yet expected to run first: the kind of listener counts before the order
    // of adding.
    button->onClick().addAuthoredListener([&] { order.push_back("authored"); });
    button->onClick().addListener([&] { order.push_back("runtime2"); });

    ui().click(*button);
    EXPECT_EQ(order, (std::vector<std::string>{"authored", "runtime1", "runtime2"}));

    order.clear();
    EXPECT_TRUE(button->onClick().removeListener(first));
    EXPECT_FALSE(button->onClick().removeListener(first));
    button->onClick().invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"authored", "runtime2"}));

    order.clear();
    button->onClick().removeAllListeners();
    button->onClick().invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"authored"}));
}

TEST_F(ButtonTest, ListenersAddedOrRemovedDuringAClickTakeEffectNextTime) {
    engine::Listeners<> event;
    int late = 0, removed = 0;
    engine::Listeners<>::Id victim = 0;
    // Captures by reference because victim only gets its id after this listener has been added.
    event.addListener([&] {
        event.addListener([&] { ++late; });
        event.removeListener(victim);
    });
    victim = event.addListener([&] { ++removed; });
    // The list changes while it is being walked, so this round still runs the removed listener and
    // skips the new one.
    event.invoke();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(removed, 1);
    event.invoke();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(removed, 1);
}

TEST_F(ButtonTest, InactiveOrDisabledButtonIgnoresClicks) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<engine::Button> button = makeButton("button", canvas, {540, 960});
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    button->setEnabled(false);
    ui().click(*button);
    button->setEnabled(true);
    button->sceneObject().setActive(false);
    // Both clicks so far must be ignored, one for the disabled component and one for the inactive
    // object.
    ui().click(*button);
    EXPECT_EQ(clicks, 0);
    button->sceneObject().setActive(true);
    ui().click(*button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
